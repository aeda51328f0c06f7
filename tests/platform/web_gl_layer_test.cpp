// web_gl_layer_test.cpp -- the web backend's GL 1.1 layer against a
// recording WebGL, under Node: what it batches together and what it must
// not, that every vertex keeps the texture, colour and place it was sent
// with, the display lists, and gluBuild2DMipmaps with GLU's power-of-two
// rule. The pictures themselves are set against the native game's in
// Chromium (bench/web/run_web_bench.py --pictures).
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/web/web_backend.h"
#include "web_gl_recorder.h"

namespace {
class WebGlLayer : public ::testing::Test {
protected:
    void SetUp() override { open(16); }
    void TearDown() override { webGlDeleteContext(); }

    // A fresh context with the projection the game sets, and the fixed
    // state of its rendering set-up.
    void open(int units) {
        webGlDeleteContext();
        recorder.reset();
        recorder.textureUnits = units;
        ASSERT_TRUE(webGlCreateContext());
        ASSERT_TRUE(webGlMakeCurrent());
        glViewport(0, 0, 640, 480);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 640, 480, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearDepth(1.0);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
        glDepthFunc(GL_LEQUAL);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    GLuint texture() {
        GLuint name = 0;
        glGenTextures(1, &name);
        return name;
    }

    static void quad(float x, float y) {
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2f(x, y + 10);
        glTexCoord2f(1, 0);
        glVertex2f(x + 10, y + 10);
        glTexCoord2f(1, 1);
        glVertex2f(x + 10, y);
        glTexCoord2f(0, 1);
        glVertex2f(x, y);
        glEnd();
    }

    const std::vector<RecordedDraw>& drawn() {
        webGlFlush();
        return recorder.draws;
    }
};

TEST_F(WebGlLayer, QuadsUnderManyTexturesAreOneDrawEachSamplingItsOwn) {
    GLuint pictures[3] = {texture(), texture(), texture()};
    for (int i = 0; i < 30; ++i) {
        glBindTexture(GL_TEXTURE_2D, pictures[i % 3]);
        quad(10.0f * i, 20);
    }
    const auto& draws = drawn();
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_EQ(draws[0].vertices.size(), 120u);
    for (int i = 0; i < 30; ++i)
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_EQ(draws[0].textureOf(draws[0].vertices[4 * i + corner]), pictures[i % 3]) << "quad " << i;
}

TEST_F(WebGlLayer, ATextureFindingNoFreeUnitStartsANewBatch) {
    open(8);
    std::vector<GLuint> pictures;
    for (int i = 0; i < 9; ++i) pictures.push_back(texture());
    for (int i = 0; i < 9; ++i) {
        glBindTexture(GL_TEXTURE_2D, pictures[i]);
        quad(10.0f * i, 0);
    }
    const auto& draws = drawn();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].vertices.size(), 32u);
    EXPECT_EQ(draws[1].vertices.size(), 4u);
    EXPECT_EQ(draws[1].textureOf(draws[1].vertices[0]), pictures[8]);
}

// Texturing off (the particles) is a vertex of its own kind, not a batch.
TEST_F(WebGlLayer, UntexturedVerticesSampleNothing) {
    glBindTexture(GL_TEXTURE_2D, texture());
    quad(0, 0);
    glDisable(GL_TEXTURE_2D);
    quad(20, 0);
    glEnable(GL_TEXTURE_2D);
    const auto& draws = drawn();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_NE(draws[0].textureOf(draws[0].vertices[0]), 0u);
    EXPECT_EQ(draws[0].textureOf(draws[0].vertices[4]), 0u);
}

// The game's texts switch the depth test off and on around each; at one
// depth that passes, that changes no pixel and so ends no batch. Once a
// vertex lies at another depth, every switch counts again.
TEST_F(WebGlLayer, TheDepthTestEndsABatchOnlyWhereItCouldChangeAPixel) {
    quad(0, 0);
    glDisable(GL_DEPTH_TEST);
    quad(20, 0);
    glEnable(GL_DEPTH_TEST);
    quad(40, 0);
    EXPECT_EQ(drawn().size(), 1u);

    recorder.draws.clear();
    glTranslated(0, 0, 0.5);  // a vertex at another depth
    quad(60, 0);
    glDisable(GL_DEPTH_TEST);
    quad(80, 0);
    const auto& draws = drawn();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_TRUE(draws[0].depthTest);
    EXPECT_FALSE(draws[1].depthTest);
}

