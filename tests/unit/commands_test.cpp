// commands_test.cpp -- left clicks on Wibbos and on the skill panel, the
// assignment rules, the nuke and the right click.
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "level/terrain_mask.h"
#include "services/game_clock.h"
#include "services/sound_effects.h"
#include "shell/level_play.h"
#include "test_support.h"
#include "ui/in_game_commands.h"

namespace {
using Cell = std::pair<int, int>;

// Drives the in-game mouse commands against the real game state and checks what each click leaves
// behind. The fixture builds a level with three active Wibbos, five of each skill in stock and a
// virtual clock, and the tests change single fields before clicking. A click travels through
// levelState into handleLeftClick(), which may mark a Wibbo, give it the selected skill and then
// act on the panel. Results are read back from game, the terrain mask and the calls recorded in
// fake. As all of this is global, it is reset before and after each test.
class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameAndFake();
        useVirtualClock(0);
        resetLevel(LevelStart{3, 100, 200, facingRight});
        // The clock moves on only after the level is reset, so a stamp of 1234 in markTime or
        // fuseStart can only come from the click under test.
        useVirtualClock(1234);
        for (int i = 0; i < 3; ++i) game.wibbos[i].active = 1;
        game.wibbos[1].x = 300;
        game.wibbos[2].x = 400;
        // With five of everything, one skill spent shows as 4 and a refused one as 5.
        for (int32_t& stock : game.skillStock) stock = 5;
    }
    void TearDown() override {
        resetGameAndFake();
    }

    // handleLeftClick() takes no arguments: it reads the position from levelState, so both
    // coordinates have to be stored before the call.
    static void click(int x, int y) {
        levelState.clickX = x;
        levelState.clickY = y;
        handleLeftClick();
    }
    static Wibbo& first() { return game.wibbos[0]; }
    // Collects every non-zero cell of the whole field, not just those near the Wibbo. Comparing
    // this set with an expected one therefore also catches cells written in the wrong place.
    static std::set<Cell> solidCells() {
        std::set<Cell> cells;
        for (int x = 0; x < fieldWidth; ++x)
            for (int y = 0; y < fieldHeight; ++y)
                if (game.terrainMask[cellIndex(x, y)]) cells.insert({x, y});
        return cells;
    }
};

// The first Wibbo stands at 100,200. Its box runs from x - 5 to x + 5 and from y - 11 to y, so
// 95..105 by 189..200, both ends included. The cases take two opposite corners, a point inside and
// one pixel beyond each side.
TEST_F(Commands, HitBoxIsElevenByTwelvePixelsEndingAtTheFeet) {
    struct Case {
        int x, y;
        bool hit;
    } cases[] = {{95, 189, true},  {105, 200, true},  {100, 195, true},  {94, 195, false},
                 {106, 195, false}, {100, 188, false}, {100, 201, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "click at " << c.x << "," << c.y);
        // The same Wibbo serves all cases, so the mark of an earlier hit has to go. A markTime of
        // -1 cannot be confused with the clock's 1234.
        first().marked = 0;
        first().markTime = -1;
        click(c.x, c.y);
        EXPECT_EQ(first().marked, c.hit ? 1 : 0);
        EXPECT_FLOAT_EQ(first().markTime, c.hit ? 1234.0f : -1.0f);
    }
}

TEST_F(Commands, ClickOnEmptyGroundOnlyPlaysTheSound) {
    game.selectedSkill = skillBlocker;
    auto before = std::make_unique<GameState>(game);
    std::vector<Wibbo> wibbosBefore(game.wibbos, game.wibbos + 3);
    click(200, 300);
    EXPECT_EQ(std::memcmp(before.get(), &game, sizeof(GameState)), 0);
    // The Wibbos need a comparison of their own, because the bytes of game do not include them:
    // the refused assignments below change a mark and still expect game to compare equal.
    EXPECT_EQ(std::memcmp(wibbosBefore.data(), game.wibbos, 3 * sizeof(Wibbo)), 0);
    EXPECT_EQ(fake.calls, std::vector<std::string>{std::string("platPlayWave ") + soundClick});

    fake.calls.clear();
    game.soundEnabled = 0;
    click(200, 300);
    EXPECT_TRUE(fake.calls.empty());
}

