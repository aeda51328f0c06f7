// sim_jobs_test.cpp -- builder, blocker, tunneler and digger runs on small
// terrains, the dig shape itself, and the full hole and stair lists.
#include <vector>

#include "sim/terrain_jobs.h"
#include "sim_scenario.h"

namespace {
using Jobs = SimScenario;

// The dig shape as a table of rows: dy, first and last dx.
struct Run {
    int dy, from, to;
};
const Run digRows[] = {{-6, 0, 1},  {-5, -1, 2}, {-4, -2, 2}, {-3, -3, 4}, {-2, -4, 5}, {-1, -5, 5},
                       {0, -5, 5},  {1, -5, 5},  {2, -4, 4},  {3, -3, 3},  {4, -2, 2},  {5, -1, 1}};

// Checks that exactly the runs around (cx, cy) are free in a field that was
// solid all over.
void expectOnlyShapeCleared(const Run* runs, int rowCount, int cx, int cy, int cells) {
    int freeCells = fieldWidth * fieldHeight - SimScenario::solidCells();
    EXPECT_EQ(freeCells, cells);
    for (int r = 0; r < rowCount; ++r) {
        const Run& run = runs[r];
        int y = cy + run.dy;
        for (int dx = run.from - 1; dx <= run.to + 1; ++dx) {
            bool inside = dx >= run.from && dx <= run.to;
            EXPECT_EQ(cellFree(cx + dx, y), inside) << "dy " << run.dy << " dx " << dx;
        }
    }
}

TEST_F(Jobs, DigShapeIsEightySixCellsAndReachesFurtherRightOnFourRows) {
    for (int direction : {facingRight, facingLeft}) {
        resetGameAndFake();
        useVirtualClock(0);
        fill(0, 0, fieldWidth - 1, fieldHeight - 1);
        makeWibbos(1);
        place(0, 300, 200, direction, jobTunneler);
        passAt(500);
        // A tunneler's centre is four rows above its feet; the shape is the
        // same whichever way it faces.
        expectOnlyShapeCleared(digRows, 12, 300, 196, 86);
        EXPECT_FALSE(cellFree(295, 194));  // dy -2 stops at dx -4 ...
        EXPECT_TRUE(cellFree(305, 194));   // ... but runs on to dx +5
    }
}

TEST_F(Jobs, DiggerCentresItsShapeOneRowBelowItsFeet) {
    fill(0, 0, fieldWidth - 1, fieldHeight - 1);
    makeWibbos(1);
    Wibbo& digger = place(0, 300, 200, facingLeft, jobDigger);
    passAt(500);
    expectOnlyShapeCleared(digRows, 12, 300, 201, 86);
    EXPECT_EQ(digger.x, 300);
    EXPECT_EQ(digger.y, 203);
    ASSERT_EQ(game.holeCount, 1);
    EXPECT_EQ(game.holes[0].left, 295);
    EXPECT_EQ(game.holes[0].top, 195);
    EXPECT_EQ(game.holes[0].right, 305);
    EXPECT_EQ(game.holes[0].bottom, 206);
}

class BuilderRun : public SimScenario, public ::testing::WithParamInterface<int> {};

TEST_P(BuilderRun, LaysFifteenBlocksAndEndsSixtyColumnsOnThirtyRowsUp) {
    const int direction = GetParam();
    const int d = direction == facingRight ? 1 : -1;
    const int x = 300, y = 299;
    ground(300);
    makeWibbos(1);
    Wibbo& builder = place(0, x, y, direction, jobBuilder);
    std::vector<int> warningsAfterStep;
    for (int k = 0; k < 15; ++k) {
        passAt(699.0 + 700.0 * k);  // not yet due
        ASSERT_EQ(game.stairCount, k);
        passAt(700.0 * (k + 1));
        ASSERT_EQ(game.stairCount, k + 1);
        ASSERT_EQ(builder.x, x + 4 * (k + 1) * d);
        ASSERT_EQ(builder.y, y - 2 * (k + 1));
        if (k < 14) {
            // It stays where the step put it: over a free cell, it does not fall.
            passAt(700.0 * (k + 1) + 350);
            ASSERT_EQ(builder.y, y - 2 * (k + 1));
        }
        warningsAfterStep.push_back(effects(soundBuilderEnd));
    }
    EXPECT_EQ(warningsAfterStep, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 5}));
    EXPECT_EQ(builder.job, jobWalker);
    EXPECT_EQ(builder.jobSteps, 0);
    EXPECT_EQ(builder.x, x + 60 * d);
    EXPECT_EQ(builder.y, y - 30);

    for (int k = 0; k < 15; ++k) {
        const StairBlock& block = game.stairs[k];
        EXPECT_EQ(block.used, 1);
        EXPECT_EQ(block.x, x + 4 * k * d);
        EXPECT_EQ(block.y, y - 2 * k);
        for (int along = 0; along <= 3; ++along) {
            EXPECT_TRUE(cellSolid(x + (4 * k + along) * d, y - 2 * k)) << "block " << k;
            EXPECT_TRUE(cellSolid(x + (4 * k + along) * d, y - 2 * k - 1)) << "block " << k;
        }
    }
    // The blocks do not overlap: with all their cells solid, nothing else is.
    EXPECT_EQ(solidCells(), fieldWidth * (fieldHeight - 300) + 15 * 8);

    // A walker again, it stands one column past its top block and falls.
    passAt(700.0 * 15 + 100);
    EXPECT_EQ(builder.x, x + 60 * d);
    EXPECT_EQ(builder.y, y - 27);
    EXPECT_EQ(builder.fallDistance, 3);
}
INSTANTIATE_TEST_SUITE_P(BothWays, BuilderRun, ::testing::Values(facingRight, facingLeft));

