// scene.cpp -- (being written) the frame.
#include "render/scene.h"

bool renderFrame() { return true; }
void drawParticles() {}