// All three boxes contain 101,195. The first Wibbo already has a lit fuse and cannot take the
// bomb, yet it is marked and the search stops there: the click does not fall through to a Wibbo
// that could take it, and no stock is spent.
TEST_F(Commands, LowerIndexTakesTheClickEvenWhenItCannotTakeTheSkill) {
    game.wibbos[1].x = 100;
    game.wibbos[2].x = 102;
    first().bombArmed = 1;
    first().fuseStart = 50;
    game.selectedSkill = skillBomber;
    click(101, 195);
    EXPECT_EQ(first().marked, 1);
    EXPECT_FLOAT_EQ(first().fuseStart, 50);
    EXPECT_EQ(game.wibbos[1].marked, 0);
    EXPECT_EQ(game.wibbos[1].bombArmed, 0);
    EXPECT_EQ(game.wibbos[2].marked, 0);
    EXPECT_EQ(game.skillStock[skillBomber - 1], 5);

    // A Wibbo not on the map is passed over.
    first().active = 0;
    first().marked = 0;
    click(101, 195);
    EXPECT_EQ(first().marked, 0);
    EXPECT_EQ(game.wibbos[1].marked, 1);
    EXPECT_EQ(game.wibbos[1].bombArmed, 1);
}

// The areas are 42 pixels wide and start every 50 pixels: skill n covers x from 151 + 50n to 192 +
// 50n, so skill 2 has 251..292, and the nuke follows at 551..592. All share the rows 7..72. The
// gaps between them, such as 243..250, select nothing.
TEST_F(Commands, PanelAreasAndTheirBounds) {
    struct Case {
        int x, y;
        int skill;  // selected afterwards; -1 for the nuke
    } cases[] = {
        {201, 7, 1},   {242, 72, 1},  {200, 40, 0},  {243, 40, 0},  {220, 6, 0},   {220, 73, 0},
        {251, 40, 2},  {292, 40, 2},  {293, 40, 0},  {250, 40, 0},  {301, 40, 3},  {342, 40, 3},
        {351, 40, 4},  {392, 40, 4},  {401, 40, 5},  {442, 40, 5},  {451, 40, 6},  {492, 40, 6},
        {501, 40, 7},  {542, 40, 7},  {543, 40, 0},  {551, 7, -1},  {592, 72, -1}, {593, 40, 0},
        {550, 40, 0},  {600, 40, 0},  {642, 40, 0},  {651, 40, 0},  {220, 65535, 0}, {65535, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "click at " << c.x << "," << c.y);
        // Both values are put back for each case, or a selection or a nuke from an earlier click
        // could pass for the result of this one. The nuke sets the deadline to the clock plus
        // 5000, here 1234 + 5000 = 6234.
        game.selectedSkill = 0;
        game.endDeadline = 600000;
        click(c.x, c.y);
        EXPECT_EQ(game.selectedSkill, c.skill < 0 ? 0 : c.skill);
        EXPECT_FLOAT_EQ(game.endDeadline, c.skill < 0 ? 6234.0f : 600000.0f);
    }
}

// One click does both jobs, and the order matters: the Wibbo is served first with the old
// selection, then the panel changes it. The other way round this Wibbo would be offered the
// Blocker skill.
TEST_F(Commands, WibboOnThePanelGetsTheSkillChosenBeforeTheClick) {
    first().x = 260;
    first().y = 50;
    game.selectedSkill = skillTunneler;
    click(260, 45);  // inside the Blocker's area
    EXPECT_EQ(first().job, jobTunneler);
    EXPECT_EQ(game.selectedSkill, skillBlocker);
}

