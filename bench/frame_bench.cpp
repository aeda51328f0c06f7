// frame_bench.cpp -- cost of one frame at the largest scene the tables allow
// (300 stairs, 300 holes, 100 Wibbos with markers and countdowns, 30 x 50
// particles) beside the floor frame (clear, the playfield quad, swap), and of
// the rendering set-up (20 textures with mipmaps, the mask, the font lists).
// They draw into a hidden window's GL context of their own, with the content
// of the game folder.
#include <SDL.h>
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "level/game_state.h"
#include "render/font.h"
#include "render/scene.h"
#include "render/textures.h"
#include "services/game_clock.h"

namespace {
SDL_Window* benchWindow = nullptr;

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
    char pattern[] = "/tmp/wibbos-bench-XXXXXX";
    if (!mkdtemp(pattern)) return false;
    contentCopy.folder = pattern;
    fs::path game = WIBBOS_BENCH_GAME_DIR;
    fs::create_directories(contentCopy.folder / "Data" / "Maps", error);
    fs::copy(game / "Data" / "Textures", contentCopy.folder / "Data" / "Textures", fs::copy_options::recursive, error);
    if (error) return false;
    fs::copy(game / "Data" / "Maps" / "map1.TGA", contentCopy.folder / "Data" / "Maps" / "map1.TGA", error);
    if (error) return false;
    fs::current_path(contentCopy.folder, error);
    return !error;
}

// The context and the game folder, made once for all three benchmarks.
bool readyToDraw(benchmark::State& state) {
    static bool tried = false, ready = false;
    if (!tried) {
        tried = true;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
        if (SDL_Init(SDL_INIT_VIDEO) == 0)
            benchWindow = SDL_CreateWindow("frame bench", 0, 0, 640, 480, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ready = benchWindow && SDL_GL_CreateContext(benchWindow) && intoCopyOfContent();
        if (ready) SDL_GL_SetSwapInterval(0);
    }
    if (!ready) state.SkipWithError("needs an X display and the game folder with its content");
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
    game = GameState{};
    game.mapNumber = 1;
    forgetRendering();
    if (!initRendering(TerrainMaskStep::readFromMap)) return false;
    glViewport(0, 0, 640, 480);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 640, 480, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    return true;
}

void fillLargestScene() {
    for (int i = 0; i < maxStairs; ++i) appendStair(1, 100 + i % 400, 150 + i / 4);
    for (int i = 0; i < maxHoles; ++i) appendHole(20 + i, 300, 30 + i, 320);
    delete[] game.wibbos;
    game.wibboTotal = 100;
    game.wibbos = new Wibbo[100]();
    for (int i = 0; i < 100; ++i) {
        Wibbo& w = game.wibbos[i];
        w.active = 1;
        w.x = 40 + 5 * i;
        w.y = 380;
        w.direction = i % 2 ? facingLeft : facingRight;
        w.job = i % 6 == 4 ? jobWalker : i % 6;
        w.animFrame = i % 2;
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
    game.arrowX = 70;
    game.arrowY = 300;
    game.arrowHalfSize = 15;
    game.showInfo = 1;
}

void FloorFrame(benchmark::State& state) {
    if (!readyToDraw(state) || !setUpLevelOne()) return;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glBindTexture(GL_TEXTURE_2D, textureSet[slotMap].textureId);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2i(0, 480);
        glTexCoord2f(1, 0);
        glVertex2i(640, 480);
        glTexCoord2f(1, 1);
        glVertex2i(640, 0);
        glTexCoord2f(0, 1);
        glVertex2i(0, 0);
        glEnd();
        SDL_GL_SwapWindow(benchWindow);
    }
    glFinish();
}
BENCHMARK(FloorFrame)->Unit(benchmark::kMicrosecond);

void LargestFrame(benchmark::State& state) {
    if (!readyToDraw(state) || !setUpLevelOne()) return;
    fillLargestScene();
    useVirtualClock(2500);
    for (auto _ : state) {
        renderFrame();
        SDL_GL_SwapWindow(benchWindow);
    }
    glFinish();
    useRealClock();
    delete[] game.wibbos;
    game.wibbos = nullptr;
}
BENCHMARK(LargestFrame)->Unit(benchmark::kMicrosecond);

void LevelSetUp(benchmark::State& state) {
    if (!readyToDraw(state)) return;
    game = GameState{};
    game.mapNumber = 1;
    for (auto _ : state) {
        state.PauseTiming();
        forgetRendering();
        state.ResumeTiming();
        if (!initRendering(TerrainMaskStep::readFromMap)) {
            state.SkipWithError("the rendering set-up failed: is the content generated?");
            break;
        }
        glFinish();
    }
    forgetRendering();
}
BENCHMARK(LevelSetUp)->Unit(benchmark::kMillisecond);
}  // namespace
