// sdl_window.cpp -- SDL2 display mode, window, GL context, messages and
// keyboard. (Being written: for now every window step fails cleanly.)
#include <cstring>

#include "platform/platform.h"

bool platRegisterWindowClass() { return true; }
bool platUnregisterWindowClass() { return true; }
bool platChangeDisplayMode(int, int, int) { return false; }
void platRestoreDisplayMode() {}
bool platCreateWindow(const char*, int, int, bool) { return false; }
bool platDestroyWindow() { return true; }
bool platGetDeviceContext() { return false; }
bool platReleaseDeviceContext() { return true; }
int platChoosePixelFormat(int, int) { return 0; }
bool platSetPixelFormat(int) { return false; }
bool platCreateGlContext() { return false; }
bool platDeleteGlContext() { return true; }
bool platMakeGlContextCurrent() { return false; }
bool platReleaseGlContext() { return true; }
void platShowWindow() {}
void platSwapBuffers() {}
void platShowCursor(bool) {}
bool platNextMessage(PlatMessage*) { return false; }
void platPostQuit() {}
void platDefaultMessage(const PlatMessage&) {}
bool platKeyboardCreateInterface() { return false; }
bool platKeyboardCreateDevice() { return false; }
bool platKeyboardSetFormat() { return false; }
bool platKeyboardSetCooperation() { return false; }
bool platKeyboardAcquire() { return false; }
PlatKeyResult platKeyboardPoll(uint8_t state[256]) {
    std::memset(state, 0, 256);
    return PlatKeyResult::notAcquired;
}
void platKeyboardUnacquire() {}
void platKeyboardReleaseDevice() {}
void platKeyboardReleaseInterface() {}
