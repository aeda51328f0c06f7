// x11_vanished_window.cpp -- for the SDL window backend's tests: a request
// about a window that is already gone, as a closing dialog's can be.
#include <X11/Xlib.h>

bool sendToAVanishedWindow() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, gone);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 32;
    XSendEvent(display, gone, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}
