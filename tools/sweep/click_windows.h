// click_windows.h -- how far each click of a shipped plan may come early or
// late and the plan still win: each click alone is moved and the level
// played out, with every click aimed at the Wibbo it hit in the plan as
// written (a player follows that Wibbo with the mouse, wherever it stands).
// Writes the play state, as every branch does.
#pragma once

#include <vector>

#include "level_branch.h"
#include "replay_script.h"

// Every click must still win when moved this far either way.
constexpr double windowShiftMs = 1000;

// Plays the plan from the level's start (as `start` holds it), as written
// and aimed, then every shifted plan, over `workers` processes; prints each
// click's window and the narrowest. True when the plan wins both ways and
// every click still wins moved by up to windowShiftMs either way.
bool checkClickWindows(const PlayMoment& start, const std::vector<ReplayEvent>& plan, int workers, int map,
                       int skill);
