// The game clock against the fake counters: both sources, the resolution,
// the millisecond timer's wrap, and the log line.
#include "services/game_clock.h"

#include <filesystem>

#include "test_support.h"

namespace {
struct ClockTest : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override { resetGameAndFake(); }
};
}  // namespace

TEST_F(ClockTest, PerformanceCounterReadsMilliseconds) {
    fake.counterFrequency = 1193182;
    // The start reading is above 2^32, so a clock that kept only 32 bits of it would go wrong.
    fake.counterReading = 5'000'000'000LL;
    startClock();
    EXPECT_TRUE(gameClock.usesPerformanceCounter);
    EXPECT_EQ(gameClock.clockResolution, static_cast<float>(1.0 / 1193182.0));
    EXPECT_EQ(clockMs(), 0.0);
    // One second's worth of ticks. The resolution is held as a float, hence a relative tolerance
    // of 1e-7 below instead of an exact 1000.
    fake.counterReading += 1193182;
    EXPECT_NEAR(clockMs(), 1000.0, 1000.0 * 1e-7);
}

TEST_F(ClockTest, FallbackSurvivesTheTimerWrap) {
    fake.hasPerformanceCounter = false;
    // 16 ms before the wrap: 16 up to 2^32 and 0x10 = 16 after it make the 32 expected below.
    fake.millisecondTimer = 0xFFFFFFF0u;
    startClock();
    EXPECT_FALSE(gameClock.usesPerformanceCounter);
    EXPECT_EQ(gameClock.counterFrequency, 1000);
    EXPECT_GE(clockMs(), 0.0);
    fake.millisecondTimer = 0x10;  // 32 ms later, across 2^32
    EXPECT_NEAR(clockMs(), 32.0, 1e-4);
}

TEST_F(ClockTest, NeverNegativeRightAfterTheStart) {
    for (bool counter : {true, false}) {
        fake.hasPerformanceCounter = counter;
        startClock();
        EXPECT_GE(clockMs(), 0.0);
        EXPECT_LT(clockMs(), 1.0);
    }
}

TEST_F(ClockTest, StartLogsItsLineAndClearsTheRecord) {
    fake.hasPerformanceCounter = false;
    fake.millisecondTimer = 777;
    // There is no data folder yet, so this start's line is lost and the log holds only the second
    // one's. It runs on the millisecond timer, so that the next start has a record to clear.
    startClock();
    fake.hasPerformanceCounter = true;
    fake.counterReading = 42;
    std::filesystem::create_directory("data");
    startClock();
    EXPECT_EQ(gameClock.msStart, 0u);
    EXPECT_EQ(gameClock.counterStart, 42);
    EXPECT_EQ(logLines(), std::vector<std::string>{"Timer Initialized successfully"});
}
