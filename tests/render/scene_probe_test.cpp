// scene_probe_test.cpp -- what one frame shows where, read back from a real
// GL context: the playfield upright, stairs and holes, each creature's
// sprite and mirroring, the marker's time-out, the countdown digit, the HUD,
// the panel counts with the selected one in red, particles as points, and
// the bitmap font's metrics.
#include <GL/gl.h>

#include <vector>

#include "probe_support.h"
#include "render/font.h"
#include "render/scene.h"
#include "render/textures.h"
#include "services/game_clock.h"
#include "ui/in_game_commands.h"

namespace {
// Each test starts from a finished rendering set-up, a clock standing at 1000 and 100 seconds on
// the timer. A failed set-up is a fatal assertion in SetUp, so the test body is then skipped.
struct SceneProbe : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override {
        resetForProbe();
        writeProbeTextures();
        ASSERT_TRUE(initRendering());
        useVirtualClock(1000);
        game.timeLeft = 100;
    }
    void TearDown() override { useRealClock(); }

    // Replaces the creature array with a zeroed one, in which each creature is active and faces
    // right. The reference returned is to the first element, so count must be at least 1, and the
    // next call makes it dangle: loops have to fetch it anew on each pass.
    Wibbo& placeWibbos(int count) {
        delete[] game.wibbos;
        game.wibbos = new Wibbo[count]();
        game.wibboTotal = count;
        for (int i = 0; i < count; ++i) {
            game.wibbos[i].active = 1;
            game.wibbos[i].direction = facingRight;
        }
        return game.wibbos[0];
    }
    // Reads a glyph by its colour rather than its shape: one pixel inside it is enough to tell
    // which font cell was drawn. The result is -1 where the colour belongs to no glyph.
    int glyphAt(int x, int y) { return glyphCellOf(pixelAt(x, y)); }
};

// The font starts at the space, code 32, so ' ' is cell 0, '0' is cell 16 and 'A' is cell 33.
constexpr int cellOf(char c) { return c - 32; }
}  // namespace

