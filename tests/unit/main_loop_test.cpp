// main_loop_test.cpp -- the main loop's message pass, Escape, the reactions
// to the keyboard poll and the key toggles, with the fake backend. The window
// is minimised here, so no pass draws; drawing frames, F1's new window and the
// minimised picture are probed on a real GL context in tests/render.
#include <algorithm>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fake/fake_window_hooks.h"
#include "services/event_log.h"
#include "services/game_clock.h"
#include "services/keyboard.h"
#include "shell/level_play.h"
#include "shell/main_loop.h"
#include "test_support.h"

namespace {
struct MainLoopTest : ::testing::Test {
    TempGameFolder folder;
    int polls = 0;

    void SetUp() override {
        closeKeyboard();
        resetGameAndFake();
        fakeClearWindowHooks();
        useVirtualClock(1000);  // time stands still: the level never ends by itself
        game.windowActive = 0;
        game.timeLeft = 100;
        game.endDeadline = 1e9f;
        levelState.lastFpsSample = 1000;  // no frame-rate sample resets frameCount
        levelState.lastCountdownTick = 1000;
        levelState.lastArrowStep = 1000;
        std::filesystem::create_directories("data");
        logRestart("Start Wibbo:");
        openKeyboard();
        fake.calls.clear();
    }
    void TearDown() override {
        closeKeyboard();
        fakeClearWindowHooks();
        useRealClock();
    }

    // Runs keys(poll number) before every poll, from 1; Escape goes down at
    // the poll numbered lastPoll so that the loop ends one pass later.
    void scriptKeys(int lastPoll, std::function<void(int)> keys = nullptr) {
        fakeBeforeKeyboardPoll = [this, lastPoll, keys] {
            ++polls;
            if (keys) keys(polls);
            if (polls >= lastPoll) fake.keys[keyEscape] = 0x80;
        };
    }
    int countLog(const std::string& line) {
        int n = 0;
        for (const std::string& l : logLines()) n += l == line;
        return n;
    }
};
}  // namespace

TEST_F(MainLoopTest, EscapeEndsTheLevelOnThePassAfterThePollThatSawIt) {
    scriptKeys(3);
    int framesBefore = programState.frameCount;
    EXPECT_TRUE(runMainLoop());
    EXPECT_TRUE(levelState.levelDone);
    // Passes 1 to 3 present their frame; pass 4 sees Escape and presents none,
    // but still polls.
    EXPECT_EQ(fakeCallCount("platSwapBuffers"), 3);
    EXPECT_EQ(programState.frameCount - framesBefore, 3);
    EXPECT_EQ(polls, 4);
    EXPECT_EQ(game.won, 0);
}

TEST_F(MainLoopTest, OneMessagePerPassAndTheQuitEndsTheLevelWithoutAFramePass) {
    PlatMessage right{};
    right.kind = PlatMessageKind::rightButton;
    fake.messages = {right, right, right};
    fake.quitPosted = 0;
    PlatMessage close{};
    close.kind = PlatMessageKind::close;
    fake.messages.push_back(close);

    EXPECT_TRUE(runMainLoop());
    EXPECT_EQ(game.selectedSkill, 3);
    EXPECT_EQ(fakeCallCount("platPostQuit"), 1);
    EXPECT_EQ(fakeCallCount("platSwapBuffers"), 0);
    EXPECT_EQ(fakeCallCount("platKeyboardPoll"), 0);
}

TEST_F(MainLoopTest, MessagesWaitingAreHandledBeforeTheNextFrame) {
    scriptKeys(2, [](int poll) {
        if (poll == 1) {
            PlatMessage right{};
            right.kind = PlatMessageKind::rightButton;
            fake.messages = {right, right};
        }
    });
    runMainLoop();
    // Both clicks came between the first and the second frame.
    std::vector<std::string> order;
    for (const std::string& call : fake.calls)
        if (call == "platSwapBuffers" || call.rfind("platDefaultMessage", 0) == 0) order.push_back(call);
    EXPECT_EQ(order, (std::vector<std::string>{"platSwapBuffers", "platDefaultMessage rightButton",
                                               "platDefaultMessage rightButton", "platSwapBuffers"}));
}

TEST_F(MainLoopTest, AnUnknownKeyboardErrorShowsItsMessageAndEndsTheLevelNormally) {
    fake.pollResults = {PlatKeyResult::ok, PlatKeyResult::failed};
    EXPECT_TRUE(runMainLoop());  // true: the outer loop tears down and reports
    EXPECT_TRUE(levelState.levelDone);
    ASSERT_EQ(fake.messageBoxes.size(), 1u);
    EXPECT_EQ(fake.messageBoxes[0].text, "Unknown DirectInput Error!\nQuitting Programme...");
    EXPECT_EQ(fake.messageBoxes[0].caption, "ERROR");
    EXPECT_EQ(fake.messageBoxes[0].buttons, PlatButtons::ok);
    EXPECT_EQ(fake.messageBoxes[0].icon, PlatIcon::error);
    EXPECT_EQ(fakeCallCount("platKeyboardPoll"), 2);
}