TEST_F(WebGlLayer, StateThatChangesHowVerticesLookEndsTheBatch) {
    quad(0, 0);
    glEnable(GL_BLEND);
    quad(0, 0);
    glPointSize(2.0f);  // points are not drawn yet: nothing to end
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 320, 240, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    quad(0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    const auto& draws = drawn();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_FALSE(draws[0].blend);
    EXPECT_TRUE(draws[1].blend);
    EXPECT_EQ(recorder.clears, 2);
}

// GL_POINTS is 0: once taken for "outside glBegin", no particle was drawn.
TEST_F(WebGlLayer, PointsAreDrawnAsPointsWithTheirColours) {
    glDisable(GL_TEXTURE_2D);
    glColor3f(1.0f, 0.5f, 0.0f);
    glBegin(GL_POINTS);
    glVertex2f(10, 8);
    glEnd();
    glColor3f(0.0f, 0.0f, 1.0f);
    glBegin(GL_POINTS);
    glVertex2f(20, 16);
    glEnd();
    glEnable(GL_TEXTURE_2D);
    quad(0, 0);
    const auto& draws = drawn();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].mode, static_cast<GLenum>(GL_POINTS));
    EXPECT_TRUE(draws[0].points);
    ASSERT_EQ(draws[0].vertices.size(), 2u);
    EXPECT_EQ(draws[0].vertices[0].x, 10.0f);
    EXPECT_EQ(draws[0].vertices[0].colour[0], 255);
    EXPECT_EQ(draws[0].vertices[0].colour[1], 128);
    EXPECT_EQ(draws[0].vertices[1].colour[2], 255);
    EXPECT_EQ(draws[1].mode, static_cast<GLenum>(GL_TRIANGLES));
    EXPECT_FALSE(draws[1].points);
}

TEST_F(WebGlLayer, VerticesAreMovedByTheModelViewAndAnUnfinishedQuadIsDropped) {
    glTranslated(100, 50, 0);
    quad(0, 0);
    glLoadIdentity();
    glBegin(GL_QUADS);
    glVertex2f(1, 1);
    glVertex2f(2, 2);
    glEnd();
    const auto& draws = drawn();
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_EQ(draws[0].vertices.size(), 4u);
    EXPECT_EQ(draws[0].vertices[0].x, 100.0f);
    EXPECT_EQ(draws[0].vertices[0].y, 60.0f);
}

// The font's way: one list per glyph (a quad, then the pen moved on),
// called through a list base with signed bytes.
TEST_F(WebGlLayer, DisplayListsPlayBackTheirCallsThroughTheBatch) {
    GLuint font = texture();
    GLuint base = glGenLists(3);
    ASSERT_NE(base, 0u);
    for (GLuint i = 0; i < 3; ++i) {
        glNewList(base + i, GL_COMPILE);
        glBegin(GL_QUADS);
        glVertex2i(0, 0);
        glVertex2i(16, 0);
        glVertex2i(16, 16);
        glVertex2i(0, 16);
        glEnd();
        glTranslated(10, 0, 0);
        glEndList();
    }
    EXPECT_TRUE(drawn().empty());  // compiling draws nothing

    glBindTexture(GL_TEXTURE_2D, font);
    glLoadIdentity();
    glTranslated(5, 7, 0);
    glListBase(base - 32);
    const signed char text[] = {32, 33, -56, 34};  // the byte 200 names no list
    glCallLists(4, GL_BYTE, text);
    const auto& draws = drawn();
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_EQ(draws[0].vertices.size(), 12u);
    EXPECT_EQ(draws[0].vertices[0].x, 5.0f);
    EXPECT_EQ(draws[0].vertices[4].x, 15.0f);
    EXPECT_EQ(draws[0].vertices[8].x, 25.0f);  // no gap for the skipped byte
    EXPECT_EQ(draws[0].vertices[8].y, 7.0f);
    EXPECT_EQ(draws[0].textureOf(draws[0].vertices[8]), font);

    glDeleteLists(base, 3);
    recorder.draws.clear();
    glCallLists(1, GL_BYTE, text);
    EXPECT_TRUE(drawn().empty());
}

