// The keyboard's steps as the SDL and browser backends keep them: each step
// refuses out of order as its Windows counterpart does, and a poll reports
// the input lost once after the focus went.
#include <gtest/gtest.h>

#include "platform/common/keyboard_device.h"

namespace {
bool focused = true;
bool hasFocus() { return focused; }

// A device made, formatted and bound to a game window.
KeyboardDevice readyKeyboard() {
    KeyboardDevice keyboard;
    EXPECT_TRUE(keyboardCreateInterface(&keyboard));
    EXPECT_TRUE(keyboardCreateDevice(&keyboard));
    EXPECT_TRUE(keyboardSetFormat(&keyboard));
    EXPECT_TRUE(keyboardSetCooperation(&keyboard, true));
    return keyboard;
}

TEST(KeyboardSteps, EachStepNeedsTheOneBefore) {
    KeyboardDevice keyboard;
    EXPECT_FALSE(keyboardCreateDevice(&keyboard));
    ASSERT_TRUE(keyboardCreateInterface(&keyboard));
    EXPECT_FALSE(keyboardCreateInterface(&keyboard));
    EXPECT_FALSE(keyboardSetFormat(&keyboard));
    EXPECT_FALSE(keyboardSetCooperation(&keyboard, true));
    ASSERT_TRUE(keyboardCreateDevice(&keyboard));
    EXPECT_FALSE(keyboardCreateDevice(&keyboard));
    EXPECT_FALSE(keyboardSetCooperation(&keyboard, false));  // no game window
    EXPECT_FALSE(keyboardReadyToAcquire(keyboard));
    ASSERT_TRUE(keyboardSetFormat(&keyboard));
    EXPECT_FALSE(keyboardReadyToAcquire(keyboard));
    ASSERT_TRUE(keyboardSetCooperation(&keyboard, true));
    EXPECT_TRUE(keyboardReadyToAcquire(keyboard));

    // Nothing changes on an acquired device.
    keyboard.acquired = true;
    EXPECT_FALSE(keyboardSetFormat(&keyboard));
    EXPECT_FALSE(keyboardSetCooperation(&keyboard, true));
}

TEST(KeyboardSteps, APollReportsTheInputLostOnceAfterTheFocusWent) {
    KeyboardDevice keyboard;
    EXPECT_EQ(keyboardPollResult(&keyboard, hasFocus), PlatKeyResult::failed);
    keyboard = readyKeyboard();
    focused = true;
    EXPECT_EQ(keyboardPollResult(&keyboard, hasFocus), PlatKeyResult::notAcquired);
    keyboard.acquired = true;
    EXPECT_EQ(keyboardPollResult(&keyboard, hasFocus), PlatKeyResult::ok);
    focused = false;
    EXPECT_EQ(keyboardPollResult(&keyboard, hasFocus), PlatKeyResult::inputLost);
    EXPECT_FALSE(keyboard.acquired);
    EXPECT_EQ(keyboardPollResult(&keyboard, hasFocus), PlatKeyResult::notAcquired);
    focused = true;
    keyboard.acquired = true;
    keyboardUnacquire(&keyboard);
    EXPECT_EQ(keyboardPollResult(&keyboard, hasFocus), PlatKeyResult::notAcquired);
}

TEST(KeyboardSteps, ReleasingForgetsWhatWasSetOnTheDevice) {
    KeyboardDevice keyboard = readyKeyboard();
    keyboard.acquired = true;
    keyboardReleaseDevice(&keyboard);
    EXPECT_EQ(keyboardPollResult(&keyboard, hasFocus), PlatKeyResult::failed);
    EXPECT_FALSE(keyboardSetFormat(&keyboard));
    // The interface stays: a new device starts with nothing set.
    ASSERT_TRUE(keyboardCreateDevice(&keyboard));
    EXPECT_FALSE(keyboardReadyToAcquire(keyboard));
    EXPECT_EQ(keyboardPollResult(&keyboard, hasFocus), PlatKeyResult::failed);

    keyboard = readyKeyboard();
    keyboardReleaseInterface(&keyboard);
    EXPECT_FALSE(keyboardCreateDevice(&keyboard));
    EXPECT_TRUE(keyboardCreateInterface(&keyboard));
}
}  // namespace
