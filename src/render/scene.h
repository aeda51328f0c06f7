// scene.h -- one frame of play: playfield, stairs, holes, arrow, Wibbos,
// particles, HUD and panel counts. Clears marks whose 500 ms are over.
#pragma once

bool renderFrame();
void drawParticles();
