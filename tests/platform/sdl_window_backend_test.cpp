// sdl_window_backend_test.cpp -- the SDL2 window backend on the private X
// display: the game window made through every real step, its messages from
// SDL events (close box, size, buttons, minimising, focus and the screen
// saver), the keyboard bound to the window's focus, and a real key read by
// its PC key number.
#include <SDL.h>
#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/sdl/sdl_video.h"
#include "probe_support.h"
#include "render/font.h"
#include "render/scene.h"
#include "services/event_log.h"
#include "services/game_clock.h"
#include "services/keyboard.h"
#include "shell/game_window.h"
#include "shell/level_play.h"
#include "shell/main_loop.h"

// In x11_vanished_window.cpp (Xlib's names clash with the test framework's):
// sends an event to a window destroyed just before, on a connection of its
// own, and waits for the display's answer; false without an X display.
bool sendToAVanishedWindow();

// The shared test helpers reset the fake backend too; this program runs on
// the SDL backend and has no fake to reset.
void fakeReset() {}

namespace {
struct SdlWindowBackend : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override {
        game = GameState{};
        std::filesystem::create_directories("data");
        logRestart("Start Wibbo:");
        writeProbeTextures();
        ASSERT_TRUE(createGameWindow(windowTitle, 640, 480, 16, false, TerrainMaskStep::readFromMap));
        drainMessages();
    }
    void TearDown() override {
        closeKeyboard();
        releaseFontLists();
        destroyGameWindow();
        useRealClock();
    }

    // Hands every waiting message to nobody, letting the window settle.
    void drainMessages(int forMs = 200) {
        Uint32 until = SDL_GetTicks() + static_cast<Uint32>(forMs);
        PlatMessage message;
        while (!SDL_TICKS_PASSED(SDL_GetTicks(), until))
            if (!platNextMessage(&message)) SDL_Delay(5);
    }
    // The next message within a second. (SDL may say "none" once between the
    // events it had and those pushed since.)
    bool nextMessage(PlatMessage* found) {
        for (int i = 0; i < 200; ++i) {
            if (platNextMessage(found)) return true;
            SDL_Delay(5);
        }
        return false;
    }
    // The next message of this kind within two seconds, skipping the rest.
    bool nextMessageOf(PlatMessageKind kind, PlatMessage* found) {
        Uint32 until = SDL_GetTicks() + 2000;
        while (!SDL_TICKS_PASSED(SDL_GetTicks(), until)) {
            if (!platNextMessage(found)) {
                SDL_Delay(5);
                continue;
            }
            if (found->kind == kind) return true;
        }
        return false;
    }
    void pushWindowEvent(Uint8 windowEvent) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = sdlGameWindowId();
        event.window.event = windowEvent;
        SDL_PushEvent(&event);
    }
    void pushButton(Uint8 button, int x, int y, Uint32 windowId) {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.windowID = windowId;
        event.button.button = button;
        event.button.state = SDL_PRESSED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    bool waitForFocus(SDL_Window* window) {
        for (int i = 0; i < 200 && SDL_GetKeyboardFocus() != window; ++i) {
            drainMessages(10);
        }
        return SDL_GetKeyboardFocus() == window;
    }
};
}  // namespace

TEST_F(SdlWindowBackend, TheWindowHasAPlayfieldSizedClientAreaAndACurrentContext) {
    SDL_Window* window = sdlGameWindow();
    ASSERT_NE(window, nullptr);
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    Uint32 flags = SDL_GetWindowFlags(window);
    EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE);
    EXPECT_TRUE(flags & SDL_WINDOW_SHOWN);
    EXPECT_FALSE(flags & SDL_WINDOW_FULLSCREEN);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Wibbos - TaPiR");
    EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);
    int doubleBuffer = 0, depth = 0;
    SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &doubleBuffer);
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
    EXPECT_EQ(doubleBuffer, 1);
    EXPECT_GE(depth, 16);

    useVirtualClock(0);
    renderFrame();
    EXPECT_EQ(pixelAt(620, 25), mapCorner);
    EXPECT_EQ(pixelAt(300, 400), mapBottom);
    platSwapBuffers();
    EXPECT_EQ(logLines().back(), "OpenGL Started successfully");
}

TEST_F(SdlWindowBackend, ResizingTheWindowSendsItsNewClientSize) {
    SDL_SetWindowSize(sdlGameWindow(), 800, 600);
    PlatMessage message;
    ASSERT_TRUE(nextMessageOf(PlatMessageKind::size, &message));
    EXPECT_EQ(message.width, 800);
    EXPECT_EQ(message.height, 600);
    gameWindowProc(message);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 600);
}

