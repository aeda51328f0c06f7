// sim_bombs_test.cpp -- fuses, explosions and their craters, and the nuke as
// the update pass sees it.
#include <cstring>

#include "sim_scenario.h"

namespace {
using Bombs = SimScenario;

// A Wibbo that will not step, with a fuse lit at `fuseStart`.
Wibbo& bomber(int i, int x, int y, float fuseStart) {
    Wibbo& wibbo = SimScenario::place(i, x, y);
    wibbo.lastStep = 1e9f;
    wibbo.bombArmed = 1;
    wibbo.fuseStart = fuseStart;
    return wibbo;
}

TEST_F(Bombs, ExplodesFiveSecondsAfterItsFuseWithADiscOfACrater) {
    fill(0, 0, fieldWidth - 1, fieldHeight - 1);
    makeWibbos(2);
    Wibbo& wibbo = bomber(0, 300, 200, 1000);
    place(1, 100, 100).lastStep = 1e9f;
    passAt(5999.5);
    EXPECT_EQ(wibbo.active, 1);
    EXPECT_EQ(solidCells(), fieldWidth * fieldHeight);
    passAt(6000);
    EXPECT_EQ(wibbo.active, 0);
    EXPECT_EQ(wibbo.bombArmed, 1);
    EXPECT_EQ(game.wibbosOut, 1);
    EXPECT_EQ(effects(soundBomb), 1);

    // Rows y - 9 .. y + 5, each one unbroken run around column x.
    struct Run {
        int row, half;
    };
    const Run runs[] = {{191, 1}, {192, 2}, {193, 3}, {194, 5}, {195, 6}, {196, 7}, {197, 8}, {198, 8},
                        {199, 8}, {200, 7}, {201, 6}, {202, 5}, {203, 3}, {204, 2}, {205, 1}};
    int cleared = 0;
    for (const Run& run : runs) {
        for (int column = 300 - run.half - 1; column <= 300 + run.half + 1; ++column)
            EXPECT_EQ(cellFree(column, run.row), column >= 300 - run.half && column <= 300 + run.half)
                << "row " << run.row << " column " << column;
        cleared += 2 * run.half + 1;
    }
    EXPECT_EQ(cleared, 159);
    EXPECT_EQ(solidCells(), fieldWidth * fieldHeight - 159);

    ASSERT_EQ(game.holeCount, 1);
    EXPECT_EQ(game.holes[0].left, 292);
    EXPECT_EQ(game.holes[0].top, 190);
    EXPECT_EQ(game.holes[0].right, 308);
    EXPECT_EQ(game.holes[0].bottom, 206);
    // The burst flies from the feet, not from the crater's centre.
    ASSERT_EQ(game.particleEmitters[0].active, 1);
    for (const Particle& particle : game.particleEmitters[0].particles) {
        EXPECT_FLOAT_EQ(particle.x, 300);
        EXPECT_FLOAT_EQ(particle.y, 200);
    }

    passes(6010, 7000);
    EXPECT_EQ(effects(soundBomb), 1);
    EXPECT_EQ(game.wibbosOut, 1);
    EXPECT_EQ(game.holeCount, 1);
}

TEST_F(Bombs, ABomberRescuedBeforeItsFuseEndsNeverExplodes) {
    game.exitZone = ExitZone{400, 250, 450, 350};
    ground(300);
    makeWibbos(1);
    Wibbo& wibbo = place(0, 398, 299);
    wibbo.bombArmed = 1;
    wibbo.fuseStart = 0;
    passes(0, 4000);
    EXPECT_EQ(wibbo.active, 0);
    EXPECT_EQ(game.rescuedCount, 1);
    passes(4000, 8000);
    EXPECT_EQ(game.wibbosOut, 0);
    EXPECT_EQ(effects(soundBomb), 0);
    EXPECT_EQ(game.holeCount, 0);
    EXPECT_EQ(solidCells(), fieldWidth * (fieldHeight - 300));
}

TEST_F(Bombs, ExplodesWhereTheSamePassesStepTookIt) {
    ground(300);
    makeWibbos(1);
    Wibbo& digger = place(0, 200, 299, facingRight, jobDigger);
    digger.bombArmed = 1;
    digger.fuseStart = -4500;
    passAt(500);  // the dig step and the fuse's end in one pass
    EXPECT_EQ(digger.active, 0);
    ASSERT_EQ(game.holeCount, 2);
    EXPECT_EQ(game.holes[1].top, 302 - 10);
    EXPECT_EQ(game.holes[1].bottom, 302 + 6);
}

TEST_F(Bombs, ABlockerBlowsAwayItsOwnPost) {
    ground(300);
    makeWibbos(1);
    Wibbo& blocker = bomber(0, 200, 299, 0);
    blocker.job = jobBlocker;
    // The post the blocker command raises around it.
    fill(200, 292, 200, 299);
    fill(199, 294, 199, 299);
    fill(201, 294, 201, 299);
    passAt(5000);
    EXPECT_EQ(blocker.active, 0);
    for (int column = 199; column <= 201; ++column)
        for (int row = 290; row <= 299; ++row) EXPECT_TRUE(cellFree(column, row)) << column << "," << row;
}

TEST_F(Bombs, NukedWibbosExplodeInIndexOrderEachInItsOwnFirstDuePass) {
    ground(300);
    makeWibbos(5);
    bomber(0, 100, 299, 1000);  // lit by the nuke
    bomber(1, 200, 299, 400);   // lit earlier by the Bomber skill
    bomber(2, 300, 299, 1000);
    Wibbo& gone = bomber(3, 400, 299, 1000);
    gone.active = 0;  // left the map before; stays gone
    game.wibbosOut -= 1;
    Wibbo& waiting = game.wibbos[4];  // not yet released
    waiting.x = 500;
    waiting.y = 299;
    waiting.direction = facingRight;
    waiting.bombArmed = 1;
    waiting.fuseStart = 1000;

    passAt(5400);
    EXPECT_EQ(game.wibbos[1].active, 0);
    EXPECT_EQ(game.wibbos[0].active, 1);
    EXPECT_EQ(game.holeCount, 1);
    passAt(6000);
    EXPECT_EQ(game.wibbos[0].active, 0);
    EXPECT_EQ(game.wibbos[2].active, 0);
    ASSERT_EQ(game.holeCount, 3);
    EXPECT_EQ(game.holes[1].left, 92);
    EXPECT_EQ(game.holes[2].left, 292);
    EXPECT_EQ(game.wibbosOut, 0);
    EXPECT_EQ(effects(soundBomb), 3);
    EXPECT_TRUE(cellSolid(400, 300));

    // Released after its fuse ended: it explodes in its first pass, after
    // its first step.
    waiting.active = 1;
    waiting.lastStep = 6900;
    game.wibbosOut += 1;
    passAt(7000);
    EXPECT_EQ(waiting.active, 0);
    EXPECT_EQ(game.holes[3].left, 501 - 8);
    EXPECT_EQ(game.wibbosOut, 0);
    EXPECT_EQ(game.wibbos[3].active, 0);
    EXPECT_EQ(effects(soundBomb), 4);
}

// Near the edges the crater reaches off the field: nothing is written there.
TEST_F(Bombs, CraterOffTheFieldIsNeverWritten) {
    fill(0, 0, fieldWidth - 1, fieldHeight - 1);
    makeWibbos(3);
    bomber(0, 300, 6, 0);    // reaches row -3: would be (299, 477..479)
    bomber(1, 150, 475, 0);  // reaches row 480: would be (151, 0)
    bomber(2, 5, 100, 0);    // reaches column -3
    passAt(5000);
    EXPECT_EQ(game.holeCount, 3);
    for (int row = 470; row < fieldHeight; ++row) EXPECT_TRUE(cellSolid(299, row)) << row;
    for (int row = 0; row < 5; ++row) EXPECT_TRUE(cellSolid(151, row)) << row;
    EXPECT_TRUE(cellFree(300, 0));
    EXPECT_TRUE(cellFree(150, 479));
    EXPECT_TRUE(cellFree(0, 99));
    EXPECT_TRUE(cellSolid(0, 90));
}

TEST_F(Bombs, AFullHoleListStillLetsTheBombGoOff) {
    fill(0, 0, fieldWidth - 1, fieldHeight - 1);
    game.holeCount = maxHoles;
    makeWibbos(1);
    bomber(0, 300, 200, 0);
    passAt(5000);
    EXPECT_EQ(game.wibbos[0].active, 0);
    EXPECT_EQ(game.holeCount, maxHoles);
    EXPECT_EQ(solidCells(), fieldWidth * fieldHeight - 159);
    EXPECT_EQ(game.particleEmitters[0].active, 1);
}
}  // namespace
