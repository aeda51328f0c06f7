// game_window.cpp -- the game window: its creation in steps that each report
// their own failure, with the rendering set-up and the terrain-mask step of
// each new window, and its destruction in reverse order. Writes fullscreen,
// the terrain mask and the pixel format's colour bits of `programState`.
// Built with the render into the window library; the headless programs link
// the null window instead.
#include "shell/game_window.h"

#include "level/game_state.h"
#include "level/level_file.h"
#include "level/terrain_mask.h"
#include "render/render.h"
#include "services/event_log.h"

namespace {
constexpr int depthBits = 16;

// What creation made and destruction still has to undo.
bool windowHeld = false;
bool deviceContextHeld = false;
bool glContextHeld = false;

void creationMessage(const char* text) { platMessageBox(text, "ERROR", PlatButtons::ok, PlatIcon::exclamation); }
void shutdownMessage(const char* text) {
    platMessageBox(text, "SHUTDOWN ERROR", PlatButtons::ok, PlatIcon::information);
}

// The half-made window goes first, so that a fullscreen mode is already
// undone when the player reads why.
bool failCreation(const char* text) {
    destroyGameWindow();
    creationMessage(text);
    return false;
}

// False when the player would rather stop than play in a window.
bool switchToFullscreen(int width, int height, int bits) {
    if (platChangeDisplayMode(width, height, bits)) return true;
    PlatAnswer answer = platMessageBox(
        "The Requested Fullscreen Mode Is Not Supported By\nYour Video Card. Use Windowed Mode Instead?", "Vexo GL",
        PlatButtons::yesNo, PlatIcon::exclamation);
    if (answer == PlatAnswer::yes) {
        game.fullscreen = 0;
        return true;
    }
    platMessageBox("Program Will Now Close.", "ERROR", PlatButtons::ok, PlatIcon::stop);
    return false;
}

// A level's first window reads the mask from the map picture; the window the
// F1 switch makes anew keeps the ground as dug and built so far, and the log
// still shows the step as done, so every set-up leaves the same lines.
bool takeTerrainMaskStep(TerrainMaskStep mask) {
    if (mask == TerrainMaskStep::keepAsPlayed) {
        logAppend("CMap Created successfully");
        return true;
    }
    char picture[64];
    mapPictureName(game.mapNumber, picture, sizeof picture);
    return loadTerrainMask(picture);
}
}  // namespace

// Called at each level's set-up and by the F1 switch. The two early failures
// leave nothing to destroy: the display mode is still the desktop's.
bool createGameWindow(const char* title, int width, int height, int bits, bool fullscreenWanted,
                      TerrainMaskStep mask) {
    game.fullscreen = fullscreenWanted ? 1 : 0;
    if (!platRegisterWindowClass()) {
        creationMessage("Failed To Register The Window Class.");
        return false;
    }
    if (game.fullscreen && !switchToFullscreen(width, height, bits)) return false;

    windowHeld = platCreateWindow(title, width, height, game.fullscreen != 0);
    if (!windowHeld) return failCreation("Window Creation Error.");
    deviceContextHeld = platGetDeviceContext();
    if (!deviceContextHeld) return failCreation("Can't Create A GL Device Context.");
    // The pixel format's colour bits come from the first creation and then stay.
    if (programState.formatColourBits == 0) programState.formatColourBits = bits;
    int format = platChoosePixelFormat(programState.formatColourBits, depthBits);
    if (format == 0) return failCreation("Can't Find A Suitable PixelFormat.");
    if (!platSetPixelFormat(format)) return failCreation("Can't Set The PixelFormat.");
    glContextHeld = platCreateGlContext();
    if (!glContextHeld) return failCreation("Can't Create A GL Rendering Context.");
    if (!platMakeGlContextCurrent()) return failCreation("Can't Activate The GL Rendering Context.");
    // Creatures step every 100 ms: frames beyond the display's own rate are
    // never seen, only paid for. A driver that refuses leaves the game as it
    // was, drawing unpaced.
    platSyncSwapsToDisplay();

    platShowWindow();
    setProjection(width, height);
    // The rendering set-up's lines come first in the log, then the mask's.
    if (!initRendering() || !takeTerrainMaskStep(mask)) return failCreation("Initialization Failed.");
    logAppend("OpenGL Started successfully");
    return true;
}

// Called by the level's teardown, by the F1 switch and by a failed creation.
// A failing step is reported and the later steps still run.
void destroyGameWindow() {
    if (game.fullscreen) {
        platRestoreDisplayMode();
        platShowCursor(true);
    }
    if (glContextHeld) {
        if (!platReleaseGlContext()) shutdownMessage("Release Of DC And RC Failed.");
        if (!platDeleteGlContext()) shutdownMessage("Release Rendering Context Failed.");
        glContextHeld = false;
    }
    if (deviceContextHeld) {
        if (!platReleaseDeviceContext()) shutdownMessage("Release Device Context Failed.");
        deviceContextHeld = false;
    }
    if (windowHeld) {
        if (!platDestroyWindow()) shutdownMessage("Could Not Release hWnd.");
        windowHeld = false;
    }
    if (!platUnregisterWindowClass()) shutdownMessage("Could Not Unregister Class.");
}
