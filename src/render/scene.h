// scene.h -- one frame of play: playfield, stairs, holes, arrow, Wibbos,
// particles, HUD and panel counts, drawn from the game state alone.
#pragma once

bool renderFrame();
void drawParticles();
