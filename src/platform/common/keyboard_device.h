// keyboard_device.h -- the keyboard's steps for the backends that keep them
// themselves (SDL and the browser; on Windows the input system keeps them):
// the interface before the device, the data format and the cooperative level
// before acquiring, and a poll that reports the input lost once after the
// game window lost the focus. A step refuses where its Windows counterpart
// refuses. The backend adds what its system needs: whether a game window
// exists, whether it has the focus, and the keys themselves.
#pragma once

#include "platform/platform.h"

struct KeyboardDevice {
    bool interfaceHeld = false;
    bool deviceHeld = false;
    bool formatSet = false;
    bool cooperating = false;  // bound to the game window of the moment
    bool acquired = false;
};

// False when the interface is already held.
bool keyboardCreateInterface(KeyboardDevice* keyboard);
// A new device has nothing set; false without the interface or with a
// device already held.
bool keyboardCreateDevice(KeyboardDevice* keyboard);
// Neither the format nor the cooperative level changes while acquired.
bool keyboardSetFormat(KeyboardDevice* keyboard);
bool keyboardSetCooperation(KeyboardDevice* keyboard, bool gameWindowMade);
// Whether the device may try to acquire now: format and cooperative level
// set. The backend then asks its system for the focus.
bool keyboardReadyToAcquire(const KeyboardDevice& keyboard);
// What a poll reports before any key is read: failed without a device or
// format, not acquired, input lost once the focus has gone (which also ends
// the acquisition), else ok, and the backend reads the keys. hasFocus is
// asked only of an acquired device.
PlatKeyResult keyboardPollResult(KeyboardDevice* keyboard, bool (*hasFocus)());
void keyboardUnacquire(KeyboardDevice* keyboard);
// Releasing the device forgets all that was set on it; releasing the
// interface releases the device too.
void keyboardReleaseDevice(KeyboardDevice* keyboard);
void keyboardReleaseInterface(KeyboardDevice* keyboard);
