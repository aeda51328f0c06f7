// sdl_window.cpp -- SDL2 display mode, the game window with its GL context,
// presenting, and the cursor. Each step stands alone and can fail on its own,
// so the game's own creation order and messages stay in charge.
//
// The display mode: SDL can only switch the mode for a fullscreen window, so
// platChangeDisplayMode looks for a display mode of exactly the asked size
// (any colour depth of at least the asked bits) and keeps it; the fullscreen
// window made next takes that mode, and restoring takes the window out of
// fullscreen, which gives the desktop its own mode back. A display without a
// mode of that size refuses, as a video card without it would.
//
// The pixel format: on SDL the GL attributes (RGBA, double buffer, 16-bit
// depth) must be known before the window is made, so platCreateWindow sets
// them; choosing and setting the format then check that the window was made
// for GL with what is asked.
#include <SDL.h>

#include "platform/common/window_steps.h"
#include "platform/platform.h"
#include "platform/sdl/embedded_pictures.h"
#include "platform/sdl/sdl_video.h"

namespace {
bool videoReady = false;
SDL_Window* window = nullptr;
Uint32 windowId = 0;
WindowSurface surface;
SDL_GLContext glContext = nullptr;

bool classRegistered = false;
SDL_Cursor* crosshair = nullptr;

bool displayModeChanged = false;
SDL_DisplayMode fullscreenMode{};

CursorCount cursor;

void applyCursorVisibility() {
    if (videoReady) SDL_ShowCursor(cursorShown(cursor) ? SDL_ENABLE : SDL_DISABLE);
}

bool findExactMode(int width, int height, int bitsPerPixel, SDL_DisplayMode* found) {
    int modes = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < modes; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
        if (mode.w != width || mode.h != height) continue;
        if (static_cast<int>(SDL_BITSPERPIXEL(mode.format)) < bitsPerPixel) continue;
        *found = mode;
        return true;
    }
    return false;
}
// When no display answers, SDL falls back to drivers that draw into memory;
// the start dialog there waits for a click that nobody can give. Those are
// used only when SDL_VIDEODRIVER asks for a driver by name.
bool onInvisibleDriverUnasked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    bool invisible = SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return invisible && !(asked && *asked);
}
}  // namespace

void sdlSetProgramIcon(SDL_Window* target) {
#ifdef WIBBOS_EMBEDDED_PICTURES
    const EmbeddedPicture* icon = findEmbeddedPicture(128);
    if (!target || !icon || !icon->pixels || (icon->channels != 3 && icon->channels != 4)) return;
    Uint32 format = icon->channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(icon->pixels), icon->width, icon->height,
                                           icon->channels * 8, icon->width * icon->channels, format);
    if (!surface) return;
    SDL_SetWindowIcon(target, surface);
    SDL_FreeSurface(surface);
#else
    (void)target;  // a program built without its pictures keeps the system's icon
#endif
}

bool sdlEnsureVideo() {
    if (videoReady) return true;
    // The close box only asks the game to end the level; the screen saver is
    // held off by the game window alone, while it has the focus.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // An interrupt or a kill ends the program as it would any other.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdlOutliveVanishedWindows();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (onInvisibleDriverUnasked()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_EnableScreenSaver();
    videoReady = true;
    applyCursorVisibility();
    return true;
}

SDL_Window* sdlGameWindow() { return window; }
Uint32 sdlGameWindowId() { return window ? windowId : 0; }

// ---- the window class: here only the crosshair that the window shows ------
bool platRegisterWindowClass() {
    if (!sdlEnsureVideo()) return false;
    if (!crosshair) crosshair = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
    classRegistered = true;
    return true;
}

bool platUnregisterWindowClass() {
    if (!classRegistered || window) return false;  // still in use, as on every system
    if (crosshair) SDL_FreeCursor(crosshair);
    crosshair = nullptr;
    classRegistered = false;
    return true;
}

// ---- display mode -------------------------------------------------------------
bool platChangeDisplayMode(int width, int height, int bitsPerPixel) {
    if (!sdlEnsureVideo()) return false;
    if (!findExactMode(width, height, bitsPerPixel, &fullscreenMode)) return false;
    displayModeChanged = true;
    return true;
}

void platRestoreDisplayMode() {
    if (window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) SDL_SetWindowFullscreen(window, 0);
    displayModeChanged = false;
}

// ---- window and GL context ------------------------------------------------------
bool platCreateWindow(const char* title, int width, int height, bool fullscreen) {
    if (!classRegistered || window) return false;
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, windowDepthBits);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    flags |= fullscreen ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow(title, 0, 0, width, height, flags);
    if (!window) return false;
    windowId = SDL_GetWindowID(window);
    sdlSetProgramIcon(window);
    if (fullscreen && displayModeChanged) SDL_SetWindowDisplayMode(window, &fullscreenMode);
    if (crosshair) SDL_SetCursor(crosshair);
    return true;
}

bool platDestroyWindow() {
    if (!window) return false;
    SDL_DestroyWindow(window);
    window = nullptr;
    windowId = 0;
    surface = WindowSurface{};
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_EnableScreenSaver();
    return true;
}

bool platGetDeviceContext() { return holdDeviceContext(&surface, window != nullptr); }

bool platReleaseDeviceContext() { return releaseDeviceContext(&surface); }

int platChoosePixelFormat(int colourBits, int depthBits) {
    if (surface.deviceContextHeld && !(SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL)) return 0;
    return chooseWindowPixelFormat(surface, colourBits, depthBits);
}

bool platSetPixelFormat(int format) { return setWindowPixelFormat(&surface, format); }

bool platCreateGlContext() {
    if (!readyForGlContext(surface) || glContext) return false;
    glContext = SDL_GL_CreateContext(window);
    return glContext != nullptr;
}

bool platDeleteGlContext() {
    if (!glContext) return false;
    SDL_GL_DeleteContext(glContext);
    glContext = nullptr;
    return true;
}

bool platMakeGlContextCurrent() {
    if (!glContext || !window) return false;
    return SDL_GL_MakeCurrent(window, glContext) == 0;
}

bool platReleaseGlContext() {
    // Releasing what is current never needs the window.
    return SDL_GL_MakeCurrent(window, nullptr) == 0;
}

// -1 is the adaptive interval, where the driver has it: a frame that missed
// its refresh is shown at once rather than a whole refresh late.
bool platSyncSwapsToDisplay() { return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0; }

void platShowWindow() {
    if (!window) return;
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    // Without a window manager nobody hands out the focus; take it.
    SDL_SetWindowInputFocus(window);
    // The focus is the game's once this returns, as after the system's own
    // call, so the keyboard opened next can be acquired at once. The events
    // stay queued for the message pass.
    for (Uint32 start = SDL_GetTicks(); SDL_GetKeyboardFocus() != window && SDL_GetTicks() - start < 250;) {
        SDL_PumpEvents();
        if (SDL_GetKeyboardFocus() != window) SDL_Delay(1);
    }
}

void platSwapBuffers() {
    if (window) SDL_GL_SwapWindow(window);
}

void platShowCursor(bool shown) {
    countCursorShow(&cursor, shown);
    if (!videoReady) sdlEnsureVideo();
    applyCursorVisibility();
}
