// update_bench.cpp -- cost of the update pass (walker steps between walls,
// diggers and tunnelers at work, a nuke's explosions) for 10 to 10000
// Wibbos, and of one particle update with all 30 emitters live. The
// "allocs" counter counts heap allocations made inside the measured calls;
// it must read 0.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "alloc_counter.h"

#include "level/game_state.h"
#include "level/terrain_mask.h"
#include "platform/fake/fake_platform.h"
#include "services/game_clock.h"
#include "sim/particles.h"
#include "sim/wibbo_update.h"

namespace {
// A game of n Wibbos with no sound, so the pass runs game code only (the
// fake backend's call log would allocate).
void startGame(int n) {
    delete[] game.wibbos;
    game = GameState{};
    game.soundEnabled = 0;
    fake.recordCalls = false;
    game.wibbos = new Wibbo[n]{};
    game.wibboTotal = n;
}

void solidRows(int top, int bottom) {
    for (int x = 0; x < fieldWidth; ++x)
        std::memset(&game.terrainMask[cellIndex(x, top)], 1, static_cast<std::size_t>(bottom - top + 1));
}

// One measured pass; counts what it allocates.
void measuredPass(double now, std::size_t& allocs) {
    useVirtualClock(now);
    std::size_t before = heapAllocations;
    updateWibbos();
    allocs += heapAllocations - before;
}

void reportAllocs(benchmark::State& state, std::size_t allocs) {
    state.counters["allocs"] = static_cast<double>(allocs);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The virtual clock is wound back before it reaches this: the game keeps
// its time stamps in 32-bit floats, which above 2^24 ms can no longer tell
// one millisecond from the next, and a step would then fall due late.
constexpr double clockWindBack = 1 << 20;

// Walkers pace on flat ground between two walls four columns wide and 100
// rows high, too wide to step over (a walker looks two columns ahead) and
// too high to climb, so that they turn at the walls and stay on the map.
// Every pass is 100 ms on, so every walker is due. Only the passes are
// timed; the steps are counted after each pass (a Wibbo that stepped holds
// the pass's time as its last step), and the time per step and the steps
// per second come from the steps really made. steps_per_pass reads the
// number of Wibbos when none missed a step.
void walkerStepsBetweenWalls(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    startGame(n);
    solidRows(300, fieldHeight - 1);
    for (int x : {16, 17, 18, 19, 620, 621, 622, 623})
        for (int y = 200; y < 300; ++y) setCell(x, y, 1);
    for (int i = 0; i < n; ++i) {
        Wibbo& wibbo = game.wibbos[i];
        wibbo = Wibbo{};
        wibbo.active = 1;
        wibbo.x = 30 + (i * 7) % 580;
        wibbo.y = 299;
        wibbo.direction = i % 2 ? facingLeft : facingRight;
    }
    game.wibbosOut = n;
    double now = 0, seconds = 0, steps = 0, passes = 0;
    std::size_t allocs = 0;
    for (auto _ : state) {
        now += 100;
        if (now >= clockWindBack) {
            for (int i = 0; i < n; ++i) game.wibbos[i].lastStep -= static_cast<float>(now - 100);
            now = 100;
        }
        useVirtualClock(now);
        std::size_t before = heapAllocations;
        auto start = std::chrono::steady_clock::now();
        updateWibbos();
        double passSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocs += heapAllocations - before;
        state.SetIterationTime(passSeconds);
        seconds += passSeconds;
        passes += 1;
        float stamp = static_cast<float>(now);
        for (int i = 0; i < n; ++i) steps += game.wibbos[i].active && game.wibbos[i].lastStep == stamp;
    }
    state.counters["allocs"] = static_cast<double>(allocs);
    state.counters["steps_per_pass"] = passes > 0 ? steps / passes : 0;
    state.counters["steps_per_second"] = seconds > 0 ? steps / seconds : 0;
    state.counters["ns_per_step"] = steps > 0 ? 1e9 * seconds / steps : 0;
}

// A fresh Wibbo facing right at its own place of a grid over the field.
Wibbo& spreadOverTheField(int i) {
    Wibbo& wibbo = game.wibbos[i];
    wibbo = Wibbo{};
    wibbo.active = 1;
    wibbo.x = 20 + (i * 13) % 600;
    wibbo.y = 20 + (i * 29) % 440;
    wibbo.direction = facingRight;
    return wibbo;
}

// Half diggers, half tunnelers, spread over a field that is solid again
// before every pass, so that every one of them digs in every pass.
void diggersAndTunnelersAtWork(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    startGame(n);
    double now = 0;
    std::size_t allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (now >= clockWindBack) now = 0;  // every stamp is set afresh below
        std::memset(game.terrainMask, 1, sizeof game.terrainMask);
        game.holeCount = 0;
        for (int i = 0; i < n; ++i) {
            Wibbo& wibbo = spreadOverTheField(i);
            wibbo.job = i % 2 ? jobTunneler : jobDigger;
            wibbo.lastStep = static_cast<float>(now);
        }
        game.wibbosOut = n;
        now += 500;
        state.ResumeTiming();
        measuredPass(now, allocs);
    }
    reportAllocs(state, allocs);
}

// Every Wibbo's fuse lit at the same moment; each pass is the one in which
// they all explode, crater and burst (the 30 emitters fill on the first 30).
void nukeExplosions(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    startGame(n);
    double now = 0;
    std::size_t allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (now >= clockWindBack) now = 0;  // every stamp is set afresh below
        std::memset(game.terrainMask, 1, sizeof game.terrainMask);
        game.holeCount = 0;
        for (ParticleEmitter& emitter : game.particleEmitters) emitter.active = 0;
        for (int i = 0; i < n; ++i) {
            Wibbo& wibbo = spreadOverTheField(i);
            wibbo.bombArmed = 1;
            wibbo.fuseStart = static_cast<float>(now);
            wibbo.lastStep = 1e9f;
        }
        game.wibbosOut = n;
        now += 5000;
        state.ResumeTiming();
        measuredPass(now, allocs);
    }
    reportAllocs(state, allocs);
}

// One update of 30 live bursts. Every 200 updates they are put back where
// they started (a 48 KB copy, in the timing), before any particle can die.
void particlesAllEmittersLive(benchmark::State& state) {
    startGame(1);
    std::srand(1);
    for (int burst = 0; burst < emitterCount; ++burst) spawnBurst(300, 100);
    static ParticleEmitter start[emitterCount];
    std::memcpy(start, game.particleEmitters, sizeof start);
    std::size_t allocs = 0;
    int sinceReset = 0;
    for (auto _ : state) {
        if (++sinceReset == 200) {
            std::memcpy(game.particleEmitters, start, sizeof start);
            sinceReset = 0;
        }
        std::size_t before = heapAllocations;
        updateParticles();
        allocs += heapAllocations - before;
        benchmark::DoNotOptimize(game.particleEmitters);
    }
    state.counters["allocs"] = static_cast<double>(allocs);
    state.SetItemsProcessed(state.iterations() * emitterCount * particlesPerEmitter);
}
}  // namespace

BENCHMARK(walkerStepsBetweenWalls)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime();
BENCHMARK(diggersAndTunnelersAtWork)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(nukeExplosions)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(particlesAllEmittersLive);
