// main_loop.h -- the level's main loop: one window message or one frame pass
// per pass, until levelState.levelDone.
#pragma once

// One pass: hands the next waiting message to the window's handling, or,
// with none waiting, runs a frame pass (draw and present, simulate, poll the
// keyboard, act on F1 and I). The headless driver calls it with the fake
// backend's queue and keys fed by the runner's replay or the sweep's clicks.
// False when the program must
// end at once (the window could not be made again after F1).
bool mainLoopPass();

// Passes until levelState.levelDone; false as for mainLoopPass.
bool runMainLoop();
