// pace_test.cpp -- the pace of play at the frame times of real displays:
// every job steps at its own period and the Wibbos enter 2 s and 20 px
// apart, whatever the frame time, when frames do not divide the periods.
#include <algorithm>
#include <vector>

#include "shell/level_play.h"
#include "sim/terrain_jobs.h"
#include "sim_scenario.h"

namespace {
// 144, 120, 75, 60 and 30 frames a second.
constexpr double frameTimes[] = {6.94, 8.33, 13.33, 16.67, 33.33};

class Pace : public SimScenario {};

// One Wibbo keeps its job for `forMs` of passes every `frameMs`; the pass
// times at which it made a step (its stamp changed).
std::vector<double> stepTimes(Wibbo& wibbo, double frameMs, double forMs) {
    std::vector<double> times;
    int job = wibbo.job;
    for (long k = 0; k * frameMs <= forMs; ++k) {
        double now = static_cast<double>(k) * frameMs;
        float before = wibbo.lastStep;
        SimScenario::passAt(now);
        if (wibbo.lastStep != before) times.push_back(now);
        // A run ends after 10 or 15 steps; keep it going so there are
        // enough steps to measure.
        wibbo.job = job;
        wibbo.jobSteps = 0;
    }
    return times;
}

TEST_F(Pace, EveryJobStepsAtItsOwnPeriodAtEveryFrameTime) {
    struct JobCase {
        int job;
        void (*terrain)();
        int x, y;
    } jobs[] = {
        {jobWalker, [] { ground(300); }, 100, 299},
        {jobBuilder, [] { ground(400); }, 100, 399},
        {jobBlocker, [] { ground(300); }, 100, 299},
        {jobTunneler, [] { fill(0, 200, fieldWidth - 1, fieldHeight - 1); }, 20, 299},
        {jobDigger, [] { fill(0, 100, fieldWidth - 1, fieldHeight - 1); }, 320, 99},
    };
    for (double frameMs : frameTimes) {
        for (const JobCase& c : jobs) {
            SCOPED_TRACE(testing::Message() << "frame " << frameMs << " ms, job " << c.job);
            resetGameAndFake();
            c.terrain();
            makeWibbos(1);
            Wibbo& wibbo = place(0, c.x, c.y, facingRight, c.job);
            double period = stepPeriod(c.job);
            std::vector<double> times = stepTimes(wibbo, frameMs, 30000);
            ASSERT_GE(times.size(), 25u);
            // Each step comes at the first frame at or after its due time, so
            // the n-th step is less than one frame late and the mean period
            // is the job's own within a frame over the whole run.
            double mean = (times.back() - times.front()) / static_cast<double>(times.size() - 1);
            EXPECT_NEAR(mean, period, frameMs / static_cast<double>(times.size() - 1));
            // Placed with stamp 0, its n-th step is due at n periods and
            // comes at the first frame from then.
            double earliest = 1e9, latest = -1e9;
            for (std::size_t n = 0; n < times.size(); ++n) {
                double late = times[n] - static_cast<double>(n + 1) * period;
                earliest = std::min(earliest, late);
                latest = std::max(latest, late);
            }
            EXPECT_GE(earliest, -0.01);
            EXPECT_LT(latest, frameMs);
        }
    }
}

TEST_F(Pace, WibbosEnterTwentyPixelsApartAtEveryFrameTime) {
    constexpr int count = 8;
    for (double frameMs : frameTimes) {
        SCOPED_TRACE(testing::Message() << "frame " << frameMs << " ms");
        resetGameAndFake();
        ground(300);
        game.timeLeft = 600;
        useVirtualClock(0);
        resetLevel(LevelStart{count, 20, 299, facingRight});
        levelState.lastCountdownTick = 0;
        double spacingSum = 0;
        int spacings = 0, narrowest = 1000, widest = -1000;
        double leaderSum = 0;
        int leaders = 0;
        for (long k = 0; k * frameMs <= 24000; ++k) {
            double now = static_cast<double>(k) * frameMs;
            useVirtualClock(now);
            simulateFramePass();
            ASSERT_FALSE(levelState.levelDone);
            if (now < 18000) continue;  // all have entered and walk
            for (int i = 0; i + 1 < count; ++i) {
                int spacing = game.wibbos[i].x - game.wibbos[i + 1].x;
                narrowest = std::min(narrowest, spacing);
                widest = std::max(widest, spacing);
                spacingSum += spacing;
                ++spacings;
            }
            // The first enters at 2 s and walks 10 px a second from there.
            leaderSum += game.wibbos[0].x - (20 + (now - 2000) / 100);
            ++leaders;
        }
        // One step apart at most, for the frame that each entry waits for.
        EXPECT_GE(narrowest, 19);
        EXPECT_LE(widest, 21);
        EXPECT_NEAR(spacingSum / spacings, 20, 0.15);
        EXPECT_NEAR(leaderSum / leaders, 0, 1);
    }
}
}  // namespace
