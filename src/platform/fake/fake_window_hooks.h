// fake_window_hooks.h -- moments of the fake window and keyboard that a test
// can act in: right before each keyboard poll (to press or release keys, or
// end the level after some passes) and at each buffer swap (to read back the
// frame just drawn into a real GL context of the test's own). Both are empty
// unless a test sets them; fakeClearWindowHooks empties them again.
#pragma once

#include <functional>

extern std::function<void()> fakeBeforeKeyboardPoll;
extern std::function<void()> fakeOnSwapBuffers;

void fakeClearWindowHooks();