// ---- gluBuild2DMipmaps ------------------------------------------------------
class WebGlMipmaps : public WebGlLayer {
protected:
    std::vector<RecordedUpload> build(int width, int height, GLenum format, const std::vector<unsigned char>& pixels) {
        glBindTexture(GL_TEXTURE_2D, texture());
        recorder.uploads.clear();
        EXPECT_EQ(gluBuild2DMipmaps(GL_TEXTURE_2D, format == GL_RGBA ? 4 : 3, width, height, format,
                                    GL_UNSIGNED_BYTE, pixels.data()),
                  0);
        return recorder.uploads;
    }
};

TEST_F(WebGlMipmaps, TheMapPictureBecomes512By512WithEveryLevelDownToOne) {
    std::vector<unsigned char> grey(640 * 480 * 4, 77);
    auto levels = build(640, 480, GL_RGBA, grey);
    ASSERT_EQ(levels.size(), 10u);
    for (size_t level = 0; level < levels.size(); ++level) {
        EXPECT_EQ(levels[level].level, static_cast<GLint>(level));
        EXPECT_EQ(levels[level].width, 512 >> level);
        EXPECT_EQ(levels[level].height, 512 >> level);
        // An even picture stays even: the weights of every texel add up.
        for (unsigned char value : levels[level].pixels) ASSERT_EQ(value, 77) << "level " << level;
    }
}

// GLU's nearest power: 3 x 2^k goes up to 4 x 2^k, anything else down.
TEST_F(WebGlMipmaps, SidesGoToGlusNearestPowerOfTwo) {
    struct Case {
        int side, power;
    } cases[] = {{1, 1}, {3, 4}, {5, 4}, {6, 8}, {7, 8}, {12, 16}, {16, 16}, {18, 16}, {24, 32}, {640, 512}, {480, 512}};
    for (const Case& c : cases) {
        auto levels = build(c.side, 1, GL_RGB, std::vector<unsigned char>(static_cast<size_t>(c.side) * 3 + 3, 9));
        ASSERT_FALSE(levels.empty());
        EXPECT_EQ(levels[0].width, c.power) << "side " << c.side;
    }
}

// Each scaled texel is the mean of the input it covers, weighted by how
// much of each input texel it covers, truncated.
TEST_F(WebGlMipmaps, ScalingAveragesTheCoveredTexelsByArea) {
    // Three RGB texels 0, 90, 180 across, rows padded to four bytes.
    std::vector<unsigned char> row = {0, 0, 0, 90, 90, 90, 180, 180, 180, 0, 0, 0};
    auto levels = build(3, 1, GL_RGB, row);
    ASSERT_EQ(levels[0].width, 4);
    const unsigned char expected[4] = {0, 60, 120, 180};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(levels[0].pixels[static_cast<size_t>(x) * 3], expected[x]) << "texel " << x;
}

// The next level is the rounded mean of each 2 x 2 block, or of each pair
// once a side is 1.
TEST_F(WebGlMipmaps, HalvingRoundsTheBlocksMean) {
    // Rows of two RGB texels, padded to eight bytes by GL's default alignment.
    std::vector<unsigned char> block = {0, 0, 0, 1, 1, 1, 9, 9, 1, 1, 1, 1, 1, 1, 9, 9};
    auto levels = build(2, 2, GL_RGB, block);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1].pixels[0], 1);  // (0 + 1 + 1 + 1 + 2) / 4

    auto pair = build(2, 1, GL_RGB, {10, 10, 10, 13, 13, 13, 0, 0});
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[1].pixels[0], 11);  // (10 + 13) / 2
}

TEST_F(WebGlMipmaps, ASideOfNoPixelsIsRefused) {
    unsigned char pixel[4] = {};
    EXPECT_EQ(gluBuild2DMipmaps(GL_TEXTURE_2D, 4, 0, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel), GLU_INVALID_VALUE);
    EXPECT_EQ(gluBuild2DMipmaps(GL_TEXTURE_2D, 4, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel), GLU_INVALID_VALUE);
}
}  // namespace