TEST_F(MainLoopTest, LostInputIsAcquiredAgainAndNothingElse) {
    fake.pollResults = {PlatKeyResult::inputLost};
    scriptKeys(2);
    runMainLoop();
    EXPECT_EQ(fakeCallCount("platKeyboardAcquire"), 1);
    EXPECT_EQ(fakeCallCount("platKeyboardCreateInterface"), 0);
    EXPECT_EQ(countLog("DirectInput Started successfully"), 1);
    EXPECT_TRUE(fake.messageBoxes.empty());
}

TEST_F(MainLoopTest, NotAcquiredReopensTheKeyboardWithoutHoldingMoreThanOneDevice) {
    fake.pollResults = {PlatKeyResult::notAcquired, PlatKeyResult::notAcquired, PlatKeyResult::notAcquired};
    int mostInterfaces = 0, mostDevices = 0;
    scriptKeys(5, [&](int) {
        mostInterfaces = std::max(mostInterfaces, fake.interfacesHeld);
        mostDevices = std::max(mostDevices, fake.devicesHeld);
    });
    runMainLoop();
    EXPECT_EQ(fakeCallCount("platKeyboardCreateInterface"), 3);
    EXPECT_EQ(mostInterfaces, 1);
    EXPECT_EQ(mostDevices, 1);
    EXPECT_EQ(fake.interfacesHeld, 1);
    EXPECT_EQ(fake.devicesHeld, 1);
    // Every re-open logs its line: the first open and three more.
    EXPECT_EQ(countLog("DirectInput Started successfully"), 4);
}

TEST_F(MainLoopTest, HoldingITogglesTheInfoOnceAndAFailedPollDoesNotReleaseIt) {
    game.showInfo = 0;
    // I is down at polls 1 to 6 (polls 3 and 4 fail and leave the state as
    // it was), up at 7, down again from 8; Escape at 10 ends the level.
    std::vector<int> showInfoBefore;
    scriptKeys(10, [&](int poll) {
        showInfoBefore.push_back(game.showInfo);
        fake.keys[keyI] = poll == 7 ? 0 : 0x80;
        if (poll == 3) fake.pollResults = {PlatKeyResult::inputLost};
        if (poll == 4) fake.pollResults = {PlatKeyResult::notAcquired};
    });
    runMainLoop();
    EXPECT_EQ(showInfoBefore, (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
}

TEST_F(MainLoopTest, EscapeEndsTheLevelAlsoWhileMinimisedAndTheMinimisedWindowStillPresents) {
    game.windowActive = 0;
    scriptKeys(1);
    runMainLoop();
    EXPECT_EQ(fakeCallCount("platSwapBuffers"), 1);
}

TEST_F(MainLoopTest, AFailedNewWindowAfterF1EndsTheProgramAtOnce) {
    fake.keys[keyF1] = 0x80;
    fake.failing = {"platCreateWindow"};
    game.fullscreen = 0;
    EXPECT_FALSE(runMainLoop());
    EXPECT_EQ(game.fullscreen, 1);
    EXPECT_EQ(fakeCallCount("platKeyboardPoll"), 1);
    ASSERT_EQ(fake.messageBoxes.size(), 1u);
    EXPECT_EQ(fake.messageBoxes[0].text, "Window Creation Error.");
    // The switch went destroy first, then create.
    EXPECT_LT(std::find(fake.calls.begin(), fake.calls.end(), "platUnregisterWindowClass") - fake.calls.begin(),
              std::find(fake.calls.begin(), fake.calls.end(), "platRegisterWindowClass") - fake.calls.begin());
}

TEST_F(MainLoopTest, WithoutAKeyboardDeviceTheLoopPollsNothingAndReadsNoKeys) {
    closeKeyboard();
    fake.failing = {"platKeyboardCreateInterface"};
    openKeyboard();
    levelState.keyboardState[keyF1] = 0x80;  // a stale state must not switch the window
    int passes = 0;
    fakeOnSwapBuffers = [&] {
        if (++passes == 3) fake.quitPosted = 1;
    };
    EXPECT_TRUE(runMainLoop());
    EXPECT_EQ(fakeCallCount("platKeyboardPoll"), 0);
    EXPECT_EQ(fakeCallCount("platKeyboardCreateInterface"), 1);
    EXPECT_EQ(fakeCallCount("platCreateWindow"), 0);
}
