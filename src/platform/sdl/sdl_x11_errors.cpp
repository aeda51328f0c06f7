// sdl_x11_errors.cpp -- X errors that the game can outlive. A dialog or a
// message box closes a moment before a request about its window reaches the
// display (its own, or SDL's on its behalf); Xlib's own handler would end the
// program for that "bad window". Every other X error still takes Xlib's or
// SDL's own course.
#include <X11/Xlib.h>

#include "platform/sdl/sdl_video.h"

namespace {
XErrorHandler handlerBefore = nullptr;

int onXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) return 0;
    return handlerBefore ? handlerBefore(display, error) : 0;
}
}  // namespace

void sdlOutliveVanishedWindows() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    handlerBefore = XSetErrorHandler(onXError);
}
