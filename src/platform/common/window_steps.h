// window_steps.h -- the steps between a game window and its GL context, and
// the cursor's display count, for the backends that keep them themselves
// (SDL and the browser; on Windows the system keeps them). A step refuses
// where its Windows counterpart refuses: a device context only of a window,
// the pixel format only on a held device context and only once, the GL
// context only on a set pixel format.
#pragma once

// The one pixel format these backends offer: RGBA with this depth buffer,
// double-buffered.
constexpr int windowDepthBits = 16;

// What a window holds on the way to its GL context; a fresh window holds
// nothing.
struct WindowSurface {
    bool deviceContextHeld = false;
    int pixelFormat = 0;  // 0 until set; the window keeps it for its life
};

// Takes the window's device context; false without a window.
bool holdDeviceContext(WindowSurface* surface, bool windowMade);
// False when no device context is held.
bool releaseDeviceContext(WindowSurface* surface);
// Format 1 for up to 32 colour bits with the window's depth buffer; 0 for
// anything else, or without a device context.
int chooseWindowPixelFormat(const WindowSurface& surface, int colourBits, int depthBits);
// Sets format 1 on the held device context; setting it again is allowed,
// another one is not.
bool setWindowPixelFormat(WindowSurface* surface, int format);
// Whether a GL context may be made now (the caller checks it has none yet).
bool readyForGlContext(const WindowSurface& surface);

// Like the system's cursor display count: each show adds one, each hide
// takes one away, and the cursor is shown while the count is 0 or more.
struct CursorCount {
    int count = 0;
};
// Counts one show or hide; returns whether the cursor is now shown.
bool countCursorShow(CursorCount* cursor, bool shown);
bool cursorShown(const CursorCount& cursor);
