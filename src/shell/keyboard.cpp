// keyboard.cpp -- (being written) the keyboard device.
#include "shell/keyboard.h"

bool openKeyboard() { return false; }
void closeKeyboard() {}
PlatKeyResult pollKeyboard() { return PlatKeyResult::ok; }
void reacquireKeyboard() {}
