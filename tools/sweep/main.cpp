// main.cpp -- wibbos-sweep: shows that a level has no trivial win. It plays
// the level with no input (which must lose); for a level that offers two or
// more skills it then gives every offered skill to every Wibbo that can take
// it at every sampled moment of that play, one skill once (each must lose),
// and gives each offered skill to whoever passes one spot, for every spot on
// the Wibbos' first path, as long as the stock lasts (each must lose).
// With --windows it instead checks a shipped plan: every click moved alone
// 1 s early and 1 s late, re-aimed at its Wibbo, must still win.
//   wibbos-sweep --map N [--skill 1|2] [--data DIR] [--step-ms T] [--jobs J]
//                [--windows REPLAY]
// The branches are played by J worker processes (default: one per core);
// what is found does not depend on J.
// Exit status 0: no trivial win (a fair plan); 1: a trivial win, printed as
// a replay (a click with too narrow a window); 2: bad arguments or a level
// or replay that cannot be read.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "branch_workers.h"
#include "click_windows.h"
#include "headless_level.h"
#include "level/game_state.h"
#include "level/skill_panel.h"
#include "level_branch.h"
#include "replay_script.h"
#include "runner_options.h"
#include "ui/in_game_commands.h"

namespace {
constexpr double frameMs = 10;
const char* const skillNames[8] = {"", "Builder", "Blocker", "Tunneler", "Bomber", "Digger", "Floater", "Climber"};

struct Options {
    int map = 0, skill = 1;
    double stepMs = 100;
    std::string data = ".";
    int jobs = 0;           // 0: one worker per core
    std::string windows;    // the plan whose windows to check
};

// Every number is read as strictly as the runner reads its own: digits only
// (the step a plain decimal), and no flag twice.
bool parse(int argc, char** argv, Options* o) {
    std::set<std::string> seen;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        std::string value = argv[i + 1];
        if (!seen.insert(flag).second) return false;
        uint64_t number = 0;
        if (flag == "--map" || flag == "--skill" || flag == "--jobs") {
            if (!parseUnsigned(value, INT32_MAX, &number)) return false;
            int whole = static_cast<int>(number);
            if (flag == "--map") o->map = whole;
            else if (flag == "--skill") o->skill = whole;
            else o->jobs = whole;
        } else if (flag == "--step-ms") {
            if (!parsePlainDecimal(value, &o->stepMs)) return false;
        } else if (flag == "--data") {
            o->data = value;
        } else if (flag == "--windows") {
            o->windows = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && o->map > 0 && (o->skill == 1 || o->skill == 2) && o->stepMs >= frameMs;
}

int failures = 0;
long branches = 0;

void reportWin(const char* what, double ms, int skill, int x, int y) {
    ++failures;
    std::printf("TRIVIAL WIN (%s): %s\n  %.0f click %d %d\n  %.0f click %d %d\n", what, skillNames[skill], ms,
                panelClickX(skill - 1), panelClickY, ms, x, y);
}

// Doing nothing: plays to the end, keeping a moment at every step for the
// branches, and the first Wibbo's path for the spots.
Outcome playAlone(double stepMs, std::vector<PlayMoment>* moments, std::vector<std::pair<int, int>>* path) {
    OutcomeWatch watch;
    Outcome outcome = Outcome::lost;
    long stepPasses = std::lround(stepMs / frameMs);
    for (long pass = 0;; ++pass) {
        double now = pass * frameMs;
        if (pass % stepPasses == 0) moments->push_back(keepMoment(now));
        const Wibbo& first = game.wibbos[0];
        if (first.active && pass % 10 == 0) {
            // A click box is 11 wide and 12 high: spots 3 pixels apart leave
            // no place on the path that one of them would not also catch.
            std::pair<int, int> spot{first.x, first.y - 6};
            if (path->empty() || std::abs(path->back().first - spot.first) >= 3 ||
                std::abs(path->back().second - spot.second) >= 3)
                path->push_back(spot);
        }
        playFramePass(now);
        if (watch.decided(now, &outcome)) return outcome;
    }
}

// Offered skills: a stock above 0 at the start.
std::vector<int> offeredSkills() {
    std::vector<int> skills;
    for (int k = 1; k <= skillCount; ++k)
        if (game.skillStock[k - 1] > 0) skills.push_back(k);
    return skills;
}

// One skill to one Wibbo at one moment of the play alone.
struct SkillBranch {
    std::size_t moment;
    int skill;
    int x, y;
};

void sweepSingleSkills(const std::vector<PlayMoment>& moments, const std::vector<int>& skills, int workers) {
    std::vector<SkillBranch> todo;
    for (std::size_t m = 0; m < moments.size(); ++m) {
        restoreMoment(moments[m]);  // only looked at until the branches are played
        for (int skill : skills) {
            for (int32_t i = 0; i < game.wibboTotal; ++i) {
                const Wibbo& w = game.wibbos[i];
                int x, y;
                if (!w.active || !canTakeSkill(w, skill) || !clickPointFor(i, &x, &y)) continue;
                todo.push_back(SkillBranch{m, skill, x, y});
            }
        }
    }
    std::vector<int> won = runBranches(static_cast<long>(todo.size()), workers, [&](long b) {
        const SkillBranch& branch = todo[static_cast<std::size_t>(b)];
        restoreMoment(moments[branch.moment]);
        clickPanel(branch.skill);
        leftClickAt(branch.x, branch.y);
        return playToOutcome(moments[branch.moment].now, frameMs, [](double) {}) == Outcome::won ? 1 : 0;
    });
    branches += static_cast<long>(todo.size());
    for (std::size_t b = 0; b < todo.size(); ++b)
        if (won[b])
            reportWin("one skill to one Wibbo", moments[todo[b].moment].now, todo[b].skill, todo[b].x, todo[b].y);
}

void sweepSpots(const PlayMoment& start, const std::vector<std::pair<int, int>>& path, const std::vector<int>& skills,
                int workers) {
    long count = static_cast<long>(skills.size() * path.size());
    std::vector<int> won = runBranches(count, workers, [&](long b) {
        int skill = skills[static_cast<std::size_t>(b) / path.size()];
        auto [x, y] = path[static_cast<std::size_t>(b) % path.size()];
        restoreMoment(start);
        clickPanel(skill);
        return playToOutcome(start.now, frameMs, [x = x, y = y, skill](double) {
                   if (game.skillStock[skill - 1] > 0) leftClickAt(x, y);
               }) == Outcome::won
                   ? 1
                   : 0;
    });
    branches += count;
    for (long b = 0; b < count; ++b)
        if (won[static_cast<std::size_t>(b)]) {
            ++failures;
            auto [x, y] = path[static_cast<std::size_t>(b) % path.size()];
            std::printf("TRIVIAL WIN (one skill spent at one spot): %s at (%d, %d) from the start\n",
                        skillNames[skills[static_cast<std::size_t>(b) / path.size()]], x, y);
        }
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, &options)) {
        std::fprintf(stderr,
                     "usage: wibbos-sweep --map N [--skill 1|2] [--data DIR] [--step-ms T] [--jobs J] "
                     "[--windows REPLAY]\n");
        return 2;
    }
    std::string error;
    // The plan is read before the level, which moves into the game folder.
    std::vector<ReplayEvent> plan;
    if (!options.windows.empty() && !readReplayScript(options.windows, &plan, &error)) {
        std::fprintf(stderr, "wibbos-sweep: %s\n", error.c_str());
        return 2;
    }
    if (!startLevel(options.data, options.map, options.skill, &error)) {
        std::fprintf(stderr, "wibbos-sweep: %s\n", error.c_str());
        return 2;
    }
    int workers = options.jobs > 0 ? options.jobs : coreCount();
    if (!options.windows.empty())
        return checkClickWindows(keepMoment(0), plan, workers, options.map, options.skill) ? 0 : 1;
    std::vector<int> skills = offeredSkills();
    std::vector<PlayMoment> moments;
    std::vector<std::pair<int, int>> path;
    if (game.wibboTotal == 0 || playAlone(options.stepMs, &moments, &path) == Outcome::won) {
        std::printf("TRIVIAL WIN: doing nothing wins map %d\n", options.map);
        return 1;
    }
    if (skills.size() >= 2) {
        sweepSingleSkills(moments, skills, workers);
        sweepSpots(moments.front(), path, skills, workers);
    }
    std::printf("map %d skill %d: %s; %zu moments, %zu spots, %ld branches played\n", options.map, options.skill,
                failures ? "TRIVIAL WINS FOUND" : "no trivial win", moments.size(), path.size(), branches);
    return failures ? 1 : 0;
}
