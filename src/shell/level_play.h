// level_play.h -- the parts of the main loop that run without a screen: the
// level reset, the timed duties and the end test. The game's main loop and
// the headless runner both call these.
#pragma once

#include <cstdint>

#include "level/level_file.h"

// Sets every counter and stamp of a new level and allocates the Wibbos from
// what the level file gave.
void resetLevel(const LevelStart& start);
// Frees the Wibbo array at the end of a level.
void freeWibbos();
// Release, particles, frame rate, arrow pulse, countdown, all gone: in order.
void runTimedDuties();
// Ends the level when time is up or the deadline has passed, and sets won.
void runEndTest();
// One frame pass without drawing or keyboard: the update pass over all
// Wibbos, the timed duties and the end test.
void simulateFramePass();
