// level_branch.h -- a level played headless from a saved moment: the whole
// play state kept aside, put back, and played on to a certain outcome.
// Writes `game`, `programState` and `levelState`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "headless_level.h"
#include "level/game_state.h"

// Everything the outcome of a level depends on, at a pass boundary: the
// clock and a copy of every play-state record, the Wibbos included.
struct PlayMoment {
    double now = 0;
    std::unique_ptr<GameState> state;
    std::vector<Wibbo> wibbos;
    ProgramState program;
    LevelState level;
};

enum class Outcome { won, lost };

// Reads the level file and the map picture of map N at the skill level from
// the game folder, resets the level and builds the mask, as the runner does.
bool startLevel(const std::string& gameFolder, int map, int skill, std::string* error);
PlayMoment keepMoment(double now);
void restoreMoment(const PlayMoment& moment);

// True once the outcome is sure: the quota is in (rescues are never undone,
// and every level ends), too few are left to make it, the level has ended,
// or the field has fallen into a loop that repeats for good.
struct OutcomeWatch {
    std::unordered_set<uint64_t> seen;  // signatures of the steady field so far
    long passes = 0;
    bool decided(double now, Outcome* outcome);
};

// Plays on from the current state, a pass every frameMs, with onPass called
// before each pass (the place for clicks), until the outcome is sure.
template <typename BeforePass>
Outcome playToOutcome(double from, double frameMs, BeforePass beforePass) {
    OutcomeWatch watch;
    Outcome outcome = Outcome::lost;
    for (double now = from;; now += frameMs) {
        beforePass(now);
        playFramePass(now);
        if (watch.decided(now, &outcome)) return outcome;
    }
}

// The click that gives the selected skill to Wibbo i and no one before it in
// the list: false when every point of its hit box lies in an earlier one's.
bool clickPointFor(int32_t index, int* x, int* y);
// The panel click that selects a skill (1..7).
void clickPanel(int skill);

// The Wibbo a click at (x, y) hits, by the game's rule (the first active one
// in the list whose hit box holds it); -1 when it hits none.
int32_t wibboUnderClick(int x, int y);
bool isNukeClick(int x, int y);
