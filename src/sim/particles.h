// particles.h -- bursts of 50 coloured particles from a Wibbo's feet.
#pragma once

void spawnBurst(int x, int y);
void updateParticles();
