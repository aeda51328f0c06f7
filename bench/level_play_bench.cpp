// level_play_bench.cpp -- cost of the level reset, of one pass of the timed
// duties and end test, of a left click scanning a crowded level, and of the
// frame passes of a shipped level played headless, as the runner plays it.
// The "allocs" counter of the duties and the click must read 0 (the headless
// passes have none: the fake backend names its calls in strings).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "alloc_counter.h"
#include "headless_level.h"

#include "level/game_state.h"
#include "services/game_clock.h"
#include "shell/level_play.h"
#include "ui/in_game_commands.h"

namespace {
void ResetLevel(benchmark::State& state) {
    useVirtualClock(0);
    for (auto _ : state) {
        resetLevel(LevelStart{static_cast<int32_t>(state.range(0)), 100, 100, facingRight});
        benchmark::DoNotOptimize(game.wibbos);
    }
    freeWibbos();
    useRealClock();
}
BENCHMARK(ResetLevel)->Arg(20)->Arg(100)->Arg(10000);

void DutiesAndEndTest(benchmark::State& state) {
    useVirtualClock(0);
    resetLevel(LevelStart{100, 100, 100, facingRight});
    game.timeLeft = 1e9f;
    double now = 0;
    std::size_t allocs = 0;
    for (auto _ : state) {
        now += 10;
        if (now > 590000) {  // stay clear of the level time cap
            now = 0;
            game.lastReleaseTime = 0;
            levelState.lastCountdownTick = 0;
        }
        useVirtualClock(now);
        std::size_t before = heapAllocations;
        runTimedDuties();
        runEndTest();
        allocs += heapAllocations - before;
    }
    state.counters["allocs"] = static_cast<double>(allocs);
    levelState.levelDone = false;
    freeWibbos();
    useRealClock();
}
BENCHMARK(DutiesAndEndTest);

// The click hits the last of the Wibbos on the map, so the whole array is
// scanned; the Climber is given once and then refused.
void LeftClickOnTheLastWibbo(benchmark::State& state) {
    int32_t count = static_cast<int32_t>(state.range(0));
    useVirtualClock(0);
    resetLevel(LevelStart{count, 100, 100, facingRight});
    for (int32_t i = 0; i < count; ++i) game.wibbos[i].active = 1;
    game.wibbos[count - 1].x = 300;
    game.soundEnabled = 0;
    game.selectedSkill = skillClimber;
    game.skillStock[skillClimber - 1] = 1;
    levelState.clickX = 300;
    levelState.clickY = 95;
    std::size_t allocs = 0;
    for (auto _ : state) {
        std::size_t before = heapAllocations;
        handleLeftClick();
        allocs += heapAllocations - before;
    }
    state.counters["allocs"] = static_cast<double>(allocs);
    freeWibbos();
    useRealClock();
}
BENCHMARK(LeftClickOnTheLastWibbo)->Arg(20)->Arg(1000);

// Frame passes of map N at Trainee without input, through the headless
// driver the runner and the sweep play with; the level starts again when it
// is over (the start is not timed).
void HeadlessFramePasses(benchmark::State& state) {
    std::error_code failed;
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(WIBBOS_BENCH_GAME_DIR, failed);
    std::string refusal;
    int map = static_cast<int>(state.range(0));
    if (failed || !startHeadlessLevel(map, 1, 1, &refusal)) {
        state.SkipWithError(failed ? "no game folder" : refusal.c_str());
        return;
    }
    double now = 0;
    for (auto _ : state) {
        if (headlessLevelDone()) {
            state.PauseTiming();
            startHeadlessLevel(map, 1, 1, &refusal);
            now = 0;
            state.ResumeTiming();
        }
        playFramePass(now);
        now += 10;
    }
    freeWibbos();
    useRealClock();
    std::filesystem::current_path(before, failed);
}
BENCHMARK(HeadlessFramePasses)->Arg(1)->Arg(12);
}  // namespace
