// window_messages_test.cpp -- what the game window does with each message
// the main loop hands it. (The size message sets the GL projection and is
// probed on a real context in tests/render.)
#include "shell/game_window.h"
#include "test_support.h"
#include "ui/in_game_commands.h"

namespace {
PlatMessage message(PlatMessageKind kind) {
    PlatMessage m{};
    m.kind = kind;
    return m;
}

struct WindowMessagesTest : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override { resetGameAndFake(); }
};
}  // namespace

TEST_F(WindowMessagesTest, OnlyMinimisingStopsTheDrawing) {
    PlatMessage minimised = message(PlatMessageKind::activate);
    minimised.minimised = true;
    gameWindowProc(minimised);
    EXPECT_EQ(game.windowActive, 0);

    PlatMessage shown = message(PlatMessageKind::activate);  // restored, or another window took the focus
    gameWindowProc(shown);
    EXPECT_EQ(game.windowActive, 1);
    EXPECT_EQ(fakeCallCount("platDefaultMessage"), 0);
}

TEST_F(WindowMessagesTest, TheCloseBoxPostsTheQuitAndTheScreenSaverRequestIsSwallowed) {
    gameWindowProc(message(PlatMessageKind::close));
    EXPECT_EQ(fake.quitPosted, 1);
    gameWindowProc(message(PlatMessageKind::screenSaver));
    EXPECT_EQ(fakeCallCount("platDefaultMessage"), 0);
}

TEST_F(WindowMessagesTest, ALeftClickSetsTheClickPositionAndGoesOnToTheDefaultHandling) {
    PlatMessage click = message(PlatMessageKind::leftButton);
    click.x = 321;
    click.y = 65535;
    gameWindowProc(click);
    EXPECT_EQ(levelState.clickX, 321);
    EXPECT_EQ(levelState.clickY, 65535);
    EXPECT_EQ(fake.calls.back(), "platDefaultMessage leftButton");
}

TEST_F(WindowMessagesTest, ARightClickStepsTheSkill) {
    game.selectedSkill = skillTunneler;
    gameWindowProc(message(PlatMessageKind::rightButton));
    EXPECT_EQ(game.selectedSkill, skillBomber);
    game.selectedSkill = skillClimber;
    gameWindowProc(message(PlatMessageKind::rightButton));
    EXPECT_EQ(game.selectedSkill, skillBuilder);
    EXPECT_EQ(fake.calls.back(), "platDefaultMessage rightButton");
}

TEST_F(WindowMessagesTest, OtherMessagesGoToTheDefaultHandling) {
    gameWindowProc(message(PlatMessageKind::other));
    EXPECT_EQ(fake.calls, std::vector<std::string>{"platDefaultMessage other"});
    EXPECT_EQ(game.windowActive, 1);
    EXPECT_EQ(fake.quitPosted, 0);
}
