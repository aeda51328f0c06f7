// window_behaviour_probe_test.cpp -- the window as the player changes it: a
// bigger client area shows the playfield unscaled in its top-left corner,
// and a minimised window draws nothing while play goes on.
#include <GL/gl.h>

#include <vector>

#include "level/terrain_mask.h"
#include "platform/fake/fake_window_hooks.h"
#include "probe_support.h"
#include "render/scene.h"
#include "render/textures.h"
#include "services/game_clock.h"
#include "services/keyboard.h"
#include "shell/game_window.h"
#include "shell/level_play.h"
#include "shell/main_loop.h"

namespace {
struct WindowBehaviourProbe : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override {
        resetForProbe();
        writeProbeTextures();
        ASSERT_TRUE(initRendering());
        ASSERT_TRUE(loadTerrainMask(probeTexturePath(slotMap).c_str()));
    }
    void TearDown() override {
        closeKeyboard();
        useRealClock();
        resetForProbe();
    }
};

PlatMessage sizeMessage(int width, int height) {
    PlatMessage m{};
    m.kind = PlatMessageKind::size;
    m.width = width;
    m.height = height;
    return m;
}

PlatMessage activateMessage(bool minimised) {
    PlatMessage m{};
    m.kind = PlatMessageKind::activate;
    m.minimised = minimised;
    return m;
}
}  // namespace

TEST_F(WindowBehaviourProbe, ABiggerClientAreaKeepsOneUnitPerPixel) {
    useVirtualClock(1000);
    delete[] game.wibbos;
    game.wibbos = new Wibbo[1]();
    game.wibboTotal = 1;
    game.wibbos[0] = Wibbo{};
    game.wibbos[0].active = 1;
    game.wibbos[0].x = 300;
    game.wibbos[0].y = 220;
    game.wibbos[0].direction = facingRight;

    gameWindowProc(sizeMessage(probeWindowWidth, probeWindowHeight));
    renderFrame();
    constexpr int h = probeWindowHeight;
    EXPECT_EQ(pixelAt(620, 25, h), mapCorner);
    EXPECT_EQ(pixelAt(639, 479, h), mapBottom);
    EXPECT_EQ(pixelAt(5, 5, h), mapTop);
    EXPECT_EQ(pixelAt(640, 300, h), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixelAt(300, 480, h), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixelAt(1000, 700, h), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixelAt(293, 214, h), leftColour(slotWalker0));  // where the mouse would click it
    EXPECT_EQ(pixelAt(291, 214, h), mapTop);

    gameWindowProc(sizeMessage(800, 0));  // no height at all is taken as 1
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{0, 0, 800, 1}));
}

TEST_F(WindowBehaviourProbe, AMinimisedWindowDrawsNothingWhileTheLevelGoesOn) {
    useVirtualClock(0);
    resetLevel(LevelStart{2, 300, 239, facingRight});
    game.timeLeft = 100;
    levelState.lastCountdownTick = 0;
    levelState.levelDone = false;
    fillBackBuffer(Rgb{255, 0, 255});
    openKeyboard();
    fake.messages = {activateMessage(true)};
    // A marker whose half second is long over while nothing is drawn: only
    // the first drawn frame still shows it, and ends it.
    game.wibbos[0].active = 1;
    game.wibbos[0].marked = 1;
    game.wibbos[0].markTime = 0;

    // Half a second per frame pass; restored after five seconds, Escape at six.
    int polls = 0;
    fakeBeforeKeyboardPoll = [&] {
        ++polls;
        useVirtualClock(500.0 * polls);
        if (polls == 10) fake.messages = {activateMessage(false)};
        if (polls == 12) fake.keys[keyEscape] = 0x80;
    };
    struct Swap {
        bool active;
        Rgb shown;
        int released;
        bool marked;
    };
    std::vector<Swap> swaps;
    fakeOnSwapBuffers = [&] {
        swaps.push_back(Swap{game.windowActive != 0, pixelAt(300, 100), game.releasedCount, game.wibbos[0].marked != 0});
    };
    EXPECT_TRUE(runMainLoop());

    ASSERT_EQ(swaps.size(), 12u);
    for (size_t i = 0; i < swaps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(swaps[i].active, i >= 10);
        EXPECT_EQ(swaps[i].shown, i >= 10 ? mapTop : (Rgb{255, 0, 255}));
        EXPECT_EQ(swaps[i].marked, i < 10);
    }
    // Releases and the countdown went on while nothing was drawn.
    EXPECT_EQ(swaps[9].released, 2);
    EXPECT_NEAR(game.timeLeft, 100 - 6.0, 0.01);
}
