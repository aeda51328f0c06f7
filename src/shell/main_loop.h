// main_loop.h -- the level's main loop: one window message or one frame pass
// per pass, until levelDone.
#pragma once

// Returns false when the program must end at once (the window could not be
// made again after F1).
bool runMainLoop();
