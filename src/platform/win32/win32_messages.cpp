// win32_messages.cpp -- the game window's procedure and the message pump. The
// procedure answers at once what the system needs answered there (a close is
// not a destroy, a screen-saver request is swallowed) and queues the rest as
// messages for the game's own procedure; one pass of the pump dispatches one
// system message. Owns the queue of messages made but not yet handed out.
#include "platform/common/message_queue.h"
#include "platform/platform.h"
#include "platform/win32/win32_shared.h"

namespace {
// The system sends several messages into window creation and showing before
// the game asks for the next one; a drag of the border sends a size per
// mouse step inside one dispatch, which the queue folds into the last one.
constexpr int queueCapacity = 32;
PlatMessageQueue<queueCapacity> queued;

void enqueue(const PlatMessage& message) { queued.push(message); }

PlatMessage clickMessage(PlatMessageKind kind, LPARAM lParam) {
    PlatMessage message = makeMessage(kind);
    message.x = LOWORD(lParam);
    message.y = HIWORD(lParam);
    return message;
}
}  // namespace

LRESULT CALLBACK win32GameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE: {
        // The high word tells a minimised window; the activation state in the
        // low word does not matter to the game.
        PlatMessage activate = makeMessage(PlatMessageKind::activate);
        activate.minimised = HIWORD(wParam) != 0;
        enqueue(activate);
        return 0;
    }
    case WM_SYSCOMMAND:
        if (wParam == SC_SCREENSAVE || wParam == SC_MONITORPOWER) {
            enqueue(makeMessage(PlatMessageKind::screenSaver));
            return 0;
        }
        break;
    case WM_CLOSE:
        // The game ends the level on it; the window stays until the teardown.
        enqueue(makeMessage(PlatMessageKind::close));
        return 0;
    case WM_SIZE: {
        PlatMessage size = makeMessage(PlatMessageKind::size);
        size.width = LOWORD(lParam);
        size.height = HIWORD(lParam);
        enqueue(size);
        return 0;
    }
    case WM_LBUTTONDOWN:
        enqueue(clickMessage(PlatMessageKind::leftButton, lParam));
        break;
    case WM_RBUTTONDOWN:
        enqueue(clickMessage(PlatMessageKind::rightButton, lParam));
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool platNextMessage(PlatMessage* message) {
    if (queued.empty()) {
        MSG system;
        if (!PeekMessageA(&system, nullptr, 0, 0, PM_REMOVE)) return false;
        if (system.message == WM_QUIT) {
            *message = makeMessage(PlatMessageKind::quit);
            return true;
        }
        TranslateMessage(&system);
        DispatchMessageA(&system);
        // A message the game has no kind for still costs the pass.
        if (queued.empty()) enqueue(makeMessage(PlatMessageKind::other));
    }
    return queued.pop(message);
}

void platPostQuit() { PostQuitMessage(0); }

// The procedure already gave the system its default handling where the
// window wants it (the clicks); nothing is left to do afterwards.
void platDefaultMessage(const PlatMessage&) {}

void win32ForgetWindowMessages() {
    queued.clear();
    // Bounded: a window still needing paint would hand out its paint message
    // for ever.
    MSG system;
    for (int taken = 0; taken < 1000 && PeekMessageA(&system, nullptr, 0, 0, PM_REMOVE); ++taken) {
    }
}

void win32DropPendingQuit() {
    MSG system;
    while (PeekMessageA(&system, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}
