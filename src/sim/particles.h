// particles.h -- bursts of 50 coloured particles from a Wibbo's feet, kept in
// game.particleEmitters.
#pragma once

// Called by the walker's step when a Wibbo dies from a fall and by the bomb
// when one explodes; fills the first free emitter, or shows nothing when all
// 30 are busy.
void spawnBurst(int x, int y);
// Called by the main loop once per frame pass: moves every live particle.
void updateParticles();
