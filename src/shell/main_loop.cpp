// main_loop.cpp -- the level's main loop: each pass hands one window message
// to the window's handling or is a frame pass (draw and present, simulate,
// poll the keyboard, act on F1 and I). Writes levelState.levelDone, the keyboard state
// and the two key latches of `levelState`, frameCount, fullscreen (F1) and
// showInfo (I).
#include "shell/main_loop.h"

#include "level/game_state.h"
#include "platform/platform.h"
#include "render/render.h"
#include "services/keyboard.h"
#include "shell/game_window.h"
#include "shell/level_play.h"
#include "ui/in_game_commands.h"

namespace {
bool keyDown(int key) { return (levelState.keyboardState[key] & 0x80) != 0; }

// Escape is seen on the pass after the poll that found it down. A minimised
// window draws nothing, but the frame is still presented and counted; only a
// drawn frame ends the markers it has shown long enough.
void drawAndPresent() {
    bool drawingFailed = false;
    if (game.windowActive) {
        drawingFailed = !renderFrame();
        expireMarkers();
    }
    if (drawingFailed || keyDown(keyEscape)) {
        levelState.levelDone = true;
        return;
    }
    platSwapBuffers();
    ++programState.frameCount;
}

void pollAndReact() {
    switch (pollKeyboard(levelState.keyboardState)) {
    case PlatKeyResult::ok:
        break;
    case PlatKeyResult::inputLost:
        reacquireKeyboard();
        break;
    case PlatKeyResult::notAcquired:
        // Binds the device to the window now in use, also after F1.
        openKeyboard();
        break;
    case PlatKeyResult::failed:
        platMessageBox("Unknown DirectInput Error!\nQuitting Programme...", "ERROR", PlatButtons::ok,
                       PlatIcon::error);
        levelState.levelDone = true;
        break;
    }
}

// F1 swaps fullscreen and windowed play; the level goes on in the new window
// with the terrain as it has been dug and built. False when the new window
// could not be made: the program then ends at once.
bool toggleKeys() {
    if (keyDown(keyF1)) {
        if (!levelState.f1Latch) {
            levelState.f1Latch = true;
            destroyGameWindow();
            game.fullscreen = game.fullscreen ? 0 : 1;
            // The new window keeps the ground as dug and built so far.
            if (!createGameWindow(windowTitle, fieldWidth, fieldHeight, 16, game.fullscreen != 0,
                                  TerrainMaskStep::keepAsPlayed))
                return false;
        }
    } else {
        levelState.f1Latch = false;
    }
    if (keyDown(keyI)) {
        if (!levelState.infoLatch) {
            levelState.infoLatch = true;
            game.showInfo = game.showInfo ? 0 : 1;
        }
    } else {
        levelState.infoLatch = false;
    }
    return true;
}

bool framePass() {
    drawAndPresent();
    simulateFramePass();
    pollAndReact();
    return toggleKeys();
}
}  // namespace

// Called by runMainLoop, and by the headless driver (the runner, the sweep,
// the level benchmark) for each frame pass and each message it sends.
bool mainLoopPass() {
    PlatMessage message;
    if (platNextMessage(&message)) {
        if (message.kind == PlatMessageKind::quit)
            levelState.levelDone = true;
        else
            gameWindowProc(message);
        return true;
    }
    return framePass();
}

// Called by the outer loop once the level is set up; returns when the level
// is done (true) or when the program must end at once (false).
bool runMainLoop() {
    while (!levelState.levelDone) {
        if (!mainLoopPass()) return false;
    }
    return true;
}
