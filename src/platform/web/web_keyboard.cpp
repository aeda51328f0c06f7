// web_keyboard.cpp -- the keyboard as a 256-byte state by PC key number, kept
// by the page from its key events. The device can only be acquired while
// the page has the input focus, and a poll after the focus went away
// reports the input lost once, as on the other systems.
#include <emscripten/emscripten.h>

#include <cstring>

#include "platform/platform.h"

namespace {
bool interfaceHeld = false;
bool deviceHeld = false;
bool formatSet = false;
bool cooperating = false;
bool acquired = false;
}  // namespace

EM_JS(int, webHasFocus, (), { return wibbosPage.hasFocus() ? 1 : 0; });
EM_JS(int, webHasWindow, (), { return wibbosPage.canvas() ? 1 : 0; });
EM_JS(void, webForgetTaps, (), { wibbosPage.forgetTaps(); });
EM_JS(void, webReadKeys, (uint8_t* state), { wibbosPage.pollKeys(HEAPU8.subarray(state, state + 256)); });

bool platKeyboardCreateInterface() {
    if (interfaceHeld) return false;
    interfaceHeld = true;
    return true;
}

bool platKeyboardCreateDevice() {
    if (!interfaceHeld || deviceHeld) return false;
    deviceHeld = true;
    formatSet = cooperating = acquired = false;
    return true;
}

bool platKeyboardSetFormat() {
    if (!deviceHeld || acquired) return false;
    formatSet = true;
    return true;
}

bool platKeyboardSetCooperation() {
    if (!deviceHeld || acquired || !webHasWindow()) return false;
    cooperating = true;
    return true;
}

bool platKeyboardAcquire() {
    if (!deviceHeld || !formatSet || !cooperating) return false;
    acquired = webHasFocus() != 0;
    if (acquired) webForgetTaps();
    return acquired;
}

PlatKeyResult platKeyboardPoll(uint8_t state[256]) {
    if (!deviceHeld || !formatSet) return PlatKeyResult::failed;
    if (!acquired) return PlatKeyResult::notAcquired;
    if (!webHasFocus()) {
        acquired = false;
        return PlatKeyResult::inputLost;
    }
    webReadKeys(state);
    return PlatKeyResult::ok;
}

void platKeyboardUnacquire() { acquired = false; }

void platKeyboardReleaseDevice() { deviceHeld = formatSet = cooperating = acquired = false; }

void platKeyboardReleaseInterface() {
    platKeyboardReleaseDevice();
    interfaceHeld = false;
}
