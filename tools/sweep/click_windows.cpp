// click_windows.cpp -- the window check of a plan: every click moved alone
// in steps of 100 ms up to 3 s either way, with all clicks aimed at their
// Wibbos as a player aims them.
#include "click_windows.h"

#include <algorithm>
#include <cstdio>

#include "branch_workers.h"
#include "headless_level.h"
#include "level/game_state.h"
#include "level/skill_panel.h"
#include "platform/platform.h"
#include "ui/in_game_commands.h"

namespace {
constexpr double frameMs = 10;
constexpr double shiftStepMs = 100;
constexpr int shiftSteps = 30;  // 3 s either way: enough to tell a fair window
const char* const skillNames[9] = {"no skill", "Builder", "Blocker", "Tunneler", "Bomber",
                                   "Digger",   "Floater", "Climber", "the nuke"};

// A click of the plan that may move: one that hit a Wibbo, or the nuke.
struct PlanClick {
    std::size_t event;  // its line in the plan
    double ms;
    int32_t wibbo;      // the Wibbo it hit; -1 for the nuke
    int skill;          // the skill selected when it came
};

void dispatch(const ReplayEvent& event) {
    switch (event.kind) {
    case ReplayKind::leftClick: leftClickAt(event.x, event.y); break;
    case ReplayKind::rightClick: rightClick(); break;
    case ReplayKind::escapeKey: holdKey(keyEscape, event.down); break;
    }
}

// A point where a hand may be 2 pixels off either way and still hit Wibbo
// `index` and no one before it in the list; false when there is none.
bool roomyClickPointFor(int32_t index, int* x, int* y) {
    const Wibbo& target = game.wibbos[index];
    auto hitsOnlyTarget = [&](int px, int py) {
        if (px < 0 || py < 0 || !clickHitsWibbo(target, px, py)) return false;
        for (int32_t i = 0; i < index; ++i)
            if (game.wibbos[i].active && clickHitsWibbo(game.wibbos[i], px, py)) return false;
        return true;
    };
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = 0; dx <= 3; ++dx)
            for (int side : {1, -1}) {
                int px = target.x + side * dx, py = target.y - 6 + dy;
                bool roomy = true;
                for (int off = -2; off <= 2 && roomy; ++off) roomy = hitsOnlyTarget(px + off, py);
                if (roomy) {
                    *x = px;
                    *y = py;
                    return true;
                }
            }
    return false;
}

// The click as a player aims it: the same skill to the same Wibbo where it
// now stands; no click at all when that Wibbo is not on the field or so
// hidden behind others that a hand could not pick it out.
void dispatchAimed(const PlanClick& click) {
    if (click.wibbo < 0) {
        leftClickAt(panelClickX(nukeArea), panelClickY);
        return;
    }
    const Wibbo& w = game.wibbos[click.wibbo];
    int x, y;
    if (!w.active || !roomyClickPointFor(click.wibbo, &x, &y)) return;
    int selected = game.selectedSkill;
    game.selectedSkill = click.skill;
    leftClickAt(x, y);
    game.selectedSkill = selected;
}

// Plays the plan as it was written, noting its clicks as they land.
Outcome playWritten(const PlayMoment& start, const std::vector<ReplayEvent>& plan, std::vector<PlanClick>* found) {
    restoreMoment(start);
    std::size_t next = 0;
    return playToOutcome(start.now, frameMs, [&](double now) {
        for (; next < plan.size() && plan[next].ms <= now; ++next) {
            const ReplayEvent& event = plan[next];
            if (event.kind == ReplayKind::leftClick) {
                int x = static_cast<int>(event.x), y = static_cast<int>(event.y);
                int32_t hit = wibboUnderClick(x, y);
                if (hit >= 0) found->push_back(PlanClick{next, event.ms, hit, game.selectedSkill});
                else if (isNukeClick(x, y)) found->push_back(PlanClick{next, event.ms, -1, 8});
            }
            dispatch(event);
        }
    });
}

// One entry of a re-aimed plan: a line of the plan as written, or a click
// aimed at its Wibbo.
struct Step {
    double ms;
    const ReplayEvent* event;
    const PlanClick* click;
};

