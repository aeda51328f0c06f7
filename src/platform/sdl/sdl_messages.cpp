// sdl_messages.cpp -- the game window's messages from SDL events, one event
// taken per call. An event that the game has no message for still counts as
// a message ("other"), so a burst of events costs passes as it would anywhere.
// Owns the small queue of messages made but not yet handed out.
#include <SDL.h>

#include "platform/common/message_queue.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_video.h"

namespace {
// One event gives at most two messages (the focus brings the screen-saver
// request along) and a quit may be posted on top.
constexpr int queueCapacity = 8;
PlatMessageQueue<queueCapacity> queued;

void enqueue(const PlatMessage& message) { queued.push(message); }

unsigned clientCoordinate(Sint32 value) {
    if (value < 0) return 0;
    return value > 65535 ? 65535u : static_cast<unsigned>(value);
}

bool minimisedNow(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0; }

void translateWindowEvent(const SDL_WindowEvent& event, SDL_Window* window) {
    PlatMessage message = makeMessage(PlatMessageKind::other);
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        message.kind = PlatMessageKind::close;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        message.kind = PlatMessageKind::activate;
        message.minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        message.kind = PlatMessageKind::activate;
        message.minimised = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        message.kind = PlatMessageKind::activate;
        message.minimised = minimisedNow(window);
        enqueue(message);
        // The screen saver stays off while the game has the focus, unless the
        // game lets the request through to the default handling.
        SDL_DisableScreenSaver();
        enqueue(makeMessage(PlatMessageKind::screenSaver));
        return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        message.kind = PlatMessageKind::activate;
        message.minimised = minimisedNow(window);
        SDL_EnableScreenSaver();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        message.kind = PlatMessageKind::size;
        SDL_GL_GetDrawableSize(window, &message.width, &message.height);
        break;
    }
    default:
        break;
    }
    enqueue(message);
}

void translate(const SDL_Event& event) {
    SDL_Window* window = sdlGameWindow();
    Uint32 id = sdlGameWindowId();
    switch (event.type) {
    case SDL_QUIT:
        // Only a signal or the session ending sends this (the close box does
        // not, see sdlEnsureVideo); it closes the game window like its box.
        enqueue(makeMessage(window ? PlatMessageKind::close : PlatMessageKind::other));
        return;
    case SDL_WINDOWEVENT:
        if (window && event.window.windowID == id) {
            translateWindowEvent(event.window, window);
            return;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (window && event.button.windowID == id &&
            (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT)) {
            PlatMessage message = makeMessage(event.button.button == SDL_BUTTON_LEFT ? PlatMessageKind::leftButton
                                                                                     : PlatMessageKind::rightButton);
            message.x = clientCoordinate(event.button.x);
            message.y = clientCoordinate(event.button.y);
            enqueue(message);
            return;
        }
        break;
    default:
        break;
    }
    enqueue(makeMessage(PlatMessageKind::other));
}
}  // namespace

bool platNextMessage(PlatMessage* message) {
    if (queued.empty()) {
        if (!sdlEnsureVideo()) return false;
        SDL_Event event;
        if (!SDL_PollEvent(&event)) return false;
        translate(event);
    }
    return queued.pop(message);
}

void platPostQuit() { enqueue(makeMessage(PlatMessageKind::quit)); }

void platDefaultMessage(const PlatMessage& message) {
    // Letting the request through lets the screen saver start after all.
    if (message.kind == PlatMessageKind::screenSaver) SDL_EnableScreenSaver();
}
