// drawing_window.h -- what the programs that draw the frame scenes share on
// every backend: the window they draw in, made by the game's own window
// steps, and the floor frame each scene's frame is timed against.
#pragma once

// The game's window steps, windowed at 640 x 480 with the 16-bit colour and
// depth buffers it asks for, up to a current GL context; the window is not
// shown. False when a step fails (no display, no GL).
bool openDrawingWindow(const char* title);

// The floor frame: what every frame costs at the least (the clear and the
// playfield quad with the map's texture), drawn by hand beside the game's
// frame. The caller presents it as it presents the scene's frame.
void floorFrame();
