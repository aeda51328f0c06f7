// scene.h -- one frame of play: playfield, stairs, holes, arrow, Wibbos,
// particles, HUD and panel counts. Clears marks whose 500 ms are over.
#pragma once

struct Wibbo;

bool renderFrame();
// The marker's time-out, read from the clock: true once the mark has shown
// for 500 ms. The frame (and the headless runner in its place) clears it.
bool markerTimedOut(const Wibbo& wibbo);
void drawParticles();
