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

#include "platform/platform.h"
#include "platform/web/web_backend.h"

namespace {
constexpr int windowDepthBits = 16;

bool classRegistered = false;
bool windowMade = false;
bool deviceContextHeld = false;
int pixelFormatSet = 0;
bool glContextMade = false;
bool displayModeChanged = false;

// Like the system's cursor display count: shown while it is 0 or more.
int cursorShowCount = 0;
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
    deviceContextHeld = false;
    pixelFormatSet = 0;
    return true;
}

bool platGetDeviceContext() {
    if (!windowMade) return false;
    deviceContextHeld = true;
    return true;
}

bool platReleaseDeviceContext() {
    if (!deviceContextHeld) return false;
    deviceContextHeld = false;
    return true;
}

// WebGL gives RGBA with a depth buffer, double-buffered by the browser.
int platChoosePixelFormat(int colourBits, int depthBits) {
    if (!deviceContextHeld) return 0;
    if (colourBits > 32 || depthBits != windowDepthBits) return 0;
    return 1;
}

bool platSetPixelFormat(int format) {
    if (!deviceContextHeld || format != 1 || (pixelFormatSet != 0 && pixelFormatSet != format)) return false;
    pixelFormatSet = format;
    return true;
}

bool platCreateGlContext() {
    if (!deviceContextHeld || pixelFormatSet == 0 || glContextMade) return false;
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

void platShowCursor(bool shown) {
    cursorShowCount += shown ? 1 : -1;
    webSetCursorShown(cursorShowCount >= 0 ? 1 : 0);
}
