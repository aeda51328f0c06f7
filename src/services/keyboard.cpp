// keyboard.cpp -- the keyboard device: opened after the window and bound to
// it, polled once per frame pass into keyboardState, released at the end of
// the level. Holds whether an interface and a device are held.
#include "services/keyboard.h"

#include <cstring>

#include "services/event_log.h"

uint8_t keyboardState[256] = {};

namespace {
bool interfaceHeld = false;
bool deviceHeld = false;
}  // namespace

// Called at the level's set-up and by the main loop when a poll found the
// device not acquired. What a failing step made stays held until the next
// close or re-open.
bool openKeyboard() {
    closeKeyboard();
    interfaceHeld = platKeyboardCreateInterface();
    if (!interfaceHeld) return false;
    deviceHeld = platKeyboardCreateDevice();
    if (!deviceHeld) return false;
    if (!platKeyboardSetFormat()) return false;
    if (!platKeyboardSetCooperation()) return false;
    // Fails while the window is not in front; the next poll then says so.
    platKeyboardAcquire();
    logAppend("DirectInput Started successfully");
    return true;
}

// Called by the level's teardown and before every re-open.
void closeKeyboard() {
    if (!interfaceHeld) return;
    if (deviceHeld) {
        platKeyboardUnacquire();
        platKeyboardReleaseDevice();
        deviceHeld = false;
    }
    platKeyboardReleaseInterface();
    interfaceHeld = false;
}

// Called by the frame pass. A failed poll leaves keyboardState as it was.
PlatKeyResult pollKeyboard() {
    if (!deviceHeld) {
        std::memset(keyboardState, 0, sizeof keyboardState);
        return PlatKeyResult::ok;
    }
    uint8_t state[256];
    PlatKeyResult result = platKeyboardPoll(state);
    if (result == PlatKeyResult::ok) std::memcpy(keyboardState, state, sizeof keyboardState);
    return result;
}

// Called by the frame pass after a poll that found the input lost.
void reacquireKeyboard() {
    if (deviceHeld) platKeyboardAcquire();
}
