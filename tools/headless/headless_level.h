// headless_level.h -- one level played without a window, as the level
// runner, the sweep and the level benchmark play it: the game's own level
// set-up, main-loop passes and window messages, on the fake backend, the
// virtual clock and the null render. Writes the play-state records (through
// the game) and the fake backend's messages and keys.
#pragma once

#include <string>

// Starts map at skill (1 Trainee, 2 Expert) from the game folder that is the
// working directory, with the pseudo-random generator seeded with seed: the
// fake backend fresh and recording nothing, the log silent, the level file
// and the map picture read, the keyboard open and play started at clock 0.
// False with a one-line reason, naming the file that stopped it, in refusal.
bool startHeadlessLevel(int map, int skill, unsigned seed, std::string* refusal);

// One pass of the main loop at now with no message waiting: a frame pass as
// a shown window's, drawn by the null render, so that the markers end where
// a frame would show them. The clock reads now from here on.
void playFramePass(double now);

// The player's buttons at the clock's present reading: each becomes the
// message the button would send, taken off the queue by a message pass of
// its own. x and y are client pixels, as the message carries them.
void leftClickAt(unsigned x, unsigned y);
void rightClick();
// A key held down or let go; the next keyboard poll reads it.
void holdKey(int key, bool down);

// The level is over: the main loop would end.
bool headlessLevelDone();
