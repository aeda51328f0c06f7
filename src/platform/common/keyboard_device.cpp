// keyboard_device.cpp -- the keyboard's steps, as the SDL and browser
// backends keep them.
#include "platform/common/keyboard_device.h"

bool keyboardCreateInterface(KeyboardDevice* keyboard) {
    if (keyboard->interfaceHeld) return false;
    keyboard->interfaceHeld = true;
    return true;
}

bool keyboardCreateDevice(KeyboardDevice* keyboard) {
    if (!keyboard->interfaceHeld || keyboard->deviceHeld) return false;
    *keyboard = KeyboardDevice{};
    // The reset above cleared the interface flag as well, so it is set again together with the
    // device's.
    keyboard->interfaceHeld = keyboard->deviceHeld = true;
    return true;
}

bool keyboardSetFormat(KeyboardDevice* keyboard) {
    if (!keyboard->deviceHeld || keyboard->acquired) return false;
    keyboard->formatSet = true;
    return true;
}

bool keyboardSetCooperation(KeyboardDevice* keyboard, bool gameWindowMade) {
    if (!keyboard->deviceHeld || keyboard->acquired || !gameWindowMade) return false;
    keyboard->cooperating = true;
    return true;
}

// Leaves acquired alone: no function here turns that flag on, so the caller must, or polls keep
// giving notAcquired.
bool keyboardReadyToAcquire(const KeyboardDevice& keyboard) {
    return keyboard.deviceHeld && keyboard.formatSet && keyboard.cooperating;
}

PlatKeyResult keyboardPollResult(KeyboardDevice* keyboard, bool (*hasFocus)()) {
    if (!keyboard->deviceHeld || !keyboard->formatSet) return PlatKeyResult::failed;
    if (!keyboard->acquired) return PlatKeyResult::notAcquired;
    if (!hasFocus()) {
        // Later polls stop at the check above, without asking hasFocus, until acquired is set
        // again.
        keyboard->acquired = false;
        return PlatKeyResult::inputLost;
    }
    return PlatKeyResult::ok;
}

// Format and cooperation stay set, so the device can be acquired again without repeating those
// steps.
void keyboardUnacquire(KeyboardDevice* keyboard) { keyboard->acquired = false; }

void keyboardReleaseDevice(KeyboardDevice* keyboard) {
    // Kept across the reset so a new device can be made without creating the interface again.
    bool interfaceHeld = keyboard->interfaceHeld;
    *keyboard = KeyboardDevice{};
    keyboard->interfaceHeld = interfaceHeld;
}

void keyboardReleaseInterface(KeyboardDevice* keyboard) { *keyboard = KeyboardDevice{}; }
