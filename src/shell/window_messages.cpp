// window_messages.cpp -- the game window's messages, as the main loop's
// message pass hands them over, and the projection of each client size.
// Writes windowActive, the click of `levelState` and (through the right
// button) selectedSkill.
#include "level/game_state.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/game_window.h"
#include "ui/in_game_commands.h"

// Called by creation once the context is current and on every new client
// size. A bigger client area shows the playfield unscaled in its top-left.
void setProjection(int width, int height) {
    if (height == 0) height = 1;
    projectPlayfield(width, height);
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
        levelState.clickX = static_cast<int>(message.x);
        levelState.clickY = static_cast<int>(message.y);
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