TEST_F(Jobs, BuilderContinuedFromBelowZeroWarnsOnlyFromTen) {
    ground(300);
    makeWibbos(1);
    Wibbo& builder = place(0, 300, 299, facingRight, jobBuilder);
    builder.jobSteps = -4;
    for (int k = 1; k <= 19; ++k) passAt(700.0 * k);
    EXPECT_EQ(game.stairCount, 19);
    EXPECT_EQ(effects(soundBuilderEnd), 5);
    EXPECT_EQ(builder.job, jobWalker);
    EXPECT_EQ(builder.y, 299 - 38);
}

// A builder facing `direction` at (300, 299) with one solid cell at
// (300 + dx, 299 + dy): is it blocked?
struct BlockCase {
    int direction, dx, dy;
    bool blocked;
};
class BuilderBlock : public SimScenario, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BuilderBlock, LooksAtItsOwnCellAndThreeCellsAheadTwoRowsUp) {
    const BlockCase& c = GetParam();
    setCell(300 + c.dx, 299 + c.dy, 1);
    makeWibbos(1);
    Wibbo& builder = place(0, 300, 299, c.direction, jobBuilder);
    builder.jobSteps = 5;
    passAt(700);
    EXPECT_EQ(builder.job, c.blocked ? jobWalker : jobBuilder);
    EXPECT_EQ(game.stairCount, c.blocked ? 0 : 1);
    EXPECT_EQ(builder.jobSteps, c.blocked ? 0 : 6);
    EXPECT_EQ(builder.x, c.blocked ? 300 : (c.direction == facingRight ? 304 : 296));
    EXPECT_EQ(solidCells(), c.blocked ? 1 : 9 - (cellInside(300 + c.dx, 299 + c.dy) &&
                                                         (c.dy == 0 || c.dy == -1) &&
                                                         (c.direction == facingRight ? c.dx >= 0 && c.dx <= 3
                                                                                     : c.dx <= 0 && c.dx >= -3)));
    EXPECT_FLOAT_EQ(builder.lastStep, c.blocked ? 0 : 700);
    EXPECT_EQ(builder.animFrame, c.blocked ? 0 : 1);
}
INSTANTIATE_TEST_SUITE_P(
    Cells, BuilderBlock,
    ::testing::Values(BlockCase{facingRight, 0, 0, true}, BlockCase{facingRight, 1, -2, true},
                      BlockCase{facingRight, 2, -2, true}, BlockCase{facingRight, 3, -2, true},
                      BlockCase{facingLeft, 0, 0, true}, BlockCase{facingLeft, -1, -2, true},
                      BlockCase{facingLeft, -3, -2, true},
                      // Cells it does not look at.
                      BlockCase{facingRight, 4, -2, false}, BlockCase{facingRight, -1, -2, false},
                      BlockCase{facingRight, 0, -2, false}, BlockCase{facingRight, 1, -1, false},
                      BlockCase{facingRight, 1, -3, false}, BlockCase{facingRight, 1, 0, false},
                      BlockCase{facingLeft, 1, -2, false}, BlockCase{facingLeft, -4, -2, false}));

