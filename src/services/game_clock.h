// game_clock.h -- the one clock that paces all play: milliseconds since the
// last startClock, from the performance counter or the millisecond timer.
#pragma once

#include <cstdint>

struct GameClock {
    int64_t counterFrequency;     // counts per second of the source
    float clockResolution;        // seconds per count, held as a 32-bit float
    uint32_t msStart;             // fallback: timer reading at the start
    bool usesPerformanceCounter;
    int64_t counterStart;         // performance counter reading at the start
};

extern GameClock gameClock;

// Called at the top of every game, before the start dialog. Logs its line.
void startClock();
// Milliseconds since the last startClock. Callers store it in 32-bit floats.
double clockMs();
// A fresh reading as the game stores its time stamps: a 32-bit float.
inline float clockStamp() { return static_cast<float>(clockMs()); }
// The stamp a paced duty stores when it runs, due since `last` + `period`:
// the time it was due, so a step that had to wait for a frame does not push
// every later one back and the pace stays the same at every frame rate. A
// duty two periods late (a stall: a slow frame, a window re-created by F1)
// starts again from now instead of catching up.
inline float pacedStamp(float last, double period) {
    double due = static_cast<double>(last) + period;
    double now = clockMs();
    return static_cast<float>(now >= due + period ? now : due);
}

// The headless runner and the scenario tests replace the clock by a virtual
// one that reads the given time until it is set again.
void useVirtualClock(double nowMs);
void useRealClock();
