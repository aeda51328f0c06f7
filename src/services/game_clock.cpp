// game_clock.cpp -- the game clock over the platform's counters.
#include "services/game_clock.h"

#include "platform/platform.h"
#include "services/event_log.h"

// Measures play time as counts since a stored start, scaled to milliseconds, unless a virtual time
// is set. startClock picks the count source and its scale together, and clockMs relies on that
// pairing.
GameClock gameClock;

namespace {
bool virtualClockOn = false;
double virtualNowMs = 0;
}  // namespace

void startClock() {
    gameClock = GameClock{};
    // A frequency of zero also takes the fallback, which keeps the division below valid.
    if (platCounterFrequency(&gameClock.counterFrequency) && gameClock.counterFrequency > 0) {
        gameClock.counterStart = platCounterReading();
        gameClock.usesPerformanceCounter = true;
        gameClock.clockResolution = static_cast<float>(1.0 / static_cast<double>(gameClock.counterFrequency));
    } else {
        gameClock.usesPerformanceCounter = false;
        gameClock.msStart = platMillisecondTimer();
        gameClock.clockResolution = 0.001f;
        gameClock.counterFrequency = 1000;
    }
    logAppend("Timer Initialized successfully");
}

double clockMs() {
    // Virtual time is returned as set, so startClock does not bring it back to zero.
    if (virtualClockOn) return virtualNowMs;
    int64_t counts;
    if (gameClock.usesPerformanceCounter) {
        counts = platCounterReading() - gameClock.counterStart;
    } else {
        // The unsigned difference stays right across the timer's wrap-around.
        counts = static_cast<int64_t>(static_cast<uint32_t>(platMillisecondTimer() - gameClock.msStart));
    }
    // In the fallback, 2500 counts * 0.001 * 1000 give about 2500 ms.
    return static_cast<double>(counts) * gameClock.clockResolution * 1000.0;
}

void useVirtualClock(double nowMs) {
    virtualClockOn = true;
    virtualNowMs = nowMs;
}

// The start reading is untouched, so time spent on the virtual clock counts as elapsed.
void useRealClock() { virtualClockOn = false; }
