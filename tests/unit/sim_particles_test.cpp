// sim_particles_test.cpp -- bursts: the emitter they take, their start
// values from the C library's generator, their flight and their end.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "sim/particles.h"
#include "test_support.h"

namespace {
// Calls spawnBurst and updateParticles on the global `game` and reads the results straight out of
// its particleEmitters. The burst tests seed the C generator, note the numbers it gives, seed it
// again and check that the burst used the same ones. The flight tests place one particle through
// lone() and step it with updateParticles. Because `game` is shared, it is reset before and after
// each test.
class Particles : public ::testing::Test {
protected:
    void SetUp() override { resetGameAndFake(); }
    void TearDown() override { resetGameAndFake(); }

    // Emitter 0 holding one live particle (the others dead).
    static Particle& lone(float x, float y, float vx, float vy) {
        ParticleEmitter& emitter = game.particleEmitters[0];
        emitter.active = 1;
        // With the others dead, the emitter's retirement hangs on this one particle.
        for (Particle& particle : emitter.particles) particle.active = 0;
        Particle& particle = emitter.particles[0];
        // The order is active flag, three colour values, position, velocity.
        particle = Particle{1, 0, 0, 0, x, y, vx, vy};
        return particle;
    }
};

TEST_F(Particles, BurstTakesTheFirstFreeEmitterAndDrawsThreeNumbersPerParticle) {
    // With 0 and 2 busy, the burst must fill the gap at 1 and not take 3, which is free too.
    game.particleEmitters[0].active = 1;
    game.particleEmitters[2].active = 1;
    std::srand(1234);
    // Three draws per particle; the checks below read up to draws[3 * particlesPerEmitter - 1], so
    // the sizes must agree.
    int draws[150];
    for (int& draw : draws) draw = std::rand();
    int following = std::rand();

    std::srand(1234);
    spawnBurst(321, 123);
    EXPECT_EQ(std::rand(), following) << "exactly 150 numbers drawn";
    EXPECT_EQ(game.particleEmitters[1].active, 1);
    EXPECT_EQ(game.particleEmitters[3].active, 0);

    struct Colour {
        float red, green, blue;
    };
    // The third draw modulo 10 picks the entry, so repeats act as weights: 3, 2, 4 and 1 in ten.
    const Colour classes[] = {{0.05f, 0.2f, 0.7f}, {0.05f, 0.2f, 0.7f}, {0.05f, 0.2f, 0.7f}, {0.6f, 0.7f, 0.02f},
                              {0.6f, 0.7f, 0.02f}, {0.04f, 0.55f, 1.0f}, {0.04f, 0.55f, 1.0f}, {0.04f, 0.55f, 1.0f},
                              {0.04f, 0.55f, 1.0f}, {0.6f, 0.1f, 1.0f}};
    for (int i = 0; i < particlesPerEmitter; ++i) {
        const Particle& particle = game.particleEmitters[1].particles[i];
        EXPECT_EQ(particle.active, 1);
        EXPECT_FLOAT_EQ(particle.x, 321);
        EXPECT_FLOAT_EQ(particle.y, 123);
        // Gives -1.9 to 2.0: a draw of 59 leaves 19, and 19 + 1 - 20 is 0.
        EXPECT_FLOAT_EQ(particle.vx, (draws[3 * i] % 40 + 1 - 20) / 10.0f) << i;
        // Gives -1.9 to 1.0; rows grow downwards, so negative values rise.
        EXPECT_FLOAT_EQ(particle.vy, (draws[3 * i + 1] % 30 + 1 - 20) / 10.0f) << i;
        const Colour& colour = classes[draws[3 * i + 2] % 10];
        EXPECT_FLOAT_EQ(particle.red, colour.red);
        EXPECT_FLOAT_EQ(particle.green, colour.green);
        EXPECT_FLOAT_EQ(particle.blue, colour.blue);
    }
}

TEST_F(Particles, VelocitiesCoverTheirWholeRangeInTenths) {
    std::srand(99);
    for (int burst = 0; burst < emitterCount; ++burst) spawnBurst(100, 100);
    // These start outside both ranges, so the first particle replaces them.
    float lowX = 9, highX = -9, lowY = 9, highY = -9;
    for (const ParticleEmitter& emitter : game.particleEmitters)
        for (const Particle& particle : emitter.particles) {
            lowX = std::min(lowX, particle.vx);
            highX = std::max(highX, particle.vx);
            lowY = std::min(lowY, particle.vy);
            highY = std::max(highY, particle.vy);
            // Tenths have no exact float form, hence the tolerance.
            EXPECT_NEAR(particle.vx * 10, std::round(particle.vx * 10), 1e-4);
        }
    EXPECT_FLOAT_EQ(lowX, -1.9f);
    EXPECT_FLOAT_EQ(highX, 2.0f);
    EXPECT_FLOAT_EQ(lowY, -1.9f);
    EXPECT_FLOAT_EQ(highY, 1.0f);
}

TEST_F(Particles, WithAllThirtyEmittersBusyABurstChangesNothing) {
    std::srand(5);
    // These bursts start at x 0 to 290 and y 50, so one overwritten by the burst at (300, 300)
    // would show.
    for (int burst = 0; burst < emitterCount; ++burst) spawnBurst(10 * burst, 50);
    for (const ParticleEmitter& emitter : game.particleEmitters) EXPECT_EQ(emitter.active, 1);
    auto before = std::make_unique<GameState>(game);
    std::srand(77);
    int next = std::rand();
    std::srand(77);
    spawnBurst(300, 300);
    EXPECT_EQ(std::memcmp(before->particleEmitters, game.particleEmitters, sizeof game.particleEmitters), 0);
    EXPECT_EQ(std::rand(), next) << "nothing drawn";
}

TEST_F(Particles, RewritesEveryParticleOfTheEmitterItTakes) {
    ParticleEmitter& emitter = game.particleEmitters[0];
    // No burst gives such values, so a field left over from before fails the checks below.
    for (Particle& particle : emitter.particles) particle = Particle{0, 9, 9, 9, -500, -500, 7, 7};
    spawnBurst(40, 60);
    for (const Particle& particle : emitter.particles) {
        EXPECT_EQ(particle.active, 1);
        EXPECT_FLOAT_EQ(particle.x, 40);
        EXPECT_LE(particle.red, 1.0f);
        EXPECT_LE(particle.vx, 2.0f);
    }
}

TEST_F(Particles, FirstUpdateMovesByTheStartVelocitiesAndTheSecondByTheChangedOnes) {
    // The position moves first, then vx is multiplied by 0.99 and vy grows by 0.006.
    Particle& particle = lone(600, 300, 0.3f, -1.0f);
    updateParticles();
    EXPECT_FLOAT_EQ(particle.x, 600.3f);
    EXPECT_FLOAT_EQ(particle.y, 299.0f);
    EXPECT_FLOAT_EQ(particle.vx, 0.297f);
    EXPECT_FLOAT_EQ(particle.vy, -0.994f);
    updateParticles();
    EXPECT_FLOAT_EQ(particle.x, 600.597f);
    EXPECT_FLOAT_EQ(particle.y, 298.006f);
    EXPECT_FLOAT_EQ(particle.vx, 0.297f * 0.99f);
    EXPECT_FLOAT_EQ(particle.vy, -0.988f);
}

TEST_F(Particles, DiesOnReachingSixFiftyAndTheEmitterRetiresOneUpdateLater) {
    // After n updates x is 600 + 200 * (1 - 0.99^n): about 649.06 at 28 and 650.57 at 29.
    Particle& particle = lone(600, 300, 2.0f, 0);
    for (int update = 1; update <= 28; ++update) updateParticles();
    EXPECT_EQ(particle.active, 1);
    EXPECT_LT(particle.x, 650);
    updateParticles();  // the 29th
    EXPECT_EQ(particle.active, 0);
    EXPECT_GE(particle.x, 650);
    EXPECT_EQ(game.particleEmitters[0].active, 1);
    updateParticles();
    EXPECT_EQ(game.particleEmitters[0].active, 0);
}

TEST_F(Particles, ASlowParticleCreepsTowardsSixThirtyAndLivesOn) {
    // The steps shrink by 0.99, so x can gain at most 0.3 / 0.01 = 30; after 400 updates it is
    // near 629.5.
    Particle& particle = lone(600, 300, 0.3f, -1.9f);  // stays above row 490
    for (int update = 0; update < 400; ++update) updateParticles();
    EXPECT_EQ(particle.active, 1);
    EXPECT_GT(particle.x, 625);
    EXPECT_LT(particle.x, 630);
}

// Below row 490 and left of column -10 a particle dies too, so emitters free
// up again during a level.
struct EdgeCase {
    float x, y, vx, vy;
    bool dies;
};
class ParticleEdges : public Particles, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ParticleEdges, DiesAtTheEdgesOfItsRoom) {
    const EdgeCase& c = GetParam();
    Particle& particle = lone(c.x, c.y, c.vx, c.vy);
    updateParticles();
    EXPECT_EQ(particle.active, c.dies ? 0 : 1);
    updateParticles();
    // A survivor of the first update may die in this one (489.75 + 0.256 passes 490), yet its
    // emitter stays active until the update after.
    EXPECT_EQ(game.particleEmitters[0].active, c.dies ? 0 : 1);
}
// The sums land exactly on the limits: 490 and 650 kill, -10 does not.
INSTANTIATE_TEST_SUITE_P(Edges, ParticleEdges,
                         ::testing::Values(EdgeCase{100, 489.5f, 0, 0.5f, true}, EdgeCase{100, 489.5f, 0, 0.25f, false},
                                           EdgeCase{-9.5f, 100, -0.75f, 0, true},
                                           EdgeCase{-9.5f, 100, -0.5f, 0, false},
                                           EdgeCase{649.5f, 100, 0.5f, 0, true},
                                           EdgeCase{649.5f, 100, 0.25f, 0, false},
                                           EdgeCase{100, -500, 0, -1, false}));

TEST_F(Particles, FreeEmittersAndDeadParticlesAreLeftAlone) {
    ParticleEmitter& freeEmitter = game.particleEmitters[3];
    // The particle is live but its emitter is not, so the emitter's flag must be tested first.
    freeEmitter.particles[0] = Particle{1, 0, 0, 0, 100, 100, 1, 1};
    Particle& dead = lone(200, 200, 1, 1);
    dead.active = 0;
    // Set after lone(), which clears the other flags; its move to 11 proves that emitter 0 was
    // processed while the dead particle stayed put.
    game.particleEmitters[0].particles[1] = Particle{1, 0, 0, 0, 10, 10, 1, 0};
    updateParticles();
    EXPECT_FLOAT_EQ(freeEmitter.particles[0].x, 100);
    EXPECT_FLOAT_EQ(dead.x, 200);
    EXPECT_FLOAT_EQ(game.particleEmitters[0].particles[1].x, 11);
}
}  // namespace
