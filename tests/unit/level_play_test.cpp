// level_play_test.cpp -- the level reset, the timed duties and the end test,
// driven on the virtual clock.
#include <climits>
#include <vector>

#include "services/game_clock.h"
#include "services/keyboard.h"
#include "shell/level_play.h"
#include "shell/level_setup.h"
#include "test_support.h"

namespace {
class LevelPlay : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameAndFake();
    }
    void TearDown() override { resetGameAndFake(); }

    // A level as the outer loop starts it: reset at `at`, countdown stamp
    // taken right after.
    void startLevel(int count, double at = 0, float timeLeft = 300, int quota = 0) {
        game.timeLeft = timeLeft;
        game.rescueQuota = quota;
        useVirtualClock(at);
        resetLevel(LevelStart{count, 320, 100, facingRight});
        levelState.lastCountdownTick = static_cast<float>(at);
    }

    // Duties and end test, once at `now`.
    static void dutiesAt(double now) {
        useVirtualClock(now);
        runTimedDuties();
        runEndTest();
    }

    // Passes every 10 ms from `from` until the level is done or `until` is
    // passed; returns the time of the pass that ended it. Only the empty
    // level runs whole frame passes: elsewhere the Wibbos must stay put.
    static double playUntilDone(double from, double until, bool framePasses = false) {
        const double step = 10;
        double now = from;
        for (long k = 0;; ++k) {
            now = from + static_cast<double>(k) * step;
            if (now > until) return -1;
            if (framePasses) {
                useVirtualClock(now);
                simulateFramePass();
            } else {
                dutiesAt(now);
            }
            if (levelState.levelDone) return now;
        }
    }
};

TEST_F(LevelPlay, ResetSetsEveryCounterAndStampFromFreshReadings) {
    // Left-overs of an earlier game that the reset must replace or keep.
    game.selectedSkill = skillDigger;
    game.stairCount = 40;
    game.holeCount = 7;
    game.holes[0] = HoleRect{1, 2, 3, 4};
    game.won = 1;
    game.releasedCount = 9;
    game.rescuedCount = 5;
    game.wibbosOut = 2;
    for (ParticleEmitter& emitter : game.particleEmitters) emitter.active = 1;
    game.particleEmitters[3].particles[0].x = 42;
    levelState.lastArrowStep = 123;
    levelState.lastFpsSample = 456;
    programState.frameCount = 17;
    game.arrowHalfSize = 15;
    programState.arrowGrowing = true;
    game.showInfo = 1;
    game.fpsValue = 60;

    useVirtualClock(2500);
    resetLevel(LevelStart{3, 100, 50, facingLeft});

    EXPECT_EQ(game.wibboTotal, 3);
    EXPECT_EQ(game.wibbosOut, 0);
    EXPECT_EQ(game.releasedCount, 0);
    EXPECT_EQ(game.rescuedCount, 0);
    EXPECT_FLOAT_EQ(game.lastReleaseTime, 2500);
    ASSERT_NE(game.wibbos, nullptr);
    for (int i = 0; i < 3; ++i) {
        const Wibbo& w = game.wibbos[i];
        EXPECT_EQ(w.active, 0);
        EXPECT_FLOAT_EQ(w.lastStep, 3500);
        EXPECT_EQ(w.x, 100);
        EXPECT_EQ(w.y, 50);
        EXPECT_EQ(w.direction, facingLeft);
        EXPECT_EQ(w.job, jobWalker);
        EXPECT_EQ(w.jobSteps + w.marked + w.animFrame + w.bombArmed + w.fallDistance, 0);
        EXPECT_EQ(w.canClimb + w.climbing + w.hasUmbrella + w.floating, 0);
    }
    EXPECT_EQ(game.selectedSkill, skillNone);
    EXPECT_EQ(game.stairCount, 0);
    EXPECT_EQ(game.holeCount, 0);
    EXPECT_FLOAT_EQ(game.endDeadline, 602500);
    EXPECT_EQ(game.won, 0);
    for (const ParticleEmitter& emitter : game.particleEmitters) EXPECT_EQ(emitter.active, 0);
    EXPECT_FLOAT_EQ(levelState.lastArrowStep, 0);
    EXPECT_FLOAT_EQ(levelState.lastFpsSample, 0);

    // Only the counts are reset; records, the pulse, the overlay and the
    // frame-rate readout carry over.
    EXPECT_EQ(game.holes[0].right, 3);
    EXPECT_EQ(game.particleEmitters[3].particles[0].x, 42);
    EXPECT_EQ(game.arrowHalfSize, 15);
    EXPECT_TRUE(programState.arrowGrowing);
    EXPECT_EQ(game.showInfo, 1);
    EXPECT_EQ(game.fpsValue, 60);
    EXPECT_EQ(programState.frameCount, 17);
}

