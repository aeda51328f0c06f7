// sim_walker_test.cpp -- the update pass and the walker's step on small
// terrains: walking, steps and walls, falls, the umbrella, climbing, the
// border and the exit zone.
#include <algorithm>
#include <vector>

#include "sim_scenario.h"

namespace {
using Walker = SimScenario;

TEST_F(Walker, WalksOneColumnPerHundredMillisecondsOnFlatGround) {
    ground(300);
    makeWibbos(1);
    Wibbo& wibbo = place(0, 100, 299);
    for (int now = 0; now <= 1000; now += 10) {
        passAt(now);
        ASSERT_EQ(wibbo.x, 100 + now / 100) << "at " << now << " ms";
        ASSERT_EQ(wibbo.y, 299);
        ASSERT_EQ(wibbo.animFrame, (now / 100) % 2);
    }
    EXPECT_FLOAT_EQ(wibbo.lastStep, 1000);
    EXPECT_EQ(wibbo.fallDistance, 0);
    EXPECT_EQ(game.wibbosOut, 1);
}

// The first step is due at 100; a pass that comes late stamps the time the
// step was due, unless it is two periods late (a stall), when it stamps now.
TEST_F(Walker, StepTimerCountsFromTheTimeTheLastStepWasDue) {
    struct Case {
        double latePass;
        double stamp, nextDue;
    } cases[] = {
        {100, 100, 200},
        {130, 100, 200},    // a frame late: the pace is kept
        {199.5, 100, 200},
        {200, 200, 300},    // two periods: a stall starts again from now
        {950, 950, 1050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "late pass at " << c.latePass);
        resetGameAndFake();
        ground(300);
        makeWibbos(1);
        Wibbo& wibbo = place(0, 100, 299);
        passAt(c.latePass);
        EXPECT_EQ(wibbo.x, 101);
        EXPECT_FLOAT_EQ(wibbo.lastStep, static_cast<float>(c.stamp));
        passAt(c.nextDue - 0.5);
        EXPECT_EQ(wibbo.x, 101);
        passAt(c.nextDue);
        EXPECT_EQ(wibbo.x, 102);
    }
}

// One Wibbo at (100, 299) on ground at row 300, with the given cells solid;
// where it is after one step.
struct StepCase {
    const char* what;
    int direction;
    std::vector<std::pair<int, int>> solid;  // (dx, rows up) from the Wibbo
    int dx, up;                               // its move
    int directionAfter;
};

class WalkerSteps : public SimScenario, public ::testing::WithParamInterface<StepCase> {};

TEST_P(WalkerSteps, TakesTheFirstFreeProbe) {
    const StepCase& c = GetParam();
    ground(300);
    int d = c.direction == facingRight ? 1 : -1;
    for (auto [dx, up] : c.solid) setCell(100 + dx * d, 299 - up, 1);
    makeWibbos(1);
    Wibbo& wibbo = place(0, 100, 299, c.direction);
    wibbo.climbing = 1;  // any walking move ends a climb; a turn leaves it
    passAt(100);
    EXPECT_EQ(wibbo.x, 100 + c.dx * d);
    EXPECT_EQ(wibbo.y, 299 - c.up);
    EXPECT_EQ(wibbo.direction, c.directionAfter);
    EXPECT_EQ(wibbo.climbing, c.dx != 0 ? 0 : 1);
    EXPECT_EQ(wibbo.active, 1);
}

// A wall of height h one column ahead: {1, 0} .. {1, h - 1}.
std::vector<std::pair<int, int>> wall(int column, int height) {
    std::vector<std::pair<int, int>> cells;
    for (int up = 0; up < height; ++up) cells.push_back({column, up});
    return cells;
}
std::vector<std::pair<int, int>> join(std::vector<std::pair<int, int>> a, const std::vector<std::pair<int, int>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Probes, WalkerSteps,
    ::testing::Values(
        StepCase{"flat", facingRight, {}, 1, 0, facingRight},
        StepCase{"step1", facingRight, wall(1, 1), 1, 1, facingRight},
        StepCase{"step2", facingRight, wall(1, 2), 1, 2, facingRight},
        StepCase{"step3", facingRight, wall(1, 3), 1, 3, facingRight},
        StepCase{"step3Left", facingLeft, wall(1, 3), 1, 3, facingLeft},
        StepCase{"wall4Turns", facingRight, join(wall(1, 4), wall(2, 4)), 0, 0, facingLeft},
        StepCase{"wall4TurnsLeft", facingLeft, join(wall(1, 4), wall(2, 4)), 0, 0, facingRight},
        StepCase{"thinWallLowBehind", facingRight, join(wall(1, 4), wall(2, 1)), 2, 1, facingRight},
        StepCase{"thinWallTwoBehind", facingRight, join(wall(1, 4), wall(2, 2)), 2, 2, facingRight},
        StepCase{"thinWallTwoBehindLeft", facingLeft, join(wall(1, 4), wall(2, 2)), 2, 2, facingLeft},
        StepCase{"thinWallThreeBehindTurns", facingRight, join(wall(1, 4), wall(2, 3)), 0, 0, facingLeft},
        // Only the probe cell decides: a slot one row up is walked into
        // even under a solid cell above the Wibbo's own head.
        StepCase{"slot", facingRight, {{1, 0}, {1, 2}, {1, 3}, {0, 1}, {0, 2}}, 1, 1, facingRight},
        // Probe 5 is (2d, 1) only: a free (2d, 0) does not help.
        StepCase{"twoAheadFeetRowIgnored", facingRight, join(wall(1, 4), {{2, 1}, {2, 2}}), 0, 0, facingLeft}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.what); });

