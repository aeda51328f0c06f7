// win32_keyboard.cpp -- the system keyboard through DirectInput 8 as a 256-byte
// state by key number, bound to the game window with exclusive foreground
// access and the Windows logo key held off. Owns the interface and device.
#define DIRECTINPUT_VERSION 0x0800
#include "platform/win32/win32_shared.h"

#include <dinput.h>

#include "platform/platform.h"

namespace {
// Null means not made, and every step below tests for it. The device comes from the interface,
// then needs its format and cooperation set before it can be acquired.
IDirectInput8A* directInput = nullptr;
IDirectInputDevice8A* keyboardDevice = nullptr;
}  // namespace

bool platKeyboardCreateInterface() {
    if (directInput) return false;
    // Received in a local, so a failed call leaves directInput null and creation can be tried
    // again.
    void* made = nullptr;
    if (FAILED(DirectInput8Create(win32Instance(), DIRECTINPUT_VERSION, IID_IDirectInput8A, &made, nullptr)))
        return false;
    directInput = static_cast<IDirectInput8A*>(made);
    return true;
}

bool platKeyboardCreateDevice() {
    if (!directInput || keyboardDevice) return false;
    return SUCCEEDED(directInput->CreateDevice(GUID_SysKeyboard, &keyboardDevice, nullptr));
}

bool platKeyboardSetFormat() {
    return keyboardDevice && SUCCEEDED(keyboardDevice->SetDataFormat(&c_dfDIKeyboard));
}

bool platKeyboardSetCooperation() {
    return keyboardDevice && SUCCEEDED(keyboardDevice->SetCooperativeLevel(
                                 win32GameWindow(), DISCL_EXCLUSIVE | DISCL_FOREGROUND | DISCL_NOWINKEY));
}

// Acquiring a device that is already acquired returns S_FALSE, which SUCCEEDED counts as success.
// Foreground cooperation makes this fail while another window is in front.
bool platKeyboardAcquire() { return keyboardDevice && SUCCEEDED(keyboardDevice->Acquire()); }

// The 256 bytes match the size set by c_dfDIKeyboard; a held key has the 0x80 bit set. Use state
// only when the result is ok.
PlatKeyResult platKeyboardPoll(uint8_t state[256]) {
    if (!keyboardDevice) return PlatKeyResult::failed;
    HRESULT result = keyboardDevice->GetDeviceState(256, state);
    if (SUCCEEDED(result)) return PlatKeyResult::ok;
    if (result == DIERR_INPUTLOST) return PlatKeyResult::inputLost;
    if (result == DIERR_NOTACQUIRED) return PlatKeyResult::notAcquired;
    return PlatKeyResult::failed;
}

void platKeyboardUnacquire() {
    if (keyboardDevice) keyboardDevice->Unacquire();
}

void platKeyboardReleaseDevice() {
    if (!keyboardDevice) return;
    // Clearing the pointer after the release makes a second call harmless and lets
    // platKeyboardCreateDevice succeed again.
    keyboardDevice->Release();
    keyboardDevice = nullptr;
}

void platKeyboardReleaseInterface() {
    if (!directInput) return;
    directInput->Release();
    directInput = nullptr;
}