TEST_F(LevelPlay, SecondResetStartsFromAFreshArray) {
    startLevel(2);
    game.wibbos[0].active = 1;
    game.wibbos[0].job = jobBlocker;
    game.wibbos[1].bombArmed = 1;
    startLevel(4, 100);
    EXPECT_EQ(game.wibboTotal, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(game.wibbos[i].active, 0);
        EXPECT_EQ(game.wibbos[i].job, jobWalker);
        EXPECT_EQ(game.wibbos[i].bombArmed, 0);
    }
}

// Empty levels (a negative count plays as 0): everyone is gone from the first
// pass, so the level ends at the first pass more than 3 s later.
TEST_F(LevelPlay, EmptyLevelEndsJustOverThreeSecondsLaterWonByQuota) {
    struct Case {
        int count, quota;
        bool won;
    } cases[] = {{0, 0, true}, {0, -1, true}, {0, 1, false}, {-5, 0, true}, {INT_MIN, 0, true}, {-1, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " quota " << c.quota);
        resetForNewGame();  // the next game of the same program
        startLevel(c.count, 0, 300, c.quota);
        EXPECT_EQ(game.wibboTotal, 0);
        EXPECT_EQ(playUntilDone(0, 10000, true), 3010);
        EXPECT_FLOAT_EQ(game.endDeadline, 0);
        EXPECT_EQ(game.won != 0, c.won);
        EXPECT_EQ(game.releasedCount, 0);
    }
}