TEST_F(Commands, NewBuilderLaysItsFirstStairAndPlatform) {
    game.selectedSkill = skillBuilder;
    first().direction = facingLeft;
    // Three is the largest fall a new builder may have; the refused cases below start at 4.
    first().fallDistance = 3;
    first().jobSteps = 0;
    click(100, 200);
    EXPECT_EQ(first().job, jobBuilder);
    EXPECT_EQ(game.skillStock[0], 4);
    EXPECT_EQ(first().jobSteps, 0);
    ASSERT_EQ(game.stairCount, 1);
    EXPECT_EQ(game.stairs[0].used, 1);
    EXPECT_EQ(game.stairs[0].x, 102);
    EXPECT_EQ(game.stairs[0].y, 200);
    std::set<Cell> platform;
    // Four columns from x - 1 to x + 2 and the two rows just below the feet, eight cells in all.
    // The stair itself lies at x + 2 on the feet's own row and adds no solid cell.
    for (int x = 99; x <= 102; ++x)
        for (int y = 201; y <= 202; ++y) platform.insert({x, y});
    EXPECT_EQ(solidCells(), platform);
}

// Each case breaks one condition of an assignment, several of them right at the limit: a fall of 4
// for a builder, or 10 steps for a builder asking for more. The click must still mark the Wibbo,
// but change nothing else in it or in the game.
TEST_F(Commands, RefusedAssignmentsOnlyMarkTheWibbo) {
    struct Case {
        const char* what;
        int skill;
        std::function<void(Wibbo&)> setUp;
    } cases[] = {
        {"builder fallen 4 rows", skillBuilder, [](Wibbo& w) { w.fallDistance = 4; }},
        {"builder while floating", skillBuilder, [](Wibbo& w) { w.floating = 1; }},
        {"builder on a blocker", skillBuilder, [](Wibbo& w) { w.job = jobBlocker; }},
        {"builder out of stock", skillBuilder, [](Wibbo&) { game.skillStock[0] = 0; }},
        {"more builder at 10 steps", skillBuilder, [](Wibbo& w) { w.job = jobBuilder, w.jobSteps = 10; }},
        {"more builder falling", skillBuilder, [](Wibbo& w) { w.job = jobBuilder, w.jobSteps = 12, w.fallDistance = 4; }},
        {"blocker on a builder", skillBlocker, [](Wibbo& w) { w.job = jobBuilder; }},
        {"blocker, negative stock", skillBlocker, [](Wibbo&) { game.skillStock[1] = -2; }},
        {"second bomb", skillBomber, [](Wibbo& w) { w.bombArmed = 1, w.fuseStart = 7; }},
        {"tunneler on a digger", skillTunneler, [](Wibbo& w) { w.job = jobDigger; }},
        {"digger on a tunneler", skillDigger, [](Wibbo& w) { w.job = jobTunneler; }},
        {"second umbrella", skillFloater, [](Wibbo& w) { w.hasUmbrella = 1; }},
        {"climber twice", skillClimber, [](Wibbo& w) { w.canClimb = 1; }},
        {"no skill chosen", skillNone, [](Wibbo&) {}},
        {"climber out of stock", skillClimber, [](Wibbo&) { game.skillStock[6] = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is set up and torn down by hand around each case, so that one case's stock
        // or job does not leak into the next.
        SetUp();
        game.selectedSkill = c.skill;
        c.setUp(first());
        // Both copies are taken after the case's own changes, which thus belong to the state that
        // must survive the click.
        Wibbo before = first();
        auto stateBefore = std::make_unique<GameState>(game);
        click(100, 200);
        EXPECT_EQ(first().marked, 1);
        EXPECT_FLOAT_EQ(first().markTime, 1234);
        Wibbo after = first();
        // The mark is the one permitted change. Copying the old values back lets the remaining
        // bytes be compared as a whole.
        after.marked = before.marked;
        after.markTime = before.markTime;
        EXPECT_EQ(std::memcmp(&after, &before, sizeof(Wibbo)), 0);
        EXPECT_EQ(std::memcmp(stateBefore.get(), &game, sizeof(GameState)), 0);
        TearDown();
    }
}

// A builder with more than 10 steps behind it gets 15 taken off its count, so 11 becomes -4 and 15
// becomes 0. This costs one from stock but lays no stair and no platform, unlike making a new
// builder.
TEST_F(Commands, MoreBuilderStepsForABuilderNearTheEndOfItsRun) {
    struct Case {
        int stepsBefore, stepsAfter;
    } cases[] = {{11, -4}, {12, -3}, {15, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "jobSteps " << c.stepsBefore);
        SetUp();
        game.selectedSkill = skillBuilder;
        first().job = jobBuilder;
        first().jobSteps = c.stepsBefore;
        first().fallDistance = 3;
        click(100, 200);
        EXPECT_EQ(first().jobSteps, c.stepsAfter);
        EXPECT_EQ(first().job, jobBuilder);
        EXPECT_EQ(game.skillStock[0], 4);
        EXPECT_EQ(game.stairCount, 0);
        EXPECT_TRUE(solidCells().empty());
        TearDown();
    }
}

TEST_F(Commands, FullStairListStillMakesABuilderWithItsPlatform) {
    game.selectedSkill = skillBuilder;
    game.stairCount = maxStairs;
    // A recognisable last entry shows whether the full list is overwritten. The new builder gets
    // no stair, but still its job and the eight platform cells, and the stock is charged.
    game.stairs[maxStairs - 1] = StairBlock{1, 11, 22};
    click(100, 200);
    EXPECT_EQ(first().job, jobBuilder);
    EXPECT_EQ(game.skillStock[0], 4);
    EXPECT_EQ(game.stairCount, maxStairs);
    EXPECT_EQ(game.stairs[maxStairs - 1].x, 11);
    EXPECT_EQ(solidCells().size(), 8u);
}

TEST_F(Commands, BlockerRaisesItsPostEvenInMidAir) {
    game.selectedSkill = skillBlocker;
    first().fallDistance = 20;
    click(100, 200);
    EXPECT_EQ(first().job, jobBlocker);
    EXPECT_EQ(game.skillStock[1], 4);
    std::set<Cell> post;
    // The middle column is eight cells high, from y - 7 to the feet, and its two neighbours six,
    // from y - 5.
    for (int y = 193; y <= 200; ++y) post.insert({100, y});
    for (int y = 195; y <= 200; ++y) post.insert({99, y}), post.insert({101, y});
    EXPECT_EQ(solidCells(), post);
}

// Cells above row 0 or below row 479 would land at the far end of the
// neighbouring column; they are never written.
TEST_F(Commands, PostAndPlatformAtTheFieldsEdgesStayInsideTheField) {
    game.selectedSkill = skillBlocker;
    first().y = 3;
    click(100, 3);
    std::set<Cell> post;
    // At y = 3 the middle column would start at row -4 and the sides at row -2. Cut off at row 0,
    // all three are left with rows 0..3.
    for (int y = 0; y <= 3; ++y) post.insert({100, y}), post.insert({99, y}), post.insert({101, y});
    EXPECT_EQ(solidCells(), post);

    std::memset(game.terrainMask, 0, sizeof game.terrainMask);
    game.selectedSkill = skillBuilder;
    game.wibbos[1].y = 478;
    click(300, 478);
    EXPECT_EQ(game.wibbos[1].job, jobBuilder);
    // The platform of a Wibbo at row 478 would fill rows 479 and 480; only the first lies in the
    // field.
    EXPECT_EQ(solidCells(), (std::set<Cell>{{299, 479}, {300, 479}, {301, 479}, {302, 479}}));

    // A start position far off the field: nothing is written, nothing breaks.
    std::memset(game.terrainMask, 0, sizeof game.terrainMask);
    game.wibbos[2].x = INT32_MAX;
    game.wibbos[2].y = INT32_MAX;
    levelState.clickX = 65535;
    levelState.clickY = 65535;
    handleLeftClick();
    // The first click missed a Wibbo at INT32_MAX. Now the Wibbo stands exactly at the stored
    // click position, so it does become a builder while its whole platform falls outside the
    // field.
    game.wibbos[2].x = 65535;
    game.wibbos[2].y = 65535;
    handleLeftClick();
    EXPECT_EQ(game.wibbos[2].job, jobBuilder);
    EXPECT_TRUE(solidCells().empty());
}

TEST_F(Commands, SkillsThatAnyWibboTakesOnce) {
    struct Case {
        int skill;
        std::function<bool(const Wibbo&)> given;
    } cases[] = {
        {skillBomber, [](const Wibbo& w) { return w.bombArmed == 1 && w.fuseStart == 1234.0f; }},
        {skillFloater, [](const Wibbo& w) { return w.hasUmbrella == 1; }},
        {skillClimber, [](const Wibbo& w) { return w.canClimb == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skill);
        SetUp();
        game.selectedSkill = c.skill;
        first().job = jobDigger;
        first().fallDistance = 30;
        click(100, 200);
        EXPECT_TRUE(c.given(first()));
        EXPECT_EQ(first().job, jobDigger);
        EXPECT_EQ(game.skillStock[c.skill - 1], 4);
        // A second click on the same Wibbo is refused and must not be charged, so the stock stays
        // at 4.
        click(100, 200);
        EXPECT_EQ(game.skillStock[c.skill - 1], 4);
        TearDown();
    }
}

// Having no job is what counts: neither a fall of 12 nor climbing prevents these two, while a
// builder would be refused from a fall of 4.
TEST_F(Commands, TunnelerAndDiggerNeedOnlyAWalker) {
    for (int skill : {skillTunneler, skillDigger}) {
        SCOPED_TRACE(testing::Message() << "skill " << skill);
        SetUp();
        game.selectedSkill = skill;
        first().fallDistance = 12;
        first().climbing = 1;
        click(100, 200);
        EXPECT_EQ(first().job, skill == skillTunneler ? jobTunneler : jobDigger);
        EXPECT_EQ(game.skillStock[skill - 1], 4);
        EXPECT_TRUE(solidCells().empty());
        TearDown();
    }
}

// The nuke reaches Wibbos that are not active as well, but leaves a burning fuse its old start
// time. It uses no stock and keeps the selection. A second click relights nothing, yet moves the
// deadline again, to 3000 + 5000 = 8000.
TEST_F(Commands, NukeLightsEveryUnlitFuseAndMovesTheDeadline) {
    game.wibbos[1].active = 0;  // not yet released
    game.wibbos[2].bombArmed = 1;
    game.wibbos[2].fuseStart = 200;
    game.selectedSkill = skillFloater;
    click(570, 40);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(game.wibbos[i].bombArmed, 1);
        EXPECT_FLOAT_EQ(game.wibbos[i].fuseStart, 1234);
    }
    EXPECT_FLOAT_EQ(game.wibbos[2].fuseStart, 200);
    EXPECT_FLOAT_EQ(game.endDeadline, 6234);
    EXPECT_EQ(game.selectedSkill, skillFloater);
    for (int32_t stock : game.skillStock) EXPECT_EQ(stock, 5);

    useVirtualClock(3000);
    click(570, 40);
    EXPECT_FLOAT_EQ(game.wibbos[0].fuseStart, 1234);
    EXPECT_FLOAT_EQ(game.endDeadline, 8000);
}

TEST_F(Commands, NukeEndsTheLevelEightSecondsLater) {
    game.timeLeft = 300;
    levelState.lastCountdownTick = 0;
    useVirtualClock(1000);
    click(570, 40);
    // The click at 1000 sets the deadline to 6000, but the level goes on for another 3000 and is
    // still running at exactly 9000. Only the next pass, at 9010, ends it.
    for (double now = 1000; now <= 9000; now += 10) {
        useVirtualClock(now);
        runTimedDuties();
        runEndTest();
        ASSERT_FALSE(levelState.levelDone) << now;
    }
    useVirtualClock(9010);
    runTimedDuties();
    runEndTest();
    EXPECT_TRUE(levelState.levelDone);
}

// Zero, no skill, is left at the first step and not returned to: 7 is followed by 1.
TEST_F(Commands, RightClickStepsTheSkillAroundOneToSeven) {
    std::vector<int> seen;
    game.selectedSkill = 0;
    for (int i = 0; i < 9; ++i) {
        selectNextSkill();
        seen.push_back(game.selectedSkill);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2}));
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_EQ(first().marked, 0);
}
}  // namespace
