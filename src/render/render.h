// render.h -- what the rest of the game asks of the drawing: the rendering
// set-up of each new context, the projection, one frame, and the font lists'
// release at the end of a level. The render library implements it with
// OpenGL; the headless programs link the null render in its place.
#pragma once

// Loads the 20 textures, builds the font lists and sets the fixed drawing
// state. Called by the window's creation once the new rendering context is
// current; false at the first texture that cannot be loaded.
bool initRendering();
// Viewport and projection for a client area of width x height (height at
// least 1): one unit per pixel, origin top-left, y downward, and the
// model-view matrix current.
void projectPlayfield(int width, int height);
// Draws one frame of play into the back buffer; presenting it is the main
// loop's. Called on every frame pass while the window is not minimised.
bool renderFrame();
// Deletes the font's display lists; called by the level's teardown while its
// rendering context is still current.
void releaseFontLists();
