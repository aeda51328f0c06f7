// web_window.cpp -- the game window in the page: the game canvas with its
// WebGL context, presenting on the browser's frames, the cursor, and the
// display mode as the browser's fullscreen. Each step stands alone and can
// fail on its own, as on the other systems.
//
// The window is a canvas element made in the page's screen and removed
// again, so each window has a context of its own. The display mode: asking
// for it puts the screen in fullscreen, which the browser grants only soon
// after the player's click or key (Start, F1) and may refuse; the game then
// asks its question about windowed play, as when a display refuses a mode.
// The canvas keeps its 640 x 480 pixels and is shown scaled to fit the screen.
#include <emscripten/emscripten.h>

#include "platform/common/window_steps.h"
#include "platform/platform.h"
#include "platform/web/web_backend.h"

namespace {
bool classRegistered = false;
bool windowMade = false;
WindowSurface surface;
bool glContextMade = false;
bool displayModeChanged = false;
CursorCount cursor;
}  // namespace

EM_JS(int, webCreateCanvas, (const char* title, int width, int height),
      { return wibbosPage.createWindow(UTF8ToString(title), width, height) ? 1 : 0; });
EM_JS(int, webDestroyCanvas, (), { return wibbosPage.destroyWindow() ? 1 : 0; });
EM_JS(void, webShowCanvas, (), { wibbosPage.showWindow(); });
EM_JS(void, webSetCursorShown, (int shown), { wibbosPage.setCursorShown(shown != 0); });
EM_ASYNC_JS(int, webRequestFullscreen, (), { return (await wibbosPage.requestFullscreen()) ? 1 : 0; });
EM_JS(void, webExitFullscreen, (), { wibbosPage.exitFullscreen(); });

// ---- the window class: nothing to register in a page but the crosshair ------
bool platRegisterWindowClass() {
    classRegistered = true;
    return true;
}

bool platUnregisterWindowClass() {
    if (!classRegistered || windowMade) return false;  // still in use, as on every system
    classRegistered = false;
    return true;
}

// ---- display mode ----------------------------------------------------------------
bool platChangeDisplayMode(int, int, int) {
    displayModeChanged = webRequestFullscreen() != 0;
    return displayModeChanged;
}

void platRestoreDisplayMode() {
    webExitFullscreen();
    displayModeChanged = false;
}

// ---- window and GL context ----------------------------------------------------------
bool platCreateWindow(const char* title, int width, int height, bool) {
    if (!classRegistered || windowMade) return false;
    windowMade = webCreateCanvas(title, width, height) != 0;
    return windowMade;
}

bool platDestroyWindow() {
    if (!windowMade) return false;
    if (glContextMade) platDeleteGlContext();
    webDestroyCanvas();
    windowMade = false;
    surface = WindowSurface{};
    return true;
}

bool platGetDeviceContext() { return holdDeviceContext(&surface, windowMade); }

bool platReleaseDeviceContext() { return releaseDeviceContext(&surface); }

// WebGL gives RGBA with a depth buffer, double-buffered by the browser.
int platChoosePixelFormat(int colourBits, int depthBits) {
    return chooseWindowPixelFormat(surface, colourBits, depthBits);
}

bool platSetPixelFormat(int format) { return setWindowPixelFormat(&surface, format); }

bool platCreateGlContext() {
    if (!readyForGlContext(surface) || glContextMade) return false;
    glContextMade = webGlCreateContext();
    return glContextMade;
}

bool platDeleteGlContext() {
    if (!glContextMade) return false;
    webGlDeleteContext();
    glContextMade = false;
    return true;
}

bool platMakeGlContextCurrent() {
    if (!glContextMade || !windowMade) return false;
    return webGlMakeCurrent();
}

bool platReleaseGlContext() {
    webGlReleaseCurrent();
    return true;
}

void platShowWindow() {
    if (windowMade) webShowCanvas();
}

// Paced already: the browser draws once per display refresh (below).
bool platSyncSwapsToDisplay() { return true; }

// The browser shows what was drawn when the program gives it its turn; the
// next frame is drawn when the browser is ready for it, once per display
// refresh, and never while the page is hidden.
void platSwapBuffers() { webWaitForFrame(); }

void platShowCursor(bool shown) { webSetCursorShown(countCursorShow(&cursor, shown) ? 1 : 0); }
