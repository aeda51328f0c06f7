// sdl_main.cpp -- the process entry on SDL systems: makes sure there is a
// display to play on, then hands over to the game.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>

#include "platform/platform.h"
#include "platform/sdl/sdl_video.h"

namespace {
// The same words as ./play's, which checks before it builds.
constexpr const char* noDisplayLine =
    "wibbos: no display found: start the game in a desktop session (X11 or Wayland),"
    " or over SSH with ssh -X, so that DISPLAY or WAYLAND_DISPLAY names a display\n";
}

int main(int, char**) {
    SDL_SetMainReady();
    // Ctrl-C and kill end the program as on any other system, rather than
    // arriving as a close box that plays on to the report.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without a display the start dialog would wait unseen for ever; say so
    // and end before anything else starts.
    if (!sdlEnsureVideo()) {
        std::fputs(noDisplayLine, stderr);
        SDL_Quit();
        return 1;
    }
    int code = gameMain();
    SDL_Quit();
    return code;
}
