// win32_main.cpp -- the process entry on Windows: hands over to the game.
#include "platform/platform.h"
#include "platform/win32/win32_shared.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return gameMain(); }