TEST_F(SceneProbe, AnEmptyFrameShowsThePlayfieldUprightWithTheHudAndPanelLabels) {
    EXPECT_TRUE(renderFrame());
    // A patch in one corner shows a flip in either direction, which the plain top and bottom
    // colours could not do for left and right.
    EXPECT_EQ(pixelAt(620, 25), mapCorner);  // the picture's top-right stays top-right
    EXPECT_EQ(pixelAt(5, 5), mapTop);
    EXPECT_EQ(pixelAt(300, 150), mapTop);
    EXPECT_EQ(pixelAt(300, 400), mapBottom);
    EXPECT_EQ(pixelAt(639, 479), mapBottom);

    // Text starts at x = 10 and the samples lie 5 pixels into the first glyph, so one letter
    // identifies each HUD line.
    EXPECT_EQ(glyphAt(15, 18), cellOf('W'));
    EXPECT_EQ(glyphAt(15, 38), cellOf('T'));
    EXPECT_EQ(glyphAt(15, 58), cellOf('R'));
    EXPECT_EQ(pixelAt(15, 88), mapTop);  // no info lines
    for (int skill = 0; skill < 7; ++skill) {
        SCOPED_TRACE(skill);
        // Each count has two places, at 207 + 50 * skill and 10 further right. An empty stock
        // prints as a space and a 0, and the space shows because its font cell has a colour of its
        // own here.
        EXPECT_EQ(glyphAt(212 + 50 * skill, 20), cellOf(' '));
        EXPECT_EQ(glyphAt(222 + 50 * skill, 20), cellOf('0'));
    }
    // The eighth place of the panel, 50 to the right of the seventh count, holds a fixed "XX"
    // instead of a number.
    EXPECT_EQ(glyphAt(562, 20), cellOf('X'));
    EXPECT_EQ(glyphAt(572, 20), cellOf('X'));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(SceneProbe, StairsAndHolesAreDrawnWhereTheyLieAndHolesCoverStairs) {
    game.stairs[0] = StairBlock{1, 100, 300};
    game.stairs[1] = StairBlock{0, 200, 300};  // below stairCount but unused
    game.stairs[2] = StairBlock{1, 150, 350};
    // The count spans slots, not stairs in use: the unused slot 1 lies between two used ones, so
    // the frame has to test each slot's own flag.
    game.stairCount = 3;
    game.holes[0] = HoleRect{300, 280, 340, 320};
    game.holes[1] = HoleRect{140, 340, 170, 360};
    game.holeCount = 2;
    renderFrame();

    Rgb stair = solidColour(slotStair), hole = solidColour(slotHole);
    // A stair covers x - 1 .. x + 3 and y - 1 .. y.
    EXPECT_EQ(pixelAt(99, 299), stair);
    EXPECT_EQ(pixelAt(103, 300), stair);
    EXPECT_EQ(pixelAt(98, 300), mapBottom);
    EXPECT_EQ(pixelAt(104, 300), mapBottom);
    EXPECT_EQ(pixelAt(101, 301), mapBottom);
    EXPECT_EQ(pixelAt(101, 298), mapBottom);
    EXPECT_EQ(pixelAt(201, 300), mapBottom);
    // A hole's right and bottom edges are exclusive: from 300 to 340 the last covered column is
    // 339, and 340 shows the map again.
    EXPECT_EQ(pixelAt(300, 280), hole);
    EXPECT_EQ(pixelAt(339, 319), hole);
    EXPECT_EQ(pixelAt(340, 300), mapBottom);
    // The stair at 150, 350 lies wholly within the second hole, so reading the hole's colour here
    // shows that holes are drawn over stairs.
    EXPECT_EQ(pixelAt(151, 350), hole);
}

TEST_F(SceneProbe, TheArrowIsASquareOfTwiceItsHalfSizeAroundItsPoint) {
    game.arrowX = 400;
    game.arrowY = 300;
    game.arrowHalfSize = 15;
    renderFrame();
    Rgb arrow = solidColour(slotArrow);
    // With half size 15 around 400, 300 the square runs from 385 to 414 and from 285 to 314. That
    // is 30 pixels each way, with the far edge left out.
    EXPECT_EQ(pixelAt(385, 285), arrow);
    EXPECT_EQ(pixelAt(414, 314), arrow);
    EXPECT_EQ(pixelAt(384, 300), mapBottom);
    EXPECT_EQ(pixelAt(415, 300), mapBottom);
    EXPECT_EQ(pixelAt(400, 284), mapBottom);
}

namespace {
// One creature's state and the texture slot expected for it. The fields are filled by position in
// the table, so a change of their order has to be made there as well.
struct SpriteCase {
    const char* name;
    int job, animFrame;
    bool floating, climbing, bombArmed, hasUmbrella, canClimb;
    int direction;
    int slot;  // -1: no body
};
}  // namespace

TEST_F(SceneProbe, EachCreatureShowsTheSpriteOfItsStageMirroredWhenFacingLeft) {
    // The rows set out the precedence: climbing wins over floating, and floating over the job.
    // animFrame picks the picture within the pair, and merely having the umbrella or the climbing
    // skill changes nothing.
    const std::vector<SpriteCase> cases = {
        {"walker", jobWalker, 0, false, false, false, false, false, facingRight, slotWalker0},
        {"walker frame 1", jobWalker, 1, false, false, false, false, false, facingRight, slotWalker1},
        {"builder", jobBuilder, 0, false, false, false, false, false, facingRight, slotBuilder0},
        {"blocker left frame 1", jobBlocker, 1, false, false, false, false, false, facingLeft, slotBlocker1},
        {"tunneler", jobTunneler, 1, false, false, false, false, false, facingRight, slotTunneler1},
        {"digger left", jobDigger, 0, false, false, false, false, false, facingLeft, slotDigger0},
        {"floating over the job", jobDigger, 1, true, false, false, false, false, facingRight, slotFloater1},
        {"climbing over floating", jobBuilder, 0, true, true, false, false, false, facingLeft, slotClimber0},
        {"blocker climbing left", jobBlocker, 1, false, true, false, false, false, facingLeft, slotClimber1},
        {"skills alone change nothing", jobWalker, 1, false, false, false, true, true, facingLeft, slotWalker1},
        {"no direction, no body", jobWalker, 0, false, false, false, false, false, 0, -1},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new zeroed creature for each row, so nothing carries over from the row before.
        Wibbo& w = placeWibbos(1);
        w.x = 300;
        w.y = 220;
        w.job = c.job;
        w.animFrame = c.animFrame;
        w.floating = c.floating;
        w.climbing = c.climbing;
        w.bombArmed = c.bombArmed;
        w.fuseStart = 1000;
        w.hasUmbrella = c.hasUmbrella;
        w.canClimb = c.canClimb;
        w.direction = c.direction;
        renderFrame();

        // The body covers x - 8 .. x + 7 and y - 17 .. y.
        Rgb left = pixelAt(293, 214), right = pixelAt(306, 214);
        // Direction 0 is neither left nor right, and then no body is drawn at all, so the map
        // shows at both sample points.
        if (c.slot < 0) {
            EXPECT_EQ(left, mapTop);
            EXPECT_EQ(right, mapTop);
            continue;
        }
        bool mirrored = c.direction == facingLeft;
        // Each sprite's picture has one colour per half, so mirroring shows as the two colours
        // changing places.
        EXPECT_EQ(left, mirrored ? rightColour(c.slot) : leftColour(c.slot));
        EXPECT_EQ(right, mirrored ? leftColour(c.slot) : rightColour(c.slot));
        EXPECT_EQ(pixelAt(293, 204), left);   // near the top-left corner of the body
        EXPECT_EQ(pixelAt(306, 220), right);  // near its bottom-right corner, the feet row
        // With x = 300 and y = 220 the body covers 292 to 307 and 203 to 220; these four points
        // lie just outside its edges.
        EXPECT_EQ(pixelAt(291, 214), mapTop);
        EXPECT_EQ(pixelAt(308, 214), mapTop);
        EXPECT_EQ(pixelAt(300, 202), mapTop);
        EXPECT_EQ(pixelAt(300, 221), mapTop);
    }
}

TEST_F(SceneProbe, InactiveCreaturesDrawNothing) {
    Wibbo& w = placeWibbos(1);
    // placeWibbos switches the creature on, so the flag is cleared afterwards. The creature still
    // counts in wibboTotal, and it is its own flag that keeps it from being drawn.
    w.active = 0;
    w.x = 300;
    w.y = 220;
    renderFrame();
    EXPECT_EQ(pixelAt(295, 214), mapTop);
}

TEST_F(SceneProbe, TheMarkerShowsMirroredUntilTheFirstFrameAtOrAfterHalfASecond) {
    Wibbo& w = placeWibbos(1);
    w.x = 300;
    w.y = 220;
    w.marked = 1;
    w.markTime = 1000;
    Rgb marker = leftColour(slotMarker);  // the picture's left half shows on the right
    struct Frame {
        double now;
        bool drawn, markedAfter;
    };
    // The mark is set at 1000 and lasts 500. At 1499 it stays; at 1500 the frame still draws it
    // and the expiry afterwards clears it, so the second frame at 1500 is the first without it.
    for (Frame frame : {Frame{1000, true, true}, Frame{1499, true, true}, Frame{1500, true, false},
                        Frame{1500, false, false}}) {
        SCOPED_TRACE(frame.now);
        useVirtualClock(frame.now);
        renderFrame();
        expireMarkers();  // as the frame pass does after each drawn frame
        // The marker covers x - 9 .. x + 8 and y - 20 .. y + 2, above the body too.
        EXPECT_EQ(pixelAt(305, 201) == marker, frame.drawn);
        EXPECT_EQ(pixelAt(295, 201) == rightColour(slotMarker), frame.drawn);
        // This point also lies in the body's bottom row, so finding the marker's colour here shows
        // that it is drawn over the body.
        EXPECT_EQ(pixelAt(306, 220) == marker, frame.drawn);
        EXPECT_EQ(w.marked != 0, frame.markedAfter);
    }
}

TEST_F(SceneProbe, TheCountdownShowsTheSecondsLeftAboveTheCreature) {
    struct Case {
        double sinceLit;
        char digit;
    };
    // The digit is 5 less the whole seconds since the fuse was lit: 999 gives 5 - 0 = 5, 2500
    // gives 5 - 2 = 3, and 5600 gives 5 - 5 = 0.
    for (Case c : {Case{0, '5'}, Case{999, '5'}, Case{1000, '4'}, Case{2500, '3'}, Case{4999, '1'},
                   Case{5000, '0'}, Case{5600, '0'}}) {
        SCOPED_TRACE(c.sinceLit);
        // The second creature is unarmed and stands elsewhere. If the digit's translation were
        // left in the matrix, its body would move away from the point sampled at 395, 294.
        Wibbo& w = placeWibbos(2);
        w.x = 300;
        w.y = 220;
        w.bombArmed = 1;
        w.fuseStart = 1000;
        game.wibbos[1].x = 400;
        game.wibbos[1].y = 300;
        useVirtualClock(1000 + c.sinceLit);
        renderFrame();
        // The glyph's top-left corner is at (x, y - 25).
        EXPECT_EQ(glyphAt(305, 203), cellOf(c.digit));
        EXPECT_EQ(glyphAt(301, 196), cellOf(c.digit));
        EXPECT_EQ(pixelAt(299, 195), mapTop);
        EXPECT_EQ(pixelAt(305, 194), mapTop);
        // The bomb changes nothing in the sprite, and the next creature is
        // drawn from the identity matrix again.
        EXPECT_EQ(pixelAt(293, 214), leftColour(slotWalker0));
        EXPECT_EQ(pixelAt(395, 294), leftColour(slotWalker0));
    }
}

TEST_F(SceneProbe, TheHudPrintsTimeAndCountsRightAligned) {
    // The time is shown rounded, not cut off: 59.6 prints as 60.
    game.timeLeft = 59.6f;
    game.rescuedCount = 5;
    game.wibbosOut = 3;
    game.wibboTotal = 20;
    // The array must have as many entries as wibboTotal says. They are all zero and thus inactive,
    // so no creature gets in the way of the text.
    game.wibbos = new Wibbo[20]();
    renderFrame();
    // "Time Left:  60": glyph k starts at 10 + 10 k.
    EXPECT_EQ(glyphAt(125, 38), cellOf(' '));
    EXPECT_EQ(glyphAt(135, 38), cellOf('6'));
    EXPECT_EQ(glyphAt(145, 38), cellOf('0'));
    // The last digit starts at 140 and is 16 wide, so it ends at 155 and 157 must show the map.
    EXPECT_EQ(pixelAt(157, 38), mapTop);
    // "Rescued:  5/ 3/20"
    const char* rescued = "Rescued:  5/ 3/20";
    // Sampling 5 pixels into each glyph is within the 10 columns that the next glyph does not
    // cover. The counts are two places wide, which puts the space before the 5 and the 3.
    for (int k = 0; rescued[k]; ++k) EXPECT_EQ(glyphAt(15 + 10 * k, 58), cellOf(rescued[k])) << k;
    EXPECT_EQ(pixelAt(10 + 10 * 17 + 6, 58), mapTop);
}

TEST_F(SceneProbe, TheInfoOverlayAddsVersionFrameRateAndCredits) {
    game.showInfo = 1;
    game.fpsValue = 42;
    renderFrame();
    const char* version = "Version: Release 1 (1.00)";
    for (int k = 0; version[k]; ++k) EXPECT_EQ(glyphAt(15 + 10 * k, 88), cellOf(version[k])) << k;
    const char* fps = "FPS: 42";
    for (int k = 0; fps[k]; ++k) EXPECT_EQ(glyphAt(15 + 10 * k, 108), cellOf(fps[k])) << k;
    // For the credits only their presence and left edge are checked: some glyph here, and bare map
    // 10 pixels further left.
    EXPECT_NE(glyphAt(405, 448), -1);
    EXPECT_NE(glyphAt(410, 468), -1);
    EXPECT_EQ(pixelAt(395, 448), mapBottom);
    EXPECT_EQ(pixelAt(400, 468), mapBottom);
}

TEST_F(SceneProbe, ThePanelCountsAreWhiteButTheSelectedSkillsInRed) {
    for (int k = 0; k < 7; ++k) game.skillStock[k] = k + 1;
    game.skillStock[6] = 12;
    // 0 selects no skill, so no count may be red; 4 is one from the middle and 7 the last before
    // the "XX".
    for (int selected : {0, 4, 7}) {
        SCOPED_TRACE(selected);
        game.selectedSkill = selected;
        renderFrame();
        for (int skill = 1; skill <= 7; ++skill) {
            int x = 207 + 50 * (skill - 1);
            char digit = skill == 7 ? '2' : static_cast<char>('0' + skill);
            // x is where the count starts, so x + 15 is 5 pixels into its second digit. Stock is
            // indexed from 0 while skills count from 1, so skill 3 shows skillStock[2], which is
            // 3.
            Rgb shown = pixelAt(x + 15, 20);
            EXPECT_EQ(glyphCellOf(shown), cellOf(digit)) << skill;
            // Red tinting multiplies green and blue by 0 and leaves the red channel, from which
            // glyphCellOf can still name the cell.
            bool red = shown.g == 0 && shown.b == 0;
            EXPECT_EQ(red, skill == selected) << skill;
            EXPECT_EQ(pixelAt(x - 1, 20), mapTop) << skill;
        }
        EXPECT_EQ(glyphAt(512, 20), cellOf('1'));  // "12" fills both places
        // Compared with the untinted colour, so the red of a selected seventh skill must not run
        // on into the "XX".
        EXPECT_EQ(pixelAt(562, 20), glyphColour(cellOf('X')));
    }
}

TEST_F(SceneProbe, ParticlesAreSinglePointsOfTheirOwnColour) {
    ParticleEmitter& emitter = game.particleEmitters[3];
    emitter.active = 1;
    // The halves put each point at a pixel's centre, so that it falls on exactly one pixel: 400.5,
    // 300.5 lights 400, 300.
    emitter.particles[0] = Particle{1, 1.0f, 0.0f, 0.0f, 400.5f, 300.5f, 0, 0};
    emitter.particles[7] = Particle{1, 0.0f, 1.0f, 1.0f, 410.5f, 300.5f, 0, 0};
    emitter.particles[8] = Particle{0, 1.0f, 1.0f, 0.0f, 420.5f, 300.5f, 0, 0};  // dead
    game.particleEmitters[4].particles[0] = Particle{1, 1.0f, 1.0f, 0.0f, 430.5f, 300.5f, 0, 0};  // idle emitter
    renderFrame();
    EXPECT_EQ(pixelAt(400, 300), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelAt(410, 300), (Rgb{0, 255, 255}));
    // The four neighbours stay bare, which shows that the point is one pixel in size.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{399, 300}, {401, 300}, {400, 299}, {400, 301}})
        EXPECT_EQ(pixelAt(x, y), mapBottom) << x << "," << y;
    EXPECT_EQ(pixelAt(420, 300), mapBottom);
    EXPECT_EQ(pixelAt(430, 300), mapBottom);
    // Texturing is back on for what follows: the HUD still shows its glyphs.
    EXPECT_EQ(glyphAt(15, 18), cellOf('W'));
}

TEST_F(SceneProbe, TextGlyphsAre16PixelsWideAnd10Apart) {
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    drawText(10, 10, "AB");
    EXPECT_EQ(glyphAt(11, 11), cellOf('A'));
    // Glyph A covers x 10 to 25 and y 10 to 25, but B starts at 20 and is drawn later, so 19 is
    // the last column in which A still shows.
    EXPECT_EQ(glyphAt(19, 24), cellOf('A'));
    EXPECT_EQ(glyphAt(21, 11), cellOf('B'));  // the second glyph covers the first's last 6 columns
    EXPECT_EQ(glyphAt(34, 24), cellOf('B'));
    EXPECT_EQ(pixelAt(36, 18), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixelAt(15, 26), (Rgb{0, 0, 0}));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));

    // A byte outside 32..127 draws nothing and keeps the pen where it was.
    glClear(GL_COLOR_BUFFER_BIT);
    // The literal is split because B is a hexadecimal digit and would otherwise become part of the
    // \x07 escape. The two skipped bytes do not move the pen, so B starts at 110, right after A.
    drawText(100, 100, "A\xC8\x07" "B");
    EXPECT_EQ(glyphAt(105, 108), cellOf('A'));
    EXPECT_EQ(glyphAt(115, 108), cellOf('B'));
    EXPECT_EQ(pixelAt(127, 108), (Rgb{0, 0, 0}));

    // An empty text leaves the matrix at its start.
    drawText(30, 40, "");
    GLfloat matrix[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    EXPECT_FLOAT_EQ(matrix[12], 30);
    EXPECT_FLOAT_EQ(matrix[13], 40);
    drawText(30, 40, "abc");
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    // Three glyphs move the pen by 10 each: 30 + 30 = 60. Text therefore leaves the matrix moved,
    // and whatever draws next must set its own.
    EXPECT_FLOAT_EQ(matrix[12], 60);  // the pen behind the last glyph
    glDisable(GL_BLEND);
}

