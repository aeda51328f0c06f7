// scene_pictures.cpp -- the frames of the frame scenes as pictures, drawn by
// the game's own frame in a window of the real backend with the game
// folder's content: the native side of the browser build's picture check
// (bench/web/run_web_bench.py --pictures), which sets the same scenes drawn
// in Chromium against these.
//   wibbos_scene_pictures OUTDIR   writes OUTDIR/<scene>.ppm for each scene
#include <GL/gl.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing_window.h"
#include "frame_scenes.h"
#include "level/game_state.h"
#include "render/scene.h"
#include "render/textures.h"
#include "services/game_clock.h"

namespace {
namespace fs = std::filesystem;

// The set-up's log lines go to a folder of their own, beside the game
// folder's textures and maps.
bool intoScratchFolder(const fs::path& scratch) {
    std::error_code error;
    fs::path game = WIBBOS_BENCH_GAME_DIR;
    fs::create_directories(scratch / "Data", error);
    if (error) return false;
    fs::create_directory_symlink(game / "Data" / "Textures", scratch / "Data" / "Textures", error);
    fs::create_directory_symlink(game / "Data" / "Maps", scratch / "Data" / "Maps", error);
    fs::current_path(scratch, error);
    return !error;
}

// The playfield as a binary PPM, rows from the top.
bool writePicture(const fs::path& path) {
    std::vector<unsigned char> rgba(static_cast<size_t>(fieldWidth) * fieldHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, fieldWidth, fieldHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    FILE* out = std::fopen(path.string().c_str(), "wb");
    if (!out) return false;
    std::fprintf(out, "P6\n%d %d\n255\n", fieldWidth, fieldHeight);
    for (int y = fieldHeight - 1; y >= 0; --y)
        for (int x = 0; x < fieldWidth; ++x) std::fwrite(&rgba[(static_cast<size_t>(y) * fieldWidth + x) * 4], 1, 3, out);
    return std::fclose(out) == 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: wibbos_scene_pictures OUTDIR\n", stderr);
        return 2;
    }
    fs::path out = fs::absolute(argv[1]);
    fs::path scratch = out / "scratch";
    if (!openDrawingWindow("scene pictures") || !intoScratchFolder(scratch)) {
        std::fputs("wibbos_scene_pictures: needs a display and the game folder with its content\n", stderr);
        return 1;
    }
    game = GameState{};
    game.mapNumber = 1;
    if (!initRendering()) return 1;
    projectPlayfield(640, 480);
    struct Scene {
        const char* name;
        void (*fill)();
    } scenes[] = {{"largest", fillLargestScene}, {"typical", fillTypicalScene}, {"post_nuke", fillPostNukeScene}};
    int failures = 0;
    for (const Scene& scene : scenes) {
        scene.fill();
        renderFrame();
        glFinish();
        if (!writePicture(out / (std::string(scene.name) + ".ppm"))) ++failures;
        useRealClock();
        clearScene();
    }
    std::error_code ignored;
    fs::current_path(out, ignored);
    fs::remove_all(scratch, ignored);
    return failures == 0 ? 0 : 1;
}
