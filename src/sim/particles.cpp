// particles.cpp -- bursts of 50 coloured particles from a Wibbo's feet, and
// their flight. Writes game.particleEmitters only; takes random numbers
// from the C library's generator, which the outer loop seeds per game.
#include "sim/particles.h"

#include <cstdlib>

#include "level/game_state.h"

namespace {
constexpr double gravity = 0.006;
constexpr double drag = 0.99;
// A particle dies past the right edge at 650, and also below row 490 or left
// of column -10, so that emitters free up again during a level.
constexpr float rightLimit = 650, bottomLimit = 490, leftLimit = -10;

struct Colour {
    float red, green, blue;
};

// By k = 1..10: 30 % deep blue, 20 % yellow, 40 % light blue, 10 % violet.
Colour colourClass(int k) {
    if (k <= 3) return {0.05f, 0.2f, 0.7f};
    if (k <= 5) return {0.6f, 0.7f, 0.02f};
    if (k <= 9) return {0.04f, 0.55f, 1.0f};
    return {0.6f, 0.1f, 1.0f};
}

// (r mod n + 1) tenths of a pixel less 2: -1.9 .. +2.0 across, -1.9 .. +1.0
// up and down.
float startVelocity(int r, int n) { return static_cast<float>((r % n + 1) / 10.0 - 2.0); }
}  // namespace

// Called by the walker's step when a Wibbo dies from a fall and by the bomb
// when one explodes. With all 30 emitters busy the burst is not shown.
void spawnBurst(int x, int y) {
    for (ParticleEmitter& emitter : game.particleEmitters) {
        if (emitter.active) continue;
        emitter.active = 1;
        for (Particle& particle : emitter.particles) {
            int r1 = std::rand();
            int r2 = std::rand();
            int r3 = std::rand();
            particle.active = 1;
            particle.x = static_cast<float>(x);
            particle.y = static_cast<float>(y);
            particle.vx = startVelocity(r1, 40);
            particle.vy = startVelocity(r2, 30);
            Colour colour = colourClass(r3 % 10 + 1);
            particle.red = colour.red;
            particle.green = colour.green;
            particle.blue = colour.blue;
        }
        return;
    }
}

// Called by the main loop once per frame pass. An emitter is retired by the
// first update that finds none of its particles alive.
void updateParticles() {
    for (ParticleEmitter& emitter : game.particleEmitters) {
        if (!emitter.active) continue;
        bool anyLive = false;
        for (Particle& particle : emitter.particles) {
            if (!particle.active) continue;
            particle.x += particle.vx;
            particle.y += particle.vy;
            particle.vy = static_cast<float>(particle.vy + gravity);
            particle.vx = static_cast<float>(particle.vx * drag);
            if (particle.x >= rightLimit || particle.y >= bottomLimit || particle.x < leftLimit)
                particle.active = 0;
            anyLive = true;  // also when it died just now
        }
        if (!anyLive) emitter.active = 0;
    }
}
