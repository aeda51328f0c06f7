// game_window.cpp -- the game window: its creation in steps that each report
// their own failure, its destruction in reverse order, the projection and
// the window's messages. Writes fullscreen, windowActive, clickX/clickY and
// (through the right button) selectedSkill.
#include "shell/game_window.h"

#include <GL/gl.h>

#include "level/game_state.h"
#include "render/textures.h"
#include "services/event_log.h"
#include "ui/in_game_commands.h"

namespace {
constexpr int depthBits = 16;

// What creation made and destruction still has to undo.
bool windowHeld = false;
bool deviceContextHeld = false;
bool glContextHeld = false;
// The pixel format's colour bits come from the first creation and then stay.
int formatColourBits = 0;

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
    if (formatColourBits == 0) formatColourBits = bits;
    int format = platChoosePixelFormat(formatColourBits, depthBits);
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
    if (!initRendering(mask)) return failCreation("Initialization Failed.");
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

// Called by creation once the context is current and on every new client
// size. A bigger client area shows the playfield unscaled in its top-left.
void setProjection(int width, int height) {
    if (height == 0) height = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, width, height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Called by the main loop's message pass for every message but the quit.
void gameWindowProc(const PlatMessage& message) {
    switch (message.kind) {
    case PlatMessageKind::activate:
        // Only minimising stops the drawing; losing the focus does not.
        game.windowActive = message.minimised ? 0 : 1;
        return;
    case PlatMessageKind::screenSaver:
        return;  // swallowed: no screen saver while the game has the focus
    case PlatMessageKind::close:
        platPostQuit();
        return;
    case PlatMessageKind::size:
        setProjection(message.width, message.height);
        return;
    case PlatMessageKind::leftButton:
        clickX = static_cast<int>(message.x);
        clickY = static_cast<int>(message.y);
        handleLeftClick();
        break;
    case PlatMessageKind::rightButton:
        selectNextSkill();
        break;
    default:
        break;
    }
    platDefaultMessage(message);
}
