// web_messages.cpp -- the game window's messages from the page's events
// (web_backend.pre.js keeps them in order), one taken per call, and the quit
// message the game posts itself.
#include <emscripten/emscripten.h>

#include "platform/common/message_queue.h"
#include "platform/platform.h"

namespace {
PlatMessageQueue<4> posted;
}

// The page's message as kind, x, y and minimised; false when none waits.
EM_JS(int, webTakeMessage, (int* kind, int* x, int* y, int* minimised), {
    const message = wibbosPage.takeMessage();
    if (!message) return 0;
    HEAP32[kind >> 2] = message.kind;
    HEAP32[x >> 2] = message.x || 0;
    HEAP32[y >> 2] = message.y || 0;
    HEAP32[minimised >> 2] = message.minimised ? 1 : 0;
    return 1;
});

bool platNextMessage(PlatMessage* message) {
    if (posted.pop(message)) return true;
    int kind = 0, x = 0, y = 0, minimised = 0;
    if (!webTakeMessage(&kind, &x, &y, &minimised)) return false;
    *message = makeMessage(static_cast<PlatMessageKind>(kind));
    message->x = static_cast<unsigned>(x);
    message->y = static_cast<unsigned>(y);
    message->minimised = minimised != 0;
    return true;
}

void platPostQuit() { posted.push(makeMessage(PlatMessageKind::quit)); }

// A page has no screen saver to let through, nor other defaults.
void platDefaultMessage(const PlatMessage&) {}
