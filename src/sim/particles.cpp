// particles.cpp -- (being written) particle bursts.
#include "sim/particles.h"

void spawnBurst(int, int) {}
void updateParticles() {}