TEST_F(Jobs, BlockedBuilderEndsThePassBeforeEveryLaterStage) {
    ground(300);
    game.exitZone = ExitZone{500, 280, 560, 310};
    makeWibbos(7);
    Wibbo& before = place(0, 100, 299);
    Wibbo& builder = place(1, 200, 299, facingRight, jobBuilder);
    builder.jobSteps = 3;
    builder.lastStep = 50;
    builder.bombArmed = 1;  // due, yet not tested in this pass
    builder.fuseStart = -5000;
    setCell(202, 297, 1);
    Wibbo& walker = place(2, 300, 299);
    Wibbo& offMap = place(3, 700, 299);
    Wibbo& rescued = place(4, 530, 299);
    Wibbo& bomber = place(5, 400, 299);
    bomber.bombArmed = 1;
    bomber.fuseStart = -5000;
    place(6, 450, 290).lastStep = 0;  // would fall

    passAt(750);
    EXPECT_EQ(before.x, 101);
    EXPECT_EQ(builder.job, jobWalker);
    EXPECT_EQ(builder.jobSteps, 0);
    EXPECT_FLOAT_EQ(builder.lastStep, 50);
    EXPECT_EQ(builder.active, 1);
    EXPECT_EQ(game.stairCount, 0);
    EXPECT_EQ(walker.x, 300);
    EXPECT_EQ(offMap.active, 1);
    EXPECT_EQ(rescued.active, 1);
    EXPECT_EQ(bomber.active, 1);
    EXPECT_EQ(game.wibbos[6].y, 290);
    EXPECT_EQ(game.wibbosOut, 7);
    EXPECT_EQ(fake.calls.size(), 0u);

    // The next pass updates everyone; the former builder walks at once.
    passAt(760);
    EXPECT_EQ(builder.active, 0);  // its bomb, now tested
    EXPECT_EQ(walker.x, 301);
    EXPECT_EQ(offMap.active, 0);
    EXPECT_EQ(rescued.active, 0);
    EXPECT_EQ(bomber.active, 0);
    EXPECT_EQ(game.wibbos[6].y, 293);
    EXPECT_EQ(game.rescuedCount, 1);
}

TEST_F(Jobs, BlockedBuilderWalksAtItsNextPass) {
    ground(300);
    makeWibbos(1);
    Wibbo& builder = place(0, 200, 299, facingRight, jobBuilder);
    builder.lastStep = 0;
    setCell(203, 297, 1);
    passAt(700);
    EXPECT_EQ(builder.job, jobWalker);
    passAt(701);
    EXPECT_EQ(builder.x, 201);
    EXPECT_FLOAT_EQ(builder.lastStep, 701);
}

TEST_F(Jobs, TunnelerOnFlatGroundMakesTenStepsAndLeavesATrench) {
    ground(300);
    makeWibbos(1);
    Wibbo& tunneler = place(0, 100, 299, facingRight, jobTunneler);
    for (int k = 1; k <= 10; ++k) {
        passAt(500.0 * k - 1);
        ASSERT_EQ(game.holeCount, k - 1);
        passAt(500.0 * k);
        ASSERT_EQ(tunneler.x, 100 + 3 * k);
        ASSERT_EQ(tunneler.y, 299);  // no fall while tunnelling
        const HoleRect& hole = game.holes[k - 1];
        int startX = 100 + 3 * (k - 1);
        EXPECT_EQ(hole.left, startX - 5);
        EXPECT_EQ(hole.top, 289);
        EXPECT_EQ(hole.right, startX + 5);
        EXPECT_EQ(hole.bottom, 300);
        EXPECT_EQ(tunneler.animFrame, k % 2);
    }
    EXPECT_EQ(tunneler.job, jobWalker);
    EXPECT_EQ(tunneler.jobSteps, 0);
    EXPECT_EQ(tunneler.x, 130);
    // The shape's bottom row is three cells wide: the trench runs unbroken
    // from column 99 to 128, one row deep.
    for (int column = 97; column <= 131; ++column) {
        EXPECT_EQ(cellFree(column, 300), column >= 99 && column <= 128) << column;
        EXPECT_TRUE(cellSolid(column, 301));
    }
    EXPECT_EQ(solidCells(), fieldWidth * (fieldHeight - 300) - 30);

    // Facing back the other way, the walker drops into its trench.
    tunneler.direction = facingLeft;
    passAt(5100);
    passAt(5200);
    passAt(5300);
    EXPECT_EQ(tunneler.x, 128);
    EXPECT_EQ(tunneler.y, 300);
}

