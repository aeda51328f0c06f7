// keyboard.h -- the keyboard as a whole 256-byte state, bound to the window.
#pragma once

#include <cstdint>

#include "platform/platform.h"

constexpr int keyStateSize = 256;  // one byte per key number; bit 7 = down

// Sets the device up; any step failing returns false silently.
bool openKeyboard();
void closeKeyboard();
// Polls into keys; with no device every key reads as up.
PlatKeyResult pollKeyboard(uint8_t keys[keyStateSize]);
// Acquires the device again after lost input.
void reacquireKeyboard();
