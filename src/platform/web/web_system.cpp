// web_system.cpp -- the web backend's performance counter and the shell's
// document opener.
#include <emscripten/emscripten.h>

#include <cmath>

#include "platform/platform.h"

namespace {
// Microseconds: finer than the browser hands out, so no reading is lost.
constexpr int64_t countsPerSecond = 1000000;
}

EM_JS(double, webCounterMs, (), { return wibbosPage.counterMs(); });
EM_JS(void, webOpenDocumentJs, (const char* path), {
    // A help page opened by the player's click; a blocked pop-up opens nothing.
    window.open(UTF8ToString(path), "_blank", "noopener");
});

// The counter stands still while the page is hidden (the browser gives the
// program no frames then), so the game's clock and the level wait too.
bool platCounterFrequency(int64_t* frequency) {
    *frequency = countsPerSecond;
    return true;
}
int64_t platCounterReading() { return static_cast<int64_t>(std::floor(webCounterMs() * 1000.0)); }
uint32_t platMillisecondTimer() { return static_cast<uint32_t>(static_cast<int64_t>(webCounterMs())); }

// The site carries the game folder's help pages beside the page itself, so a
// document of the game folder opens at the same relative address.
void platOpenDocument(const char* path) { webOpenDocumentJs(path); }