TEST_F(Jobs, TunnelerFacingLeftDigsTheSameUnmirroredShape) {
    fill(0, 0, fieldWidth - 1, fieldHeight - 1);
    makeWibbos(1);
    Wibbo& tunneler = place(0, 300, 200, facingLeft, jobTunneler);
    passAt(500);
    passAt(1000);
    EXPECT_EQ(tunneler.x, 294);
    // Second centre (297, 196): its row dy -6 is (297..298, 190); the first
    // step's was (300..301, 190).
    for (int column = 295; column <= 303; ++column)
        EXPECT_EQ(cellFree(column, 190), column == 297 || column == 298 || column == 300 || column == 301)
            << column;
}

TEST_F(Jobs, TunnelerInOpenAirEndsAtOnceWithoutHoleOrMove) {
    ground(300);
    makeWibbos(1);
    Wibbo& tunneler = place(0, 100, 280, facingRight, jobTunneler);
    tunneler.fallDistance = 7;
    passAt(499);
    EXPECT_EQ(tunneler.job, jobTunneler);
    passAt(500);
    EXPECT_EQ(tunneler.job, jobWalker);
    EXPECT_EQ(tunneler.jobSteps, 0);
    EXPECT_EQ(tunneler.x, 100);
    EXPECT_EQ(tunneler.y, 280);
    EXPECT_EQ(tunneler.animFrame, 0);
    EXPECT_FLOAT_EQ(tunneler.lastStep, 500);
    EXPECT_EQ(game.holeCount, 0);
    // As a walker it falls, its earlier fall count carried on.
    passAt(599);
    EXPECT_EQ(tunneler.y, 280);
    passAt(600);
    EXPECT_EQ(tunneler.y, 283);
    EXPECT_EQ(tunneler.fallDistance, 10);
}

TEST_F(Jobs, DiggerOnThickGroundGoesThirtyRowsDownInTenSteps) {
    ground(300);
    makeWibbos(1);
    Wibbo& digger = place(0, 100, 299, facingRight, jobDigger);
    passes(0, 5000);
    EXPECT_EQ(digger.job, jobWalker);
    EXPECT_EQ(digger.jobSteps, 0);
    EXPECT_EQ(digger.x, 100);
    EXPECT_EQ(digger.y, 329);
    ASSERT_EQ(game.holeCount, 10);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(game.holes[k].left, 95);
        EXPECT_EQ(game.holes[k].top, 299 + 3 * k - 5);
        EXPECT_EQ(game.holes[k].right, 105);
        EXPECT_EQ(game.holes[k].bottom, 299 + 3 * k + 6);
    }
}

TEST_F(Jobs, DiggerBreakingIntoACavityEndsAtTheFirstEmptyShapeAndFalls) {
    fill(0, 300, fieldWidth - 1, 311);  // twelve rows of ground over a cavity
    ground(345);
    makeWibbos(1);
    Wibbo& digger = place(0, 100, 299, facingRight, jobDigger);
    for (int k = 1; k <= 5; ++k) passAt(500.0 * k);
    EXPECT_EQ(digger.job, jobDigger);
    EXPECT_EQ(digger.y, 314);
    EXPECT_EQ(game.holeCount, 5);
    passAt(3000);  // nothing solid left in the shape around (100, 315)
    EXPECT_EQ(digger.job, jobWalker);
    EXPECT_EQ(digger.jobSteps, 0);
    EXPECT_EQ(digger.y, 314);
    EXPECT_EQ(game.holeCount, 5);
    passes(3100, 5000, 100);
    EXPECT_EQ(digger.active, 1);
    EXPECT_EQ(digger.y, 344);
}

