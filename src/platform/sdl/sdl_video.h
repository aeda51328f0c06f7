// sdl_video.h -- what the SDL window, message and keyboard services share:
// the video subsystem, brought up on first use, and the one game window.
#pragma once

#include <SDL.h>

// Initialises SDL's video subsystem the first time any window, cursor or
// keyboard service needs it; false when there is no display to talk to,
// which includes SDL's invisible drivers unless SDL_VIDEODRIVER asks for one.
bool sdlEnsureVideo();

// The game window while it exists, else null. Its id tells the window's own
// events from those of a dialog or of a window already destroyed.
SDL_Window* sdlGameWindow();
Uint32 sdlGameWindowId();

// Gives a window the program's icon 128, as the game window and the dialogs
// show it; nothing when the program carries no pictures.
void sdlSetProgramIcon(SDL_Window* window);

// Lets the program outlive an X request about a window that is already gone;
// called before SDL's video starts, so SDL's own handler passes such errors on
// to it. Nothing on a display that is not X11.
void sdlOutliveVanishedWindows();
