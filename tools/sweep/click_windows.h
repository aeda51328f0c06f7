// click_windows.h -- how far each click of a shipped plan may come early or
// late and the plan still win: each click alone is moved, re-aimed at the
// Wibbo it hit (a player follows that Wibbo with the mouse), and the level
// played out. Writes the play state, as every branch does.
#pragma once

#include <vector>

#include "level_branch.h"
#include "replay_script.h"

// Every click must still win when moved this far either way.
constexpr double windowShiftMs = 1000;

// Plays the plan from the level's start (as `start` holds it), then every
// shifted plan, over `workers` processes; prints each click's window and
// the narrowest. True when the plan wins and every click still wins moved
// by up to windowShiftMs either way.
bool checkClickWindows(const PlayMoment& start, const std::vector<ReplayEvent>& plan, int workers, int map,
                       int skill);