TEST_F(Jobs, BlockerOnlyFlipsItsPictureEverySecond) {
    makeWibbos(1);
    Wibbo& blocker = place(0, 100, 200, facingRight, jobBlocker);  // in the air
    passAt(999);
    EXPECT_EQ(blocker.animFrame, 0);
    passAt(1000);
    EXPECT_EQ(blocker.animFrame, 1);
    passAt(1999);
    EXPECT_EQ(blocker.animFrame, 1);
    passes(2000, 5000);  // four more steps
    EXPECT_EQ(blocker.animFrame, 1);
    EXPECT_EQ(blocker.x, 100);
    EXPECT_EQ(blocker.y, 200);
    EXPECT_EQ(blocker.job, jobBlocker);
    EXPECT_FLOAT_EQ(blocker.lastStep, 5000);
}

TEST_F(Jobs, AJobsFirstStepIsDueItsPeriodAfterTheLastStepOfAnyKind) {
    ground(300);
    makeWibbos(1);
    Wibbo& wibbo = place(0, 100, 299);
    passAt(100);
    wibbo.job = jobDigger;  // given between passes
    passAt(599);
    EXPECT_EQ(wibbo.y, 299);
    passAt(600);
    EXPECT_EQ(wibbo.y, 302);
}

TEST_F(Jobs, FullListsRefuseTheRecordButTheStepGoesOn) {
    ground(300);
    game.holeCount = maxHoles;
    game.stairCount = maxStairs;
    game.holes[maxHoles - 1] = HoleRect{1, 2, 3, 4};
    game.stairs[maxStairs - 1] = StairBlock{0, 5, 6};
    makeWibbos(3);
    Wibbo& digger = place(0, 100, 299, facingRight, jobDigger);
    Wibbo& tunneler = place(1, 300, 299, facingRight, jobTunneler);
    Wibbo& builder = place(2, 500, 299, facingRight, jobBuilder);
    passAt(700);
    EXPECT_EQ(game.holeCount, maxHoles);
    EXPECT_EQ(game.stairCount, maxStairs);
    EXPECT_EQ(game.holes[maxHoles - 1].left, 1);
    EXPECT_EQ(game.stairs[maxStairs - 1].x, 5);
    EXPECT_EQ(digger.y, 302);
    EXPECT_TRUE(cellFree(100, 300));
    EXPECT_EQ(tunneler.x, 303);
    EXPECT_TRUE(cellFree(300, 300));
    EXPECT_EQ(builder.x, 504);
    EXPECT_EQ(builder.jobSteps, 1);
    EXPECT_TRUE(cellSolid(503, 298));
}

// Near the edges the shapes reach off the field: those cells read free and
// are never written, so nothing wraps into the neighbouring column.
TEST_F(Jobs, DigShapeOffTheFieldReadsFreeAndIsNeverWritten) {
    // A tunneler at row 8 reaches row -2, which would be (99, 478) if wrapped.
    fill(99, 476, 99, 479);
    makeWibbos(1);
    Wibbo& tunneler = place(0, 100, 8, facingRight, jobTunneler);
    passAt(500);
    EXPECT_EQ(tunneler.job, jobWalker) << "a wrapped cell was read as solid";
    EXPECT_EQ(game.holeCount, 0);

    // Digging for real next to the edges: a digger at row 474 reaches row 480,
    // a tunneler at column 635 reaches column 640.
    resetGameAndFake();
    useVirtualClock(0);
    fill(0, 0, fieldWidth - 1, fieldHeight - 1);
    makeWibbos(3);
    place(0, 200, 474, facingRight, jobDigger);
    place(1, 635, 300, facingRight, jobTunneler);
    place(2, 400, 8, facingRight, jobTunneler);
    passAt(500);
    EXPECT_EQ(game.holeCount, 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_TRUE(cellSolid(201, row)) << "row 480 of column 200 is not row 0 of column 201";
        EXPECT_TRUE(cellSolid(199, row));
    }
    for (int row = 470; row < fieldHeight; ++row) EXPECT_TRUE(cellSolid(399, row));
    EXPECT_TRUE(cellFree(639, 296));
    EXPECT_TRUE(cellFree(400, 2));
    EXPECT_TRUE(cellFree(200, 479));
}
}  // namespace
