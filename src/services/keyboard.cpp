// keyboard.cpp -- the keyboard device: opened after the window and bound to
// it, polled once per frame pass into the state its caller keeps, released at
// the end of the level. Holds whether an interface and a device are held.
#include "services/keyboard.h"

#include <cstring>

#include "services/event_log.h"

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

// Called by the frame pass with the level's keyboard state. A failed poll
// leaves it as it was.
PlatKeyResult pollKeyboard(uint8_t keys[keyStateSize]) {
    if (!deviceHeld) {
        std::memset(keys, 0, keyStateSize);
        return PlatKeyResult::ok;
    }
    uint8_t polled[keyStateSize];
    PlatKeyResult result = platKeyboardPoll(polled);
    if (result == PlatKeyResult::ok) std::memcpy(keys, polled, keyStateSize);
    return result;
}

// Called by the frame pass after a poll that found the input lost.
void reacquireKeyboard() {
    if (deviceHeld) platKeyboardAcquire();
}