TEST_F(Walker, DirectionOtherThanLeftOrRightFallsButNeverWalks) {
    ground(300);
    makeWibbos(1);
    Wibbo& wibbo = place(0, 100, 290, 0);
    passes(100, 1000, 100);
    EXPECT_EQ(wibbo.x, 100);
    EXPECT_EQ(wibbo.y, 299);
    EXPECT_EQ(wibbo.fallDistance, 9);  // never reset: it never stands
    EXPECT_EQ(wibbo.animFrame, 0);     // ten steps, each one flipped
}

// A Wibbo in the air at row 100 above ground whose surface is `rows` + 101.
struct FallCase {
    int rows;
    bool survives;
};
class WalkerFalls : public SimScenario, public ::testing::WithParamInterface<FallCase> {};

TEST_P(WalkerFalls, LandingAfterFiftyRowsKills) {
    const FallCase& c = GetParam();
    ground(101 + c.rows);
    makeWibbos(2);
    Wibbo& wibbo = place(0, 200, 100);
    place(1, 400, 100 + c.rows);  // a bystander that stays on the map
    std::vector<int> fallen;
    for (int now = 100; now <= 10000; now += 100) {
        passAt(now);
        fallen.push_back(wibbo.fallDistance);
        if (!wibbo.active) break;
    }
    EXPECT_EQ(wibbo.y, 100 + c.rows);
    EXPECT_EQ(game.terrainMask[cellIndex(200, 101 + c.rows)], 1);
    if (c.survives) {
        EXPECT_EQ(wibbo.active, 1);
        EXPECT_EQ(game.wibbosOut, 2);
        EXPECT_EQ(wibbo.fallDistance, 0);
        EXPECT_EQ(effects(soundSplash), 0);
        EXPECT_EQ(game.particleEmitters[0].active, 0);
        EXPECT_EQ(*std::max_element(fallen.begin(), fallen.end()), c.rows);
    } else {
        EXPECT_EQ(wibbo.active, 0);
        EXPECT_EQ(game.wibbosOut, 1);
        EXPECT_EQ(wibbo.x, 200);  // it did not walk on
        EXPECT_EQ(effects(soundSplash), 1);
        ASSERT_EQ(game.particleEmitters[0].active, 1);
        EXPECT_FLOAT_EQ(game.particleEmitters[0].particles[0].x, 200);
        EXPECT_FLOAT_EQ(game.particleEmitters[0].particles[0].y, static_cast<float>(100 + c.rows));
        EXPECT_EQ(game.particleEmitters[1].active, 0);
    }
}
INSTANTIATE_TEST_SUITE_P(Distances, WalkerFalls,
                         ::testing::Values(FallCase{1, true}, FallCase{2, true}, FallCase{49, true},
                                           FallCase{50, false}, FallCase{51, false}, FallCase{120, false}));

TEST_F(Walker, FallsThreeRowsAtMostPerStepAndCountsEveryRow) {
    ground(111);  // 10 rows under the feet: 3, 3, 3, 1
    makeWibbos(1);
    Wibbo& wibbo = place(0, 200, 100);
    std::vector<int> rows;
    for (int now = 100; now <= 500; now += 100) {
        passAt(now);
        rows.push_back(wibbo.y);
    }
    EXPECT_EQ(rows, (std::vector<int>{103, 106, 109, 110, 110}));
    EXPECT_EQ(wibbo.x, 201);  // the landing step walks as well
}