// beginText and endText bracket a run, so the depth test is switched once per run rather than once
// per text; it must still be off between two texts and on again after the last.
TEST_F(SceneProbe, ARunOfTextsKeepsTheDepthTestOffToItsEndAndStartsEachTextAtItsOwnPlace) {
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    beginText();
    printText(10, 10, "AB");
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    printText(10, 40, "C");  // from its own place, not behind "AB"
    // printTextFromIdentity relies on the caller for the identity matrix. After "C" the pen stands
    // at 20, 40, so without this line "D" would be moved on from there instead of starting at 50,
    // 60.
    glLoadIdentity();
    printTextFromIdentity(50, 60, "D");
    endText();
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(glyphAt(11, 41), cellOf('C'));
    EXPECT_EQ(pixelAt(31, 41), (Rgb{0, 0, 0}));
    EXPECT_EQ(glyphAt(51, 61), cellOf('D'));
    // The list base came with the lists: no text sets it.
    GLint base = 0;
    glGetIntegerv(GL_LIST_BASE, &base);
    // The base lies 32 below the first list, so a byte can be used as a list number directly: 'A',
    // 65, calls fontListBase + 33.
    EXPECT_EQ(base, static_cast<GLint>(fontListBase) - 32);
    glDisable(GL_BLEND);
}
