// The window's way to its GL context and the cursor's display count, as the
// SDL and browser backends keep them: each step refuses out of order as its
// Windows counterpart does, so the game's own failure handling meets the
// same answers on every system.
#include <gtest/gtest.h>

#include "platform/common/window_steps.h"

namespace {
TEST(WindowSteps, TheGlContextWaitsForADeviceContextAndItsPixelFormat) {
    WindowSurface surface;
    EXPECT_FALSE(holdDeviceContext(&surface, false));
    EXPECT_FALSE(releaseDeviceContext(&surface));
    EXPECT_EQ(chooseWindowPixelFormat(surface, 16, 16), 0);
    EXPECT_FALSE(setWindowPixelFormat(&surface, 1));
    EXPECT_FALSE(readyForGlContext(surface));

    ASSERT_TRUE(holdDeviceContext(&surface, true));
    EXPECT_FALSE(readyForGlContext(surface));
    EXPECT_FALSE(setWindowPixelFormat(&surface, 2));
    ASSERT_TRUE(setWindowPixelFormat(&surface, chooseWindowPixelFormat(surface, 16, 16)));
    EXPECT_TRUE(setWindowPixelFormat(&surface, 1));  // the same format again
    EXPECT_TRUE(readyForGlContext(surface));

    // The format stays with the window when its device context goes.
    ASSERT_TRUE(releaseDeviceContext(&surface));
    EXPECT_FALSE(releaseDeviceContext(&surface));
    EXPECT_FALSE(readyForGlContext(surface));
    EXPECT_EQ(surface.pixelFormat, 1);
}

TEST(WindowSteps, TheOnePixelFormatHasUpTo32ColourBitsAndTheWindowsDepth) {
    WindowSurface surface;
    ASSERT_TRUE(holdDeviceContext(&surface, true));
    struct Case {
        int colourBits, depthBits, format;
    } cases[] = {{16, 16, 1}, {8, 16, 1}, {24, 16, 1}, {32, 16, 1}, {33, 16, 0}, {16, 24, 0}, {16, 0, 0}, {16, 15, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(chooseWindowPixelFormat(surface, c.colourBits, c.depthBits), c.format)
            << c.colourBits << " colour bits, " << c.depthBits << " depth bits";
}

TEST(WindowSteps, TheCursorIsShownWhileItsCountIsZeroOrMore) {
    CursorCount cursor;
    EXPECT_TRUE(cursorShown(cursor));
    EXPECT_FALSE(countCursorShow(&cursor, false));
    EXPECT_FALSE(countCursorShow(&cursor, false));
    EXPECT_FALSE(countCursorShow(&cursor, true));  // one hide still counts
    EXPECT_TRUE(countCursorShow(&cursor, true));
    EXPECT_TRUE(countCursorShow(&cursor, true));
    EXPECT_TRUE(countCursorShow(&cursor, false));
    EXPECT_FALSE(countCursorShow(&cursor, false));
    EXPECT_FALSE(cursorShown(cursor));
}
}  // namespace
