// frame_bench.cpp -- cost of one frame of the largest, the typical and the
// post-nuke scene, each taking turns with the floor frame (clear, the
// playfield quad, swap) in the same run, and of the rendering set-up (20
// textures with mipmaps, the mask, the font lists). They draw into a window
// of their own, made by the game's window steps on the real backend (SDL2 on
// Linux, Win32 on Windows), with the content of the game folder.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "alloc_counter.h"
#include "drawing_window.h"
#include "frame_scenes.h"
#include "level/game_state.h"
#include "level/terrain_mask.h"
#include "platform/platform.h"
#include "reference_frame.h"
#include "render/font.h"
#include "render/scene.h"
#include "render/textures.h"
#include "services/game_clock.h"

namespace {
// A temporary folder with the textures and the first map of the game folder,
// so that the set-up's log lines stay out of the game's own log.
struct ContentCopy {
    std::filesystem::path folder;
    ~ContentCopy() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
} contentCopy;

bool intoCopyOfContent() {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error) return false;
    std::random_device seed;
    std::mt19937 names(seed());
    do contentCopy.folder = base / ("wibbos-bench-" + std::to_string(names()));
    while (!fs::create_directory(contentCopy.folder, error) && !error);
    if (error) return false;
    fs::path game = WIBBOS_BENCH_GAME_DIR;
    fs::create_directories(contentCopy.folder / "Data" / "Maps", error);
    fs::copy(game / "Data" / "Textures", contentCopy.folder / "Data" / "Textures", fs::copy_options::recursive, error);
    if (error) return false;
    fs::copy(game / "Data" / "Maps" / "map1.TGA", contentCopy.folder / "Data" / "Maps" / "map1.TGA", error);
    if (error) return false;
    fs::current_path(contentCopy.folder, error);
    return !error;
}

// The context and the game folder, made once for all the benchmarks.
bool readyToDraw(benchmark::State& state) {
    static bool tried = false, ready = false;
    if (!tried) {
        tried = true;
        ready = openDrawingWindow("frame bench") && intoCopyOfContent();
    }
    if (!ready) state.SkipWithError("needs a display and the game folder with its content");
    return ready;
}

void forgetRendering() {
    releaseFontLists();
    for (TgaTexture& texture : textureSet) {
        if (texture.textureId) glDeleteTextures(1, &texture.textureId);
        texture.textureId = 0;
    }
}

bool setUpLevelOne() {
    clearScene();
    game = GameState{};
    game.mapNumber = 1;
    forgetRendering();
    if (!initRendering()) return false;
    projectPlayfield(640, 480);
    return true;
}

// Seconds one frame took to the end of its swap, the picture finished.
template <typename Draw>
double timedFrame(Draw draw) {
    auto start = std::chrono::steady_clock::now();
    draw();
    platSwapBuffers();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The floor frame and the scene's frame take turns, so that both meet the
// same load of a shared machine; the time reported is the scene's frame,
// and ratio_to_floor is its time over the floor's in the same run. allocs
// counts the heap allocations made inside the game's frames.
void frameAgainstFloor(benchmark::State& state, void (*fillScene)(), void (*drawFrame)()) {
    if (!readyToDraw(state) || !setUpLevelOne()) return;
    fillScene();
    for (int warm = 0; warm < 5; ++warm) timedFrame(drawFrame), timedFrame(floorFrame);
    double floorSeconds = 0, sceneSeconds = 0;
    std::size_t allocs = 0;
    bool floorFirst = true;
    auto sceneFrame = [&allocs, drawFrame] {
        std::size_t before = heapAllocations;
        drawFrame();
        allocs += heapAllocations - before;
    };
    for (auto _ : state) {
        double floor = 0, scene = 0;
        if (floorFirst) floor = timedFrame(floorFrame);
        scene = timedFrame(sceneFrame);
        if (!floorFirst) floor = timedFrame(floorFrame);
        floorFirst = !floorFirst;
        floorSeconds += floor;
        sceneSeconds += scene;
        state.SetIterationTime(scene);
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["ratio_to_floor"] = floorSeconds > 0 ? sceneSeconds / floorSeconds : 0;
    state.counters["floor_us"] = frames > 0 ? 1e6 * floorSeconds / frames : 0;
    state.counters["fps"] = sceneSeconds > 0 ? frames / sceneSeconds : 0;
    state.counters["allocs"] = static_cast<double>(allocs);
    useRealClock();
    clearScene();
}

void renderFrameOnly() { renderFrame(); }

void FrameAgainstFloor(benchmark::State& state, void (*fillScene)()) {
    frameAgainstFloor(state, fillScene, renderFrameOnly);
}
BENCHMARK_CAPTURE(FrameAgainstFloor, largest, fillLargestScene)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameAgainstFloor, typical, fillTypicalScene)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameAgainstFloor, post_nuke, fillPostNukeScene)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same scenes drawn by the rendering probes' reference drawing, the
// frame with every state call it once made: what the trimmed frame saves,
// measured in the same run.
void ReferenceFrameAgainstFloor(benchmark::State& state, void (*fillScene)()) {
    frameAgainstFloor(state, fillScene, referenceRenderFrame);
}
BENCHMARK_CAPTURE(ReferenceFrameAgainstFloor, largest, fillLargestScene)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReferenceFrameAgainstFloor, typical, fillTypicalScene)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReferenceFrameAgainstFloor, post_nuke, fillPostNukeScene)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void LevelSetUp(benchmark::State& state) {
    if (!readyToDraw(state)) return;
    game = GameState{};
    game.mapNumber = 1;
    for (auto _ : state) {
        state.PauseTiming();
        forgetRendering();
        state.ResumeTiming();
        // A level's first window: the rendering set-up, then the mask step.
        if (!initRendering() || !loadTerrainMask("Data/Maps/map1.TGA")) {
            state.SkipWithError("the rendering set-up failed: is the content generated?");
            break;
        }
        glFinish();
    }
    forgetRendering();
}
BENCHMARK(LevelSetUp)->Unit(benchmark::kMillisecond);
}  // namespace