// Plays the plan as a player would: every click aimed at the Wibbo it hit,
// the other lines as written, and click `moved` (if any) shiftMs from its
// time, after whatever else comes at its new time.
Outcome playAimed(const PlayMoment& start, const std::vector<ReplayEvent>& plan, const std::vector<PlanClick>& clicks,
                  long moved, double shiftMs) {
    std::vector<Step> steps;
    std::size_t c = 0;
    for (std::size_t e = 0; e < plan.size(); ++e) {
        if (c < clicks.size() && clicks[c].event == e) {
            if (static_cast<long>(c) != moved) steps.push_back(Step{plan[e].ms, nullptr, &clicks[c]});
            ++c;
        } else {
            steps.push_back(Step{plan[e].ms, &plan[e], nullptr});
        }
    }
    if (moved >= 0) {
        const PlanClick& click = clicks[static_cast<std::size_t>(moved)];
        double ms = std::max(0.0, click.ms + shiftMs);
        auto at = std::upper_bound(steps.begin(), steps.end(), ms, [](double t, const Step& s) { return t < s.ms; });
        steps.insert(at, Step{ms, nullptr, &click});
    }
    restoreMoment(start);
    std::size_t next = 0;
    return playToOutcome(start.now, frameMs, [&](double now) {
        for (; next < steps.size() && steps[next].ms <= now; ++next) {
            if (steps[next].event) dispatch(*steps[next].event);
            else dispatchAimed(*steps[next].click);
        }
    });
}
}  // namespace

bool checkClickWindows(const PlayMoment& start, const std::vector<ReplayEvent>& plan, int workers, int map,
                       int skill) {
    std::vector<PlanClick> clicks;
    if (playWritten(start, plan, &clicks) != Outcome::won) {
        std::printf("map %d skill %d: the plan itself does not win\n", map, skill);
        return false;
    }
    if (playAimed(start, plan, clicks, -1, 0) != Outcome::won) {
        std::printf("map %d skill %d: the plan does not win with its clicks aimed at their Wibbos\n", map, skill);
        return false;
    }
    // Branch b moves click b / (2 * shiftSteps) by one of the shifts.
    auto shiftOf = [](long b) {
        long k = b % (2 * shiftSteps);
        return k < shiftSteps ? -shiftStepMs * static_cast<double>(k + 1)
                              : shiftStepMs * static_cast<double>(k - shiftSteps + 1);
    };
    long count = static_cast<long>(clicks.size()) * 2 * shiftSteps;
    std::vector<int> won = runBranches(count, workers, [&](long b) {
        return playAimed(start, plan, clicks, b / (2 * shiftSteps), shiftOf(b)) == Outcome::won ? 1 : 0;
    });

    bool fair = true;
    double narrowest = 1e9;
    std::size_t narrowestClick = 0;
    std::printf("map %d skill %d: each click moved alone, re-aimed at its Wibbo (s early / s late it still wins):\n",
                map, skill);
    for (std::size_t c = 0; c < clicks.size(); ++c) {
        const int* results = &won[c * 2 * shiftSteps];
        int early = 0, late = 0;
        while (early < shiftSteps && results[early]) ++early;
        while (late < shiftSteps && results[shiftSteps + late]) ++late;
        double earlyS = early * shiftStepMs / 1000, lateS = late * shiftStepMs / 1000;
        bool enough = early * shiftStepMs >= windowShiftMs && late * shiftStepMs >= windowShiftMs;
        fair = fair && enough;
        const PlanClick& click = clicks[c];
        char who[32];
        if (click.wibbo >= 0) std::snprintf(who, sizeof who, "to Wibbo %d", click.wibbo);
        else who[0] = 0;
        std::printf("  %8.0f ms %s %s: -%.1f%s / +%.1f%s s, window %.1f s%s\n", click.ms, skillNames[click.skill], who,
                    earlyS, early == shiftSteps ? "+" : "", lateS, late == shiftSteps ? "+" : "", earlyS + lateS,
                    enough ? "" : "  TOO NARROW");
        if (earlyS + lateS < narrowest) {
            narrowest = earlyS + lateS;
            narrowestClick = c;
        }
    }
    if (clicks.empty()) {
        std::printf("map %d skill %d: no click to move\n", map, skill);
    } else {
        std::printf("map %d skill %d: narrowest window %.1f s (the click at %.0f ms); %s\n", map, skill, narrowest,
                    clicks[narrowestClick].ms,
                    fair ? "every click wins 1 s early and 1 s late" : "a click loses 1 s early or late");
    }
    return fair;
}
