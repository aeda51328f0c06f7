// sdl_main.cpp -- the process entry on SDL systems: hands over to the game.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "shell/program.h"

int main(int, char**) {
    SDL_SetMainReady();
    int code = WinMain();
    SDL_Quit();
    return code;
}