TEST_F(LevelPlay, ReleasesComeEveryTwoSecondsInArrayOrder) {
    struct Case {
        double firstPass;
        std::vector<double> releases, stamps;
    } cases[] = {
        {0, {2000, 4000, 6000}, {2000, 4000, 6000}},
        // A set-up slower than 2 s: the first comes at once and the rest
        // keep the 2 s pace.
        {2500, {2500, 4000, 6000}, {2000, 4000, 6000}},
        // Slower than 4 s is a stall: the pace starts again from then.
        {4500, {4500, 6500, 8500}, {4500, 6500, 8500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first pass at " << c.firstPass);
        startLevel(3);
        std::vector<double> seen;
        for (double now = c.firstPass; now <= 9000; now += 10) {
            int before = game.releasedCount;
            dutiesAt(now);
            if (game.releasedCount != before) {
                seen.push_back(now);
                EXPECT_EQ(game.wibbos[before].active, 1);
                if (before + 1 < 3) {
                    EXPECT_EQ(game.wibbos[before + 1].active, 0);
                }
                EXPECT_FLOAT_EQ(game.lastReleaseTime, static_cast<float>(c.stamps[seen.size() - 1]));
            }
        }
        EXPECT_EQ(seen, c.releases);
        EXPECT_EQ(game.releasedCount, 3);
        EXPECT_EQ(game.wibbosOut, 3);
    }
}

TEST_F(LevelPlay, CountdownSubtractsTheSecondsReallyElapsed) {
    startLevel(1, 0, 10);
    dutiesAt(499);
    EXPECT_FLOAT_EQ(game.timeLeft, 10);
    dutiesAt(730);
    EXPECT_NEAR(game.timeLeft, 9.27, 1e-5);
    EXPECT_FLOAT_EQ(levelState.lastCountdownTick, 730);
    dutiesAt(1229);
    EXPECT_NEAR(game.timeLeft, 9.27, 1e-5);
    dutiesAt(1400);
    EXPECT_NEAR(game.timeLeft, 8.6, 1e-5);
}

TEST_F(LevelPlay, TimeRunningOutEndsTheLevelWonWhenTheQuotaIsMet) {
    for (bool quotaMet : {true, false}) {
        SCOPED_TRACE(quotaMet ? "quota met" : "quota missed");
        resetForNewGame();  // the next game of the same program
        startLevel(1, 0, 10, 1);
        if (quotaMet) game.rescuedCount = 1;
        EXPECT_EQ(playUntilDone(0, 20000), 10000);
        EXPECT_LE(game.timeLeft, 0);
        EXPECT_EQ(game.won != 0, quotaMet);
    }
}

TEST_F(LevelPlay, ArrowPulseDipsToMinusOneThenSwingsBetweenTenAndTwenty) {
    startLevel(1);
    std::vector<int> expected = {-1};
    for (int v = 0; v <= 20; ++v) expected.push_back(v);
    for (int v = 19; v >= 10; --v) expected.push_back(v);
    for (int v = 11; v <= 20; ++v) expected.push_back(v);
    expected.push_back(19);

    std::vector<int> seen;
    for (double now = 0; seen.size() < expected.size(); now += 10) {
        int before = game.arrowHalfSize;
        float stampBefore = levelState.lastArrowStep;
        dutiesAt(now);
        if (now < stampBefore + 50) {
            EXPECT_EQ(game.arrowHalfSize, before) << "stepped early at " << now;
        }
        if (game.arrowHalfSize != before) seen.push_back(game.arrowHalfSize);
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(LevelPlay, FrameRateIsSampledOncePerSecond) {
    startLevel(1);
    programState.frameCount = 37;
    dutiesAt(999);
    EXPECT_EQ(game.fpsValue, 0);
    EXPECT_EQ(programState.frameCount, 37);
    dutiesAt(1000);
    EXPECT_EQ(game.fpsValue, 37);
    EXPECT_EQ(programState.frameCount, 0);
    EXPECT_FLOAT_EQ(levelState.lastFpsSample, 1000);
}

TEST_F(LevelPlay, AllGoneMovesTheDeadlineOnlyWhenNobodyIsLeftAndOnlyEarlier) {
    startLevel(2);
    dutiesAt(2000);
    dutiesAt(4000);
    ASSERT_EQ(game.releasedCount, 2);
    game.wibbos[0].active = 0;
    game.wibbosOut = 1;
    dutiesAt(4500);  // one still on the map
    EXPECT_FLOAT_EQ(game.endDeadline, 600000);
    game.wibbos[1].active = 0;
    game.wibbosOut = 0;
    dutiesAt(5000);
    EXPECT_FLOAT_EQ(game.endDeadline, 5000);
    dutiesAt(5010);  // already earlier: stays
    EXPECT_FLOAT_EQ(game.endDeadline, 5000);

    // Gone but more still to come: no change.
    startLevel(2);
    dutiesAt(2000);
    game.wibbos[0].active = 0;
    game.wibbosOut = 0;
    dutiesAt(2500);
    EXPECT_FLOAT_EQ(game.endDeadline, 600000);
}

TEST_F(LevelPlay, EndTestNeedsStrictlyMoreThanThreeSecondsPastTheDeadline) {
    startLevel(1, 0, 300, 0);
    game.endDeadline = 1000;
    useVirtualClock(4000);
    runEndTest();
    EXPECT_FALSE(levelState.levelDone);
    useVirtualClock(4000.5);
    runEndTest();
    EXPECT_TRUE(levelState.levelDone);
    EXPECT_EQ(game.won, 1);

    // A level that ends with the quota missed keeps won as it was.
    resetForNewGame();  // the next game of the same program
    startLevel(1, 0, 0, 3);
    game.rescuedCount = 2;
    useVirtualClock(10);
    runEndTest();
    EXPECT_TRUE(levelState.levelDone);
    EXPECT_EQ(game.won, 0);
}

TEST_F(LevelPlay, EveryLevelEndsByTheTimeCapWhateverTimeIsLeft) {
    startLevel(1, 0, 1e9f, 0);
    // The released Wibbo never leaves: only the cap can end the level.
    EXPECT_EQ(playUntilDone(0, 700000), 603010);
    EXPECT_EQ(game.wibbosOut, 1);
}
}  // namespace
