// keyboard.h -- the keyboard as a whole 256-byte state, bound to the window.
#pragma once

#include <cstdint>

#include "platform/platform.h"

extern uint8_t keyboardState[256];  // the last keyboard poll; bit 7 = down

// Sets the device up; any step failing returns false silently.
bool openKeyboard();
void closeKeyboard();
// Polls into keyboardState; with no device every key reads as up.
PlatKeyResult pollKeyboard();
// Acquires the device again after lost input.
void reacquireKeyboard();
