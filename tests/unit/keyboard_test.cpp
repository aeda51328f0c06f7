// keyboard_test.cpp -- opening, closing and polling the keyboard device with
// the fake backend: the steps in order, silent failures, nothing held twice,
// and every key up when there is no device.
#include <filesystem>
#include <string>
#include <vector>

#include "services/event_log.h"
#include "services/keyboard.h"
#include "shell/level_play.h"
#include "test_support.h"

namespace {
struct KeyboardTest : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override {
        // Closing comes before the reset: a device left by an earlier test is released first, and
        // the calls this makes are wiped from the fake's record.
        closeKeyboard();
        resetGameAndFake();
        // The log does not make its folder. Without it the lines would be lost and the log
        // comparisons would fail.
        std::filesystem::create_directories("data");
        logRestart("Start Wibbo:");
    }
    void TearDown() override { closeKeyboard(); }
};

// The order matters: the failure test picks a step by its index and expects the calls up to it.
const std::vector<std::string> openSteps = {"platKeyboardCreateInterface", "platKeyboardCreateDevice",
                                            "platKeyboardSetFormat", "platKeyboardSetCooperation",
                                            "platKeyboardAcquire"};
}  // namespace

TEST_F(KeyboardTest, OpensInOrderAndLogsItsLine) {
    EXPECT_TRUE(openKeyboard());
    EXPECT_EQ(fake.calls, openSteps);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Start Wibbo:", "DirectInput Started successfully"}));
}

TEST_F(KeyboardTest, AFailedAcquireStillCountsAsOpened) {
    fake.failing = {"platKeyboardAcquire"};
    EXPECT_TRUE(openKeyboard());
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Start Wibbo:", "DirectInput Started successfully"}));
}

TEST_F(KeyboardTest, EachFailingStepStopsSilentlyAndKeepsWhatWasMadeUntilClosed) {
    // Stops before index 4, the acquire, whose failure still counts as opened.
    for (int failing = 0; failing < 4; ++failing) {
        SCOPED_TRACE(openSteps[failing]);
        closeKeyboard();
        resetGameAndFake();
        logRestart("Start Wibbo:");
        fake.failing = {openSteps[failing]};

        EXPECT_FALSE(openKeyboard());
        // The failing call is recorded too, hence the + 1: with failing = 2 the first three names
        // are expected.
        EXPECT_EQ(fake.calls, std::vector<std::string>(openSteps.begin(), openSteps.begin() + failing + 1));
        EXPECT_TRUE(fake.messageBoxes.empty());
        EXPECT_EQ(logLines(), std::vector<std::string>{"Start Wibbo:"});
        // The interface is held once step 0 has passed, the device once step 1 has. So failing = 1
        // leaves an interface alone, while 2 and 3 leave both.
        EXPECT_EQ(fake.interfacesHeld, failing >= 1 ? 1 : 0);
        EXPECT_EQ(fake.devicesHeld, failing >= 2 ? 1 : 0);

        closeKeyboard();
        EXPECT_EQ(fake.interfacesHeld, 0);
        EXPECT_EQ(fake.devicesHeld, 0);
    }
}

TEST_F(KeyboardTest, CloseUnacquiresThenReleasesDeviceThenInterface) {
    openKeyboard();
    // Drops the calls made while opening, so that the comparison sees only those of the close.
    fake.calls.clear();
    closeKeyboard();
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"platKeyboardUnacquire", "platKeyboardReleaseDevice",
                                                    "platKeyboardReleaseInterface"}));
    fake.calls.clear();
    closeKeyboard();  // nothing held any more
    EXPECT_TRUE(fake.calls.empty());
}

TEST_F(KeyboardTest, ReopeningReleasesTheHeldDeviceFirst) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(openKeyboard());
        EXPECT_EQ(fake.interfacesHeld, 1);
        EXPECT_EQ(fake.devicesHeld, 1);
    }
    // The first of the three opens finds nothing to release, which leaves two releases.
    EXPECT_EQ(fakeCallCount("platKeyboardReleaseInterface"), 2);
}

TEST_F(KeyboardTest, APollCopiesTheStateAndAFailedPollLeavesItAsItWas) {
    openKeyboard();
    fake.keys[keyI] = 0x80;
    EXPECT_EQ(pollKeyboard(levelState.keyboardState), PlatKeyResult::ok);
    EXPECT_EQ(levelState.keyboardState[keyI], 0x80);

    // The key is now up in the fake while the caller's array still has it down, so a failed poll
    // that copied anything would show as 0.
    fake.keys[keyI] = 0;
    for (PlatKeyResult failure : {PlatKeyResult::inputLost, PlatKeyResult::notAcquired, PlatKeyResult::failed}) {
        fake.pollResults = {failure};
        EXPECT_EQ(pollKeyboard(levelState.keyboardState), failure);
        EXPECT_EQ(levelState.keyboardState[keyI], 0x80);
    }
}

TEST_F(KeyboardTest, WithoutADeviceEveryKeyReadsAsUp) {
    fake.failing = {"platKeyboardCreateDevice"};
    openKeyboard();
    // Keys are marked as down beforehand, so the zeros below must have been written by the poll
    // and are not just the array's earlier state.
    levelState.keyboardState[keyEscape] = 0x80;
    levelState.keyboardState[keyF1] = 0x80;
    fake.calls.clear();

    // The poll reports ok even with no device, and clears all 256 keys without asking the backend.
    EXPECT_EQ(pollKeyboard(levelState.keyboardState), PlatKeyResult::ok);
    for (int key = 0; key < 256; ++key) EXPECT_EQ(levelState.keyboardState[key], 0) << key;
    EXPECT_EQ(fakeCallCount("platKeyboardPoll"), 0);
}

TEST_F(KeyboardTest, ReacquiringAsksTheHeldDeviceOnly) {
    // Nothing is open yet, so this must not reach the backend. After the open, the same call makes
    // one acquire and repeats none of the earlier steps.
    reacquireKeyboard();
    EXPECT_EQ(fakeCallCount("platKeyboardAcquire"), 0);
    openKeyboard();
    fake.calls.clear();
    reacquireKeyboard();
    EXPECT_EQ(fake.calls, std::vector<std::string>{"platKeyboardAcquire"});
}
