// frame_scenes.cpp -- the largest, the typical and the post-nuke game state
// for the frame benchmarks and the rendering probes. Writes the game state
// and sets the virtual clock.
#include "frame_scenes.h"

#include <cstdlib>
#include <cstring>

#include "level/game_state.h"
#include "level/terrain_mask.h"
#include "services/game_clock.h"
#include "sim/particles.h"
#include "sim/wibbo_update.h"

namespace {
// A fresh state of map 1 with n Wibbos, all zero; no sound, so the passes
// that make the post-nuke scene run game code only.
void freshState(int wibbos) {
    clearScene();
    game = GameState{};
    game.mapNumber = 1;
    game.soundEnabled = 0;
    game.wibboTotal = wibbos;
    game.wibbos = new Wibbo[wibbos]();
    game.timeLeft = 250;
    game.arrowX = 70;
    game.arrowY = 300;
    game.arrowHalfSize = 15;
    for (int k = 0; k < skillCount; ++k) game.skillStock[k] = 10 + k;
    game.selectedSkill = skillCount / 2;
}
}  // namespace

void clearScene() {
    delete[] game.wibbos;
    game.wibbos = nullptr;
    game.wibboTotal = 0;
}

void fillLargestScene() {
    freshState(100);
    for (int i = 0; i < maxStairs; ++i) appendStair(1, 100 + i % 400, 150 + i / 4);
    for (int i = 0; i < maxHoles; ++i) appendHole(20 + i, 300, 30 + i, 320);
    for (int i = 0; i < 100; ++i) {
        Wibbo& w = game.wibbos[i];
        w.active = 1;
        w.x = 40 + 5 * i;
        w.y = 380;
        w.direction = i % 2 ? facingLeft : facingRight;
        w.job = i % 6 == 4 ? jobWalker : i % 6;
        w.animFrame = i % 2;
        w.floating = i % 7 == 3;
        w.climbing = i % 11 == 5;
        w.marked = 1;
        w.markTime = 1e9f;  // the markers stay for every frame
        w.bombArmed = 1;
        w.fuseStart = 0;
    }
    for (ParticleEmitter& emitter : game.particleEmitters) {
        emitter.active = 1;
        for (int k = 0; k < particlesPerEmitter; ++k)
            emitter.particles[k] = Particle{1, 1.0f, 0.5f, 0.2f, 10.0f * k, 8.0f * k, 0, 0};
    }
    game.wibbosOut = 100;
    game.showInfo = 1;
    game.fpsValue = 60;
    useVirtualClock(2500);
}

void fillTypicalScene() {
    freshState(100);
    for (int i = 0; i < 20; ++i) appendStair(1, 200 + 4 * i, 330 - 2 * i);
    for (int i = 0; i < 20; ++i) appendHole(60 + 25 * i, 340, 76 + 25 * i, 356);
    for (int i = 0; i < 100; ++i) {
        Wibbo& w = game.wibbos[i];
        w.active = 1;
        w.x = 20 + (i * 37) % 600;
        w.y = 300 + 40 * (i % 3);
        w.direction = i % 2 ? facingLeft : facingRight;
        w.animFrame = (i / 2) % 2;
    }
    game.releasedCount = 100;
    game.wibbosOut = 100;
    useVirtualClock(200000);
}

void fillPostNukeScene() {
    freshState(100);
    for (int x = 0; x < fieldWidth; ++x)
        std::memset(&game.terrainMask[cellIndex(x, 300)], 1, static_cast<size_t>(fieldHeight - 300));
    // Walls at both ends keep every Wibbo on the map until its fuse ends.
    for (int x = 0; x < 10; ++x) {
        std::memset(&game.terrainMask[cellIndex(x, 200)], 1, 100);
        std::memset(&game.terrainMask[cellIndex(fieldWidth - 1 - x, 200)], 1, 100);
    }
    for (int i = 0; i < 100; ++i) {
        Wibbo& w = game.wibbos[i];
        w.active = 1;
        w.x = 20 + 6 * i;
        w.y = 299;
        w.direction = i % 2 ? facingLeft : facingRight;
        w.bombArmed = 1;  // the nuke lit every fuse at 0 ms
    }
    game.releasedCount = 100;
    game.wibbosOut = 100;
    game.endDeadline = 5000;
    std::srand(1);
    // The main loop's passes at 100 frames a second: the blasts come at
    // 5000 ms, and the scene is the one a second later.
    for (int ms = 10; ms <= 6000; ms += 10) {
        useVirtualClock(ms);
        updateWibbos();
        updateParticles();
    }
}
