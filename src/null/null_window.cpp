// null_window.cpp -- the game window of the headless programs: there is no
// window to make or destroy. Writes fullscreen, as the real creation does,
// so the switch says the mode asked for.
#include "level/game_state.h"
#include "shell/game_window.h"

// The headless level start makes the terrain mask itself; a window made
// again (F1) keeps it, as the real one does.
bool createGameWindow(const char*, int, int, int, bool fullscreenWanted, TerrainMaskStep) {
    game.fullscreen = fullscreenWanted ? 1 : 0;
    return true;
}

void destroyGameWindow() {}