TEST_F(Walker, FloaterInOpenAirFallsThirteenRowsEveryFiveSteps) {
    makeWibbos(1);
    Wibbo& wibbo = place(0, 200, 100);
    wibbo.hasUmbrella = 1;
    std::vector<int> rows;
    std::vector<int> floating;
    for (int now = 100; now <= 1000; now += 100) {
        passAt(now);
        rows.push_back(wibbo.y);
        floating.push_back(wibbo.floating);
    }
    EXPECT_EQ(rows, (std::vector<int>{103, 106, 109, 112, 113, 116, 119, 122, 125, 126}));
    EXPECT_EQ(floating, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
}

TEST_F(Walker, FloaterOffAThreeHundredRowCliffLandsAlive) {
    for (bool umbrella : {true, false}) {
        resetGameAndFake();
        useVirtualClock(0);
        fill(0, 100, 100, fieldHeight - 1);  // the cliff top at row 100, left of column 101
        ground(400);
        makeWibbos(1);
        Wibbo& wibbo = place(0, 98, 99);
        wibbo.hasUmbrella = umbrella;
        int deepest = 0;
        for (int now = 100; now <= 20000 && wibbo.active && wibbo.y < 399; now += 100) {
            passAt(now);
            deepest = std::max(deepest, wibbo.fallDistance);
        }
        passAt(30000);  // the landing step
        if (umbrella) {
            EXPECT_EQ(wibbo.active, 1);
            EXPECT_EQ(wibbo.y, 399);
            EXPECT_LT(deepest, 13);
            EXPECT_EQ(wibbo.floating, 0);  // cleared on landing
            EXPECT_EQ(wibbo.fallDistance, 0);
        } else {
            EXPECT_EQ(wibbo.active, 0) << "without the umbrella the same fall kills";
        }
    }
}

TEST_F(Walker, ClimberRisesUpTheWallAndStepsOntoItsTop) {
    const int top = 250;
    ground(300);
    fill(110, top, 130, 299);
    makeWibbos(1);
    Wibbo& wibbo = place(0, 105, 299);
    wibbo.canClimb = 1;
    passes(100, 400, 100);  // walks to the foot of the wall
    ASSERT_EQ(wibbo.x, 109);
    int now = 500;
    for (int y = 298; y >= top + 2; --y, now += 100) {
        passAt(now);
        ASSERT_EQ(wibbo.x, 109);
        ASSERT_EQ(wibbo.y, y);
        ASSERT_EQ(wibbo.climbing, 1);
    }
    passAt(now);
    EXPECT_EQ(wibbo.x, 110);
    EXPECT_EQ(wibbo.y, top - 1);
    EXPECT_EQ(wibbo.climbing, 0);
    EXPECT_EQ(wibbo.direction, facingRight);
}

TEST_F(Walker, ClimberDoesNotFallAndClimbsOnIntoAnOverhang) {
    fill(110, 200, 130, 299);  // a wall standing in the air, with a roof
    fill(100, 280, 109, 280);  // over the climber
    makeWibbos(1);
    Wibbo& wibbo = place(0, 109, 290);
    wibbo.canClimb = 1;
    wibbo.climbing = 1;
    wibbo.fallDistance = 30;
    wibbo.floating = 1;
    passes(100, 1500, 100);
    EXPECT_EQ(wibbo.x, 109);
    EXPECT_EQ(wibbo.y, 275);  // through row 280 of the roof
    EXPECT_EQ(wibbo.fallDistance, 0);
    EXPECT_EQ(wibbo.floating, 0);
    EXPECT_EQ(wibbo.active, 1);
}

TEST_F(Walker, LeavesTheMapOnThePassAfterCrossingTheBorder) {
    ground(300);
    makeWibbos(1);
    Wibbo& wibbo = place(0, 634, 299);
    passAt(100);
    EXPECT_EQ(wibbo.x, 635);
    passAt(150);
    EXPECT_EQ(wibbo.active, 1);
    passAt(200);  // the step takes it to 636; the border sees that next pass
    EXPECT_EQ(wibbo.x, 636);
    EXPECT_EQ(wibbo.active, 1);
    EXPECT_EQ(effects(soundLeftScreen), 0);
    passAt(210);
    EXPECT_EQ(wibbo.active, 0);
    EXPECT_EQ(game.wibbosOut, 0);
    EXPECT_EQ(effects(soundLeftScreen), 1);
    passes(220, 1000);
    EXPECT_EQ(game.wibbosOut, 0);
    EXPECT_EQ(wibbo.x, 636);
}

TEST_F(Walker, BorderKeepsFiveToSixThirtyFiveAcrossAndFiveToFourSeventyFiveDown) {
    struct Spot {
        int x, y;
        bool stays;
    };
    const Spot spots[] = {{5, 100, true},   {635, 100, true}, {100, 5, true},   {100, 475, true},
                          {4, 100, false},  {636, 100, false}, {100, 4, false}, {100, 476, false},
                          {-90000, 100, false}, {100, 2000000000, false}};
    const int n = sizeof(spots) / sizeof(spots[0]);
    makeWibbos(n);
    for (int i = 0; i < n; ++i) place(i, spots[i].x, spots[i].y).lastStep = 1e9f;
    passAt(0);
    for (int i = 0; i < n; ++i) EXPECT_EQ(game.wibbos[i].active, spots[i].stays ? 1 : 0) << i;
    EXPECT_EQ(game.wibbosOut, 4);
    EXPECT_EQ(effects(soundLeftScreen), 6);
}

TEST_F(Walker, ExitZoneBoundsAreAllStrict) {
    game.exitZone = ExitZone{100, 200, 150, 250};
    struct Spot {
        int x, y;
        bool rescued;
    };
    const Spot spots[] = {{100, 225, false}, {150, 225, false}, {125, 200, false}, {125, 250, false},
                          {101, 201, true},  {149, 249, true},  {125, 225, true}};
    const int n = sizeof(spots) / sizeof(spots[0]);
    makeWibbos(n);
    for (int i = 0; i < n; ++i) place(i, spots[i].x, spots[i].y).lastStep = 1e9f;
    passAt(0);
    for (int i = 0; i < n; ++i) EXPECT_EQ(game.wibbos[i].active, spots[i].rescued ? 0 : 1) << i;
    EXPECT_EQ(game.rescuedCount, 3);
    EXPECT_EQ(game.wibbosOut, 4);
    EXPECT_EQ(effects(soundRescued), 3);
    passAt(10);
    EXPECT_EQ(game.rescuedCount, 3);
}

TEST_F(Walker, BorderComesBeforeRescue) {
    game.exitZone = ExitZone{0, 0, 50, 50};
    makeWibbos(1);
    place(0, 4, 20).lastStep = 1e9f;
    passAt(0);
    EXPECT_EQ(game.wibbos[0].active, 0);
    EXPECT_EQ(game.rescuedCount, 0);
    EXPECT_EQ(game.wibbosOut, 0);
    EXPECT_EQ(effects(soundLeftScreen), 1);
    EXPECT_EQ(effects(soundRescued), 0);
}

TEST_F(Walker, WalkingIntoTheExitZoneIsRescuedNextPass) {
    ground(300);
    game.exitZone = ExitZone{100, 290, 120, 310};
    makeWibbos(1);
    Wibbo& wibbo = place(0, 99, 299);
    passAt(100);
    EXPECT_EQ(wibbo.x, 100);
    passAt(200);  // on the left edge: not inside, walks on to 101
    EXPECT_EQ(wibbo.active, 1);
    EXPECT_EQ(wibbo.x, 101);
    passAt(210);
    EXPECT_EQ(wibbo.active, 0);
    EXPECT_EQ(game.rescuedCount, 1);
}

TEST_F(Walker, NoSoundCallAtAllWithSoundOff) {
    game.soundEnabled = 0;
    game.exitZone = ExitZone{100, 200, 150, 250};
    makeWibbos(3);
    place(0, 125, 225);
    place(1, 700, 100);
    place(2, 300, 100).fallDistance = 60;
    fill(300, 101, 300, 101);
    passAt(100);
    EXPECT_EQ(game.wibbosOut, 0);
    EXPECT_EQ(game.rescuedCount, 1);
    EXPECT_EQ(fakeCallCount("platPlayWave"), 0);
}

TEST_F(Walker, AnEmptyOrUnallocatedGameChangesNothing) {
    passAt(100);  // no array at all
    makeWibbos(3);
    game.wibbos[1].x = 2;  // inactive, off the border: ignored
    passAt(200);
    EXPECT_EQ(game.wibbosOut, 0);
    EXPECT_EQ(fake.calls.size(), 0u);
}
}  // namespace
