// sdl_main.cpp -- the process entry on SDL systems: hands over to the game.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "platform/platform.h"

int main(int, char**) {
    SDL_SetMainReady();
    // Ctrl-C and kill end the program as on any other system, rather than
    // arriving as a close box that plays on to the report.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    int code = gameMain();
    SDL_Quit();
    return code;
}