TEST_F(SdlWindowBackend, TheCloseBoxEndsTheLevel) {
    useVirtualClock(0);
    game.timeLeft = 100;
    game.endDeadline = 1e9f;
    levelState.levelDone = false;
    std::memset(levelState.keyboardState, 0, sizeof levelState.keyboardState);
    openKeyboard();
    pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(runMainLoop());
    EXPECT_TRUE(levelState.levelDone);
    EXPECT_EQ(game.won, 0);
}

TEST_F(SdlWindowBackend, ButtonsCarryClientPositionsAndOnlyTheGameWindowsCount) {
    pushButton(SDL_BUTTON_LEFT, 123, 45, sdlGameWindowId());
    PlatMessage message;
    ASSERT_TRUE(nextMessageOf(PlatMessageKind::leftButton, &message));
    EXPECT_EQ(message.x, 123u);
    EXPECT_EQ(message.y, 45u);

    pushButton(SDL_BUTTON_LEFT, 5, 5, sdlGameWindowId() + 100);  // some other window
    pushButton(SDL_BUTTON_RIGHT, 7, 8, sdlGameWindowId());
    ASSERT_TRUE(nextMessage(&message));
    EXPECT_EQ(message.kind, PlatMessageKind::other);
    ASSERT_TRUE(nextMessageOf(PlatMessageKind::rightButton, &message));
}

TEST_F(SdlWindowBackend, MinimisingAndFocusComeAsActivationAndTheFocusHoldsOffTheScreenSaver) {
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PlatMessage message;
    ASSERT_TRUE(nextMessageOf(PlatMessageKind::activate, &message));
    EXPECT_TRUE(message.minimised);
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(nextMessageOf(PlatMessageKind::activate, &message));
    EXPECT_FALSE(message.minimised);

    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(nextMessageOf(PlatMessageKind::activate, &message));
    ASSERT_TRUE(nextMessage(&message));
    EXPECT_EQ(message.kind, PlatMessageKind::screenSaver);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    gameWindowProc(message);  // swallowed
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    platDefaultMessage(message);  // what letting it through would do
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(SdlWindowBackend, TheKeyboardWorksOnlyWhileTheGameWindowHasTheFocus) {
    ASSERT_TRUE(waitForFocus(sdlGameWindow()));
    ASSERT_TRUE(openKeyboard());
    uint8_t state[256];
    EXPECT_EQ(platKeyboardPoll(state), PlatKeyResult::ok);

    // Another window takes the focus: the input is lost once, then the
    // device is not acquired until the game window is in front again.
    SDL_Window* other = SDL_CreateWindow("other", 700, 0, 100, 100, SDL_WINDOW_SHOWN);
    ASSERT_NE(other, nullptr);
    SDL_SetWindowInputFocus(other);
    ASSERT_TRUE(waitForFocus(other));
    EXPECT_EQ(platKeyboardPoll(state), PlatKeyResult::inputLost);
    EXPECT_FALSE(platKeyboardAcquire());
    EXPECT_EQ(platKeyboardPoll(state), PlatKeyResult::notAcquired);

    SDL_SetWindowInputFocus(sdlGameWindow());
    ASSERT_TRUE(waitForFocus(sdlGameWindow()));
    SDL_DestroyWindow(other);
    EXPECT_TRUE(openKeyboard());
    EXPECT_EQ(platKeyboardPoll(state), PlatKeyResult::ok);
}

TEST_F(SdlWindowBackend, ARealKeyIsReadByItsKeyNumber) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is missing";
    ASSERT_TRUE(waitForFocus(sdlGameWindow()));
    ASSERT_TRUE(openKeyboard());
    uint8_t state[256];
    ASSERT_EQ(std::system("xdotool keydown F1"), 0);
    bool seen = false;
    for (int i = 0; i < 100 && !seen; ++i) {
        drainMessages(10);
        seen = platKeyboardPoll(state) == PlatKeyResult::ok && state[keyF1] == 0x80;
    }
    EXPECT_EQ(std::system("xdotool keyup F1"), 0);
    EXPECT_TRUE(seen);
    EXPECT_EQ(state[keyEscape], 0);
    EXPECT_EQ(state[keyI], 0);
    drainMessages(100);
    ASSERT_EQ(platKeyboardPoll(state), PlatKeyResult::ok);
    EXPECT_EQ(state[keyF1], 0);
}

// A request about a window that closed a moment before, as a dialog's or a
// message box's can be, is an error the game outlives; Xlib alone would end
// the program for it.
TEST_F(SdlWindowBackend, ARequestAboutAVanishedWindowDoesNotEndTheProgram) {
    ASSERT_TRUE(sendToAVanishedWindow());
    PlatMessage message;
    platNextMessage(&message);
    EXPECT_NE(sdlGameWindow(), nullptr);
}
