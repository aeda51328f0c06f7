// web_frame_bench.cpp -- the frame scenes of wibbos_frame_bench timed in the
// browser, the same way: each scene's frame takes turns with the floor
// frame (clear, the playfield quad) in one run, and ratio_to_floor is the
// scene's time over the floor's. A frame is timed from its first GL call
// until WebGL has finished drawing it (the batch flushed, one pixel read
// back), as the native bench times it to the end of its swap and glFinish.
// Drawn by the game's own window steps on the web backend, with the game
// folder's textures and first map. The page shows the results and keeps
// them in window.wibbosBenchResults, and each scene's first frame in
// window.wibbosBenchPictures, for bench/web/run_web_bench.py.
#include <GL/gl.h>
#include <emscripten/emscripten.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "drawing_window.h"
#include "frame_scenes.h"
#include "level/game_state.h"
#include "platform/platform.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_webgl.h"
#include "render/scene.h"
#include "render/textures.h"
#include "services/game_clock.h"

namespace {
constexpr int warmFrames = 20;
constexpr int timedFrames = 400;

EM_JS(void, benchReport, (const char* json), {
    window.wibbosBenchResults = JSON.parse(UTF8ToString(json));
    const out = document.getElementById("results");
    if (out) out.textContent = JSON.stringify(window.wibbosBenchResults, null, 1);
});

// The canvas as a PNG, taken before the browser gets its turn (and with it
// the drawing buffer); for the picture check against the native frames.
EM_JS(void, benchPicture, (const char* name), {
    window.wibbosBenchPictures = window.wibbosBenchPictures || {};
    window.wibbosBenchPictures[UTF8ToString(name)] = document.getElementById("canvas").toDataURL("image/png");
});

// A window's canvas stays hidden in the page until the window is shown; the
// bench's page shows what it draws.
bool openShownDrawingWindow() {
    if (!openDrawingWindow("frame bench")) return false;
    platShowWindow();
    return true;
}

void sceneFrame() { renderFrame(); }

// Milliseconds one frame took until its picture was finished.
double timedFrame(void (*draw)()) {
    double start = emscripten_get_now();
    draw();
    webGlFlush();
    unsigned char pixel[4];
    emscripten_glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return emscripten_get_now() - start;
}

std::string measure(const char* name, void (*fillScene)()) {
    fillScene();
    // The scene's first frame, as the native wibbos_scene_pictures draws it.
    sceneFrame();
    webGlFlush();
    benchPicture(name);
    for (int i = 0; i < warmFrames; ++i) timedFrame(sceneFrame), timedFrame(floorFrame);
    double floorMs = 0, sceneMs = 0;
    bool floorFirst = true;
    for (int i = 0; i < timedFrames; ++i) {
        if (floorFirst) floorMs += timedFrame(floorFrame);
        sceneMs += timedFrame(sceneFrame);
        if (!floorFirst) floorMs += timedFrame(floorFrame);
        floorFirst = !floorFirst;
    }
    useRealClock();
    clearScene();
    char line[256];
    std::snprintf(line, sizeof line,
                  "\"%s\": {\"frame_us\": %.1f, \"floor_us\": %.1f, \"ratio_to_floor\": %.3f, \"fps\": %.0f}", name,
                  1000.0 * sceneMs / timedFrames, 1000.0 * floorMs / timedFrames,
                  floorMs > 0 ? sceneMs / floorMs : 0.0, sceneMs > 0 ? 1000.0 * timedFrames / sceneMs : 0.0);
    return line;
}
}  // namespace

int main() {
    if (!openShownDrawingWindow() || chdir("/bench") != 0) {
        benchReport("{\"error\": \"no WebGL context\"}");
        return 1;
    }
    game = GameState{};
    game.mapNumber = 1;
    if (!initRendering()) {
        benchReport("{\"error\": \"the rendering set-up failed\"}");
        return 1;
    }
    projectPlayfield(640, 480);
    // The page gets its first turn before the timing starts.
    webYield();
    std::string json = "{" + measure("largest", fillLargestScene) + ", " + measure("typical", fillTypicalScene) +
                       ", " + measure("post_nuke", fillPostNukeScene) + "}";
    benchReport(json.c_str());
    return 0;
}
