// web_waits.cpp -- the waits that give the browser its turn (web_backend.h).
// Each is an asynchronous JavaScript function: ASYNCIFY unwinds the program
// to the browser and winds it back when the promise settles.
#include <emscripten/emscripten.h>

#include "platform/web/web_backend.h"

EM_ASYNC_JS(void, webWaitForWakeJs, (), { await wibbosPage.waitForWake(); });
EM_ASYNC_JS(void, webWaitForFrameJs, (), { await wibbosPage.waitForFrame(); });
EM_ASYNC_JS(void, webYieldJs, (), { await wibbosPage.yieldTurn(); });

void webWaitForWake() {
    webGlFlush();
    webWaitForWakeJs();
}

void webWaitForFrame() {
    webGlFlush();
    webWaitForFrameJs();
}

void webYield() {
    webGlFlush();
    webYieldJs();
}
