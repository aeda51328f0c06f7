// scene.h -- one frame of play: playfield, stairs, holes, arrow, Wibbos,
// particles, HUD and panel counts, drawn from the game state alone.
#pragma once

#include "render/render.h"

// The live particles as points; part of renderFrame.
void drawParticles();
