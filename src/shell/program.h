// program.h -- the game's entry: one game after another until Exit.
#pragma once

// Called by the backend's process entry (main on SDL, the real WinMain on
// Win32); returns the exit code (always 0).
int gameMain();
