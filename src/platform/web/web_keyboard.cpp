// web_keyboard.cpp -- the keyboard as a 256-byte state by PC key number, kept
// by the page from its key events. The device can only be acquired while
// the page has the input focus, and a poll after the focus went away
// reports the input lost once, as on the other systems.
#include <emscripten/emscripten.h>

#include <cstring>

#include "platform/common/keyboard_device.h"
#include "platform/platform.h"

namespace {
KeyboardDevice keyboard;
}  // namespace

EM_JS(int, webHasFocus, (), { return wibbosPage.hasFocus() ? 1 : 0; });
EM_JS(int, webHasWindow, (), { return wibbosPage.canvas() ? 1 : 0; });
EM_JS(void, webForgetTaps, (), { wibbosPage.forgetTaps(); });
EM_JS(void, webReadKeys, (uint8_t* state), { wibbosPage.pollKeys(HEAPU8.subarray(state, state + 256)); });

namespace {
bool pageHasFocus() { return webHasFocus() != 0; }
}  // namespace

bool platKeyboardCreateInterface() { return keyboardCreateInterface(&keyboard); }

bool platKeyboardCreateDevice() { return keyboardCreateDevice(&keyboard); }

bool platKeyboardSetFormat() { return keyboardSetFormat(&keyboard); }

bool platKeyboardSetCooperation() { return keyboardSetCooperation(&keyboard, webHasWindow() != 0); }

bool platKeyboardAcquire() {
    if (!keyboardReadyToAcquire(keyboard)) return false;
    keyboard.acquired = pageHasFocus();
    if (keyboard.acquired) webForgetTaps();
    return keyboard.acquired;
}

PlatKeyResult platKeyboardPoll(uint8_t state[256]) {
    PlatKeyResult result = keyboardPollResult(&keyboard, pageHasFocus);
    if (result == PlatKeyResult::ok) webReadKeys(state);
    return result;
}

void platKeyboardUnacquire() { keyboardUnacquire(&keyboard); }

void platKeyboardReleaseDevice() { keyboardReleaseDevice(&keyboard); }

void platKeyboardReleaseInterface() { keyboardReleaseInterface(&keyboard); }
