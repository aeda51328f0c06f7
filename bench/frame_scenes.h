// frame_scenes.h -- the game states whose frames the frame benchmarks time
// and the rendering probes compare with the reference drawing. Each writes
// the whole game state (and the Wibbo array) and sets the virtual clock.
#pragma once

// The most the tables allow: 300 stairs, 300 holes, 100 Wibbos of every job
// with markers and countdowns, all 30 x 50 particles, the info lines.
void fillLargestScene();
// A level in full swing: 100 Wibbos walking, 20 stairs, 20 holes, the HUD.
void fillTypicalScene();
// One second after 100 Wibbos on flat ground blew up together at the end of
// a nuke's fuse: their 100 craters as holes and the 30 bursts in flight,
// made by the game's own update pass and particle update.
void fillPostNukeScene();
// Frees the Wibbo array the scenes made.
void clearScene();
