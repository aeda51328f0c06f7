// window_messages_test.cpp -- what the game window does with each message
// the main loop hands it. (The size message sets the GL projection and is
// probed on a real context in tests/render.)
#include <vector>

#include "platform/common/message_queue.h"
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

// A drag of the window's border: one size per mouse step, eighty of them in
// one dispatch, more than the backends' queue holds. The last size is the
// one the game gets, in the place of the first; what came before and after
// keeps its order.
TEST(MessageQueue, ADragOfManyStepsLeavesTheLastSize) {
    PlatMessageQueue<32> queue;
    queue.push(makeMessage(PlatMessageKind::activate));
    for (int step = 1; step <= 80; ++step) {
        PlatMessage size = makeMessage(PlatMessageKind::size);
        size.width = 640 + step;
        size.height = 480 + step;
        queue.push(size);
        if (step == 40) queue.push(makeMessage(PlatMessageKind::leftButton));
    }
    queue.push(makeMessage(PlatMessageKind::rightButton));
    std::vector<PlatMessage> out;
    PlatMessage m;
    while (queue.pop(&m)) out.push_back(m);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].kind, PlatMessageKind::activate);
    EXPECT_EQ(out[1].kind, PlatMessageKind::size);
    EXPECT_EQ(out[1].width, 720);
    EXPECT_EQ(out[1].height, 560);
    EXPECT_EQ(out[2].kind, PlatMessageKind::leftButton);
    EXPECT_EQ(out[3].kind, PlatMessageKind::rightButton);

    // Once handed out, the next size is queued anew.
    PlatMessage size = makeMessage(PlatMessageKind::size);
    size.width = 800;
    queue.push(size);
    ASSERT_TRUE(queue.pop(&m));
    EXPECT_EQ(m.width, 800);
}
