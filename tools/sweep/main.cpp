// main.cpp -- wibbos-sweep: shows that a level has no trivial win. It plays
// the level with no input (which must lose); for a level that offers two or
// more skills it then gives every offered skill to every Wibbo that can take
// it at every sampled moment of that play, one skill once (each must lose),
// and gives each offered skill to whoever passes one spot, for every spot on
// the Wibbos' first path, as long as the stock lasts (each must lose).
//   wibbos-sweep --map N [--skill 1|2] [--data DIR] [--step-ms T]
// Exit status 0: no trivial win; 1: a trivial win, printed as a replay;
// 2: bad arguments or a level that cannot be read.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "level/game_state.h"
#include "level_branch.h"

namespace {
constexpr double frameMs = 10;
const char* const skillNames[8] = {"", "Builder", "Blocker", "Tunneler", "Bomber", "Digger", "Floater", "Climber"};

struct Options {
    int map = 0, skill = 1;
    double stepMs = 100;
    std::string data = ".";
};

bool parse(int argc, char** argv, Options* o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--map") o->map = std::atoi(value);
        else if (flag == "--skill") o->skill = std::atoi(value);
        else if (flag == "--data") o->data = value;
        else if (flag == "--step-ms") o->stepMs = std::atof(value);
        else return false;
    }
    return argc % 2 == 1 && o->map > 0 && (o->skill == 1 || o->skill == 2) && o->stepMs >= frameMs;
}

int failures = 0;
long branches = 0;

void reportWin(const char* what, double ms, int skill, int x, int y) {
    ++failures;
    std::printf("TRIVIAL WIN (%s): %s\n  %.0f click %d 40\n  %.0f click %d %d\n", what, skillNames[skill], ms,
                201 + 50 * (skill - 1) + 20, ms, x, y);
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
        playPass(now);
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

// Whether the assignment would change the Wibbo: the same rules as the
// command, so a refused click is not played out as a branch of its own.
bool takes(const Wibbo& w, int skill) {
    switch (skill) {
        case 1: return w.job == jobWalker && w.fallDistance <= 3 && !w.floating;
        case 2: case 3: case 5: return w.job == jobWalker;
        case 4: return !w.bombArmed;
        case 6: return !w.hasUmbrella;
        default: return !w.canClimb;
    }
}

void sweepSingleSkills(const std::vector<PlayMoment>& moments, const std::vector<int>& skills) {
    for (const PlayMoment& moment : moments)
        for (int skill : skills) {
            int32_t total = moment.state->wibboTotal;
            for (int32_t i = 0; i < total; ++i) {
                restoreMoment(moment);
                const Wibbo& w = game.wibbos[i];
                int x, y;
                if (!w.active || !takes(w, skill) || !clickPointFor(i, &x, &y)) continue;
                ++branches;
                clickPanel(skill);
                clickAt(x, y);
                if (playToOutcome(moment.now, frameMs, [](double) {}) == Outcome::won)
                    reportWin("one skill to one Wibbo", moment.now, skill, x, y);
            }
        }
}

void sweepSpots(const PlayMoment& start, const std::vector<std::pair<int, int>>& path, const std::vector<int>& skills) {
    for (int skill : skills)
        for (auto [x, y] : path) {
            restoreMoment(start);
            ++branches;
            clickPanel(skill);
            bool won = playToOutcome(start.now, frameMs, [x = x, y = y, skill](double) {
                           if (game.skillStock[skill - 1] > 0) clickAt(x, y);
                       }) == Outcome::won;
            if (won) {
                ++failures;
                std::printf("TRIVIAL WIN (one skill spent at one spot): %s at (%d, %d) from the start\n",
                            skillNames[skill], x, y);
            }
        }
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, &options)) {
        std::fprintf(stderr, "usage: wibbos-sweep --map N [--skill 1|2] [--data DIR] [--step-ms T]\n");
        return 2;
    }
    std::string error;
    if (!startLevel(options.data, options.map, options.skill, &error)) {
        std::fprintf(stderr, "wibbos-sweep: %s\n", error.c_str());
        return 2;
    }
    std::vector<int> skills = offeredSkills();
    std::vector<PlayMoment> moments;
    std::vector<std::pair<int, int>> path;
    if (game.wibboTotal == 0 || playAlone(options.stepMs, &moments, &path) == Outcome::won) {
        std::printf("TRIVIAL WIN: doing nothing wins map %d\n", options.map);
        return 1;
    }
    if (skills.size() >= 2) {
        sweepSingleSkills(moments, skills);
        sweepSpots(moments.front(), path, skills);
    }
    std::printf("map %d skill %d: %s; %zu moments, %zu spots, %ld branches played\n", options.map, options.skill,
                failures ? "TRIVIAL WINS FOUND" : "no trivial win", moments.size(), path.size(), branches);
    return failures ? 1 : 0;
}
