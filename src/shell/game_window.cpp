// game_window.cpp -- (being written) the game window.
#include "shell/game_window.h"

bool createGameWindow(const char*, int, int, int, bool) { return false; }
void destroyGameWindow() {}
void setProjection(int, int) {}
void gameWindowProc(const PlatMessage&) {}
