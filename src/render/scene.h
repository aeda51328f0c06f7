// scene.h -- one frame of play: playfield, stairs, holes, arrow, Wibbos,
// particles, HUD and panel counts. Clears marks whose 500 ms are over.
#pragma once

struct Wibbo;

bool renderFrame();
// The marker's time-out, read from the clock: true once the mark has shown
// for 500 ms. The frame clears it.
bool markerTimedOut(const Wibbo& wibbo);
// The frame's marker clearing alone, for every Wibbo a frame would draw; the
// headless runner calls it where its frames would be drawn.
void clearTimedOutMarkers();
void drawParticles();
