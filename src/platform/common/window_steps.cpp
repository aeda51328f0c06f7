// window_steps.cpp -- the window's way to its GL context and the cursor's
// display count, as the SDL and browser backends keep them.
#include "platform/common/window_steps.h"

bool holdDeviceContext(WindowSurface* surface, bool windowMade) {
    // Holding is a flag, not a count: after two holds a single release gives the context up.
    if (!windowMade) return false;
    surface->deviceContextHeld = true;
    return true;
}

bool releaseDeviceContext(WindowSurface* surface) {
    if (!surface->deviceContextHeld) return false;
    // The pixel format stays, so once the context is held again a format set earlier still counts.
    surface->deviceContextHeld = false;
    return true;
}

int chooseWindowPixelFormat(const WindowSurface& surface, int colourBits, int depthBits) {
    if (!surface.deviceContextHeld) return 0;
    // 24 colour bits with a depth of 16 give format 1; a depth of 24 gives 0.
    if (colourBits > 32 || depthBits != windowDepthBits) return 0;
    return 1;
}

bool setWindowPixelFormat(WindowSurface* surface, int format) {
    if (!surface->deviceContextHeld || format != 1) return false;
    if (surface->pixelFormat != 0 && surface->pixelFormat != format) return false;
    surface->pixelFormat = format;
    return true;
}

bool readyForGlContext(const WindowSurface& surface) { return surface.deviceContextHeld && surface.pixelFormat != 0; }

bool countCursorShow(CursorCount* cursor, bool shown) {
    // Two hides from 0 reach -2, so the first show leaves the cursor hidden and the second shows
    // it.
    cursor->count += shown ? 1 : -1;
    return cursorShown(*cursor);
}

bool cursorShown(const CursorCount& cursor) { return cursor.count >= 0; }
