// null_render.cpp -- the drawing of the headless programs (the level runner,
// the sweep, the play benchmarks): every operation of render.h, drawing
// nothing and needing no GL, so that those programs link no GL library.
#include "render/render.h"

// A headless level has no rendering context to set up.
bool initRendering() { return true; }

void projectPlayfield(int, int) {}

// A frame that shows nothing still counts as drawn, as it would in a window.
bool renderFrame() { return true; }

void releaseFontLists() {}
