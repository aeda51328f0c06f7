// rendering_setup_probe_test.cpp -- the texture upload, the rendering set-up
// with its log lines and fixed state, a successful window creation, the
// "Initialization Failed." path, F1's new window and the font lists' end, on
// a real GL context (the window steps themselves go to the fake).
#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "level/terrain_mask.h"
#include "platform/fake/fake_window_hooks.h"
#include "probe_support.h"
#include "render/font.h"
#include "render/scene.h"
#include "render/textures.h"
#include "services/event_log.h"
#include "services/game_clock.h"
#include "services/keyboard.h"
#include "shell/game_window.h"
#include "shell/level_play.h"
#include "shell/main_loop.h"

namespace {
// Shared ground for the tests below. The folder member is constructed before SetUp runs and
// destroyed after TearDown, so the files a test writes have their place for its whole length. The
// log is restarted last in SetUp, which is why the full-log comparisons start with "Start Wibbo:".
struct SetupProbe : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override {
        resetForProbe();
        writeProbeTextures();
        logRestart("Start Wibbo:");
    }
    // The F1 test opens the keyboard and sets a virtual clock, and both outlive a test body, so
    // they are undone here for every test, whether it used them or not.
    void TearDown() override {
        closeKeyboard();
        useRealClock();
        resetForProbe();
    }
    int countLog(const std::string& line) {
        std::vector<std::string> lines = logLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // The order is part of the check: twenty texture lines, then the mask line, then the closing
    // line. A set-up that read the mask before the last texture would fail the comparison even
    // with the same lines.
    std::vector<std::string> setupLines(bool withMask) {
        std::vector<std::string> lines(20, "Texture Loaded successfully");
        if (withMask) lines.push_back("CMap Created successfully");
        lines.push_back("OpenGL Started successfully");
        return lines;
    }
};

// The count is in bytes, not texels, and must hold the whole level: 2 x 2 in GL_RGB needs 12. The
// texture stays bound afterwards, and callers use that to query it further.
std::vector<unsigned char> texelsOf(GLuint texture, GLenum format, int count) {
    std::vector<unsigned char> texels(static_cast<size_t>(count), 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // With the default alignment of 4, each 6-byte row would be padded to 8, so the second row
    // would end at byte 14 and run past a 12-byte vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

// Asks the driver what level 0 was stored as, which tells an upload without alpha from one with
// it. Like texelsOf, it leaves the texture bound.
GLint internalFormatOf(GLuint texture) {
    GLint format = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    return format;
}
}  // namespace

TEST_F(SetupProbe, A24BitPictureUploadsAsRgbWithItsRowsBottomUp) {
    // 2 x 2 at 24 bits: rows of 6 bytes, not a multiple of 4.
    writeFile("pic.tga", tgaFrom(2, 2, 24, [](int x, int y) {
                  // Each channel follows its own rule, so a swapped channel, column or row changes
                  // the bytes. The pixel at x = 1, y = 1 becomes 11, 21, 60.
                  return Rgb{10 + x, 20 + y, 30 + 10 * x + 20 * y};
              }));
    TgaTexture texture{};
    ASSERT_TRUE(loadTgaTexture(&texture, "pic.tga"));
    EXPECT_EQ(texture.width, 2u);
    EXPECT_EQ(texture.height, 2u);
    EXPECT_EQ(texture.bitsPerPixel, 24u);
    // The loader must not leave a pointer to the picture's bytes in the struct; after the upload
    // the texture id is what remains to use.
    EXPECT_EQ(texture.pixels, nullptr);
    EXPECT_EQ(internalFormatOf(texture.textureId), GL_RGB);
    // Texture row 0 is the picture's bottom row (y = 1 from the top).
    EXPECT_EQ(texelsOf(texture.textureId, GL_RGB, 12),
              (std::vector<unsigned char>{10, 21, 50, 11, 21, 60, 10, 20, 30, 11, 20, 40}));
    EXPECT_EQ(logLines().back(), "Texture Loaded successfully");

    // These queries go to the bound texture, which is still the one texelsOf bound above.
    GLint minFilter = 0, magFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_NEAREST);
    EXPECT_EQ(magFilter, GL_LINEAR);
    glDeleteTextures(1, &texture.textureId);
}

TEST_F(SetupProbe, A32BitPictureKeepsItsAlphaAndAOnePixelPictureLoads) {
    // The second function supplies the alpha. Four different values show both that the alpha
    // survives and that red and blue end up in their own places.
    writeFile("pic.tga", tgaFrom(1, 1, 32, [](int, int) { return Rgb{1, 2, 3}; }, [](int, int) { return 77; }));
    TgaTexture texture{};
    ASSERT_TRUE(loadTgaTexture(&texture, "pic.tga"));
    EXPECT_EQ(internalFormatOf(texture.textureId), GL_RGBA);
    EXPECT_EQ(texelsOf(texture.textureId, GL_RGBA, 4), (std::vector<unsigned char>{1, 2, 3, 77}));
    glDeleteTextures(1, &texture.textureId);
}

TEST_F(SetupProbe, A24BitTextureCoversWhatLiesUnderItWithBlendingOn) {
    // The set-up has to come first, because it fills every slot; the picture written next then
    // takes over the stair slot alone.
    ASSERT_TRUE(initRendering());
    writeFile("Data/Textures/stair.TGA", tgaFrom(4, 4, 24, [](int, int) { return Rgb{9, 99, 199}; }));
    ASSERT_TRUE(loadTgaTexture(&textureSet[slotStair], "Data/Textures/stair.TGA"));
    // A stair at 100, 300 covers x 99 to 103 and y 299 to 300, so the pixel read at 101, 300 lies
    // inside it. A texture without alpha samples as alpha 1, so the blend gives the stair full
    // weight and the map beneath none.
    game.stairs[0] = StairBlock{1, 100, 300};
    game.stairCount = 1;
    useVirtualClock(0);
    // A square of half size 0 has no area, so the arrow cannot cover the pixel under test.
    game.arrowHalfSize = 0;
    renderFrame();
    EXPECT_EQ(pixelAt(101, 300), (Rgb{9, 99, 199}));
}

TEST_F(SetupProbe, ASuccessfulCreationShowsTheWindowSetsTheStateAndLogsInOrder) {
    ASSERT_TRUE(createGameWindow(windowTitle, 640, 480, 16, false, TerrainMaskStep::readFromMap));
    const std::vector<std::string> steps = {"platRegisterWindowClass", "platCreateWindow Wibbos - TaPiR 640 480 windowed",
                                            "platGetDeviceContext", "platChoosePixelFormat 16 16",
                                            "platSetPixelFormat 1", "platCreateGlContext",
                                            "platMakeGlContextCurrent", "platSyncSwapsToDisplay",
                                            "platShowWindow"};
    // Comparing the whole list pins the order and rules out extra calls: a windowed creation
    // changes no display mode, and the window is shown last, once the context is current.
    EXPECT_EQ(fake.calls, steps);
    EXPECT_TRUE(fake.messageBoxes.empty());
    std::vector<std::string> expected = {"Start Wibbo:"};
    for (const std::string& line : setupLines(true)) expected.push_back(line);
    EXPECT_EQ(logLines(), expected);

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{0, 0, 640, 480}));
    GLint matrixMode = 0, depthFunc = 0, blendSource = 0, blendDestination = 0, shadeModel = 0;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    glGetIntegerv(GL_BLEND_SRC, &blendSource);
    glGetIntegerv(GL_BLEND_DST, &blendDestination);
    glGetIntegerv(GL_SHADE_MODEL, &shadeModel);
    // The model-view matrix must be the current one after set-up, or the translations of later
    // drawing would land in the projection.
    EXPECT_EQ(matrixMode, GL_MODELVIEW);
    EXPECT_EQ(depthFunc, GL_LEQUAL);
    EXPECT_EQ(blendSource, GL_SRC_ALPHA);
    EXPECT_EQ(blendDestination, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(shadeModel, GL_SMOOTH);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    // The blend function is set but blending itself is left off; a frame switches it on for itself
    // and leaves it off again.
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLfloat clear[4], depth = 0, pointSize = 0;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
    glGetFloatv(GL_POINT_SIZE, &pointSize);
    EXPECT_EQ(std::vector<GLfloat>(clear, clear + 4), (std::vector<GLfloat>{0, 0, 0, 0.5f}));
    EXPECT_EQ(depth, 1.0f);
    EXPECT_EQ(pointSize, 1.0f);
    GLint hint = 0;
    glGetIntegerv(GL_PERSPECTIVE_CORRECTION_HINT, &hint);
    EXPECT_EQ(hint, GL_NICEST);
    glGetIntegerv(GL_LINE_SMOOTH_HINT, &hint);
    EXPECT_EQ(hint, GL_NICEST);

    // The projection: one unit per pixel, origin top-left, y downward.
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // OpenGL stores matrices by column, so elements 12 and 13 are the offsets. x = 0 gives -1 and
    // x = 640 gives 2 - 1 = 1; y = 0 gives 1 and y = 480 gives -2 + 1 = -1, the bottom edge.
    EXPECT_FLOAT_EQ(projection[0], 2.0f / 640);
    EXPECT_FLOAT_EQ(projection[5], -2.0f / 480);
    EXPECT_FLOAT_EQ(projection[12], -1.0f);
    EXPECT_FLOAT_EQ(projection[13], 1.0f);
    for (int slot = 0; slot < textureSlotCount; ++slot) EXPECT_TRUE(glIsTexture(textureSet[slot].textureId)) << slot;
    // The first and last of the 128 lists stand for the whole block.
    EXPECT_TRUE(glIsList(fontListBase));
    EXPECT_TRUE(glIsList(fontListBase + 127));
}

TEST_F(SetupProbe, AMissingHolePictureStopsTheSetUpAfterElevenTexturesAndTheWindowGoes) {
    // The hole picture is the twelfth to load, so the log stops at eleven texture lines, with
    // neither the mask line nor the closing one.
    std::filesystem::remove(probeTexturePath(slotHole));
    game.terrainMask[cellIndex(5, 5)] = 7;  // untouched: the mask is never read
    EXPECT_FALSE(createGameWindow(windowTitle, 640, 480, 16, false, TerrainMaskStep::readFromMap));
    ASSERT_EQ(fake.messageBoxes.size(), 1u);
    EXPECT_EQ(fake.messageBoxes[0].text, "Initialization Failed.");
    EXPECT_EQ(fake.messageBoxes[0].caption, "ERROR");
    EXPECT_EQ(fake.messageBoxes[0].icon, PlatIcon::exclamation);
    std::vector<std::string> expected = {"Start Wibbo:"};
    expected.insert(expected.end(), 11, "Texture Loaded successfully");
    EXPECT_EQ(logLines(), expected);
    EXPECT_EQ(game.terrainMask[cellIndex(5, 5)], 7);
    // Destroyed before the message.
    auto destroyed = std::find(fake.calls.begin(), fake.calls.end(), "platDestroyWindow");
    auto message = std::find(fake.calls.begin(), fake.calls.end(), "platMessageBox ERROR");
    // Had the window not been destroyed, find would give end() and this comparison would fail. The
    // message box is known to exist from the size check above.
    EXPECT_LT(destroyed, message);
    EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "platReleaseGlContext"), 1);
}

TEST_F(SetupProbe, A24BitMapPictureLoadsAsTextureButTheMaskRefusesIt) {
    // The picture has the right size but no alpha channel. All twenty textures still load, so the
    // failure comes from the mask step that follows them, and the log ends without the mask line.
    writeFile(probeTexturePath(slotMap), tgaFrom(640, 480, 24, [](int, int) { return mapTop; }));
    game.terrainMask[cellIndex(5, 5)] = 7;  // a refused picture leaves the mask as it was
    EXPECT_FALSE(createGameWindow(windowTitle, 640, 480, 16, false, TerrainMaskStep::readFromMap));
    ASSERT_EQ(fake.messageBoxes.size(), 1u);
    EXPECT_EQ(fake.messageBoxes[0].text, "Initialization Failed.");
    std::vector<std::string> expected = {"Start Wibbo:"};
    expected.insert(expected.end(), 20, "Texture Loaded successfully");
    EXPECT_EQ(logLines(), expected);
    EXPECT_EQ(game.terrainMask[cellIndex(5, 5)], 7);
    EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "platReleaseGlContext"), 1);
}

// Plays the real loop with a scripted keyboard: F1 goes to fullscreen at poll 1 and back to
// windowed at poll 5, and Escape ends the loop at poll 7. The mask edited beforehand has to
// outlast both new windows.
TEST_F(SetupProbe, F1MakesTheWindowAgainInTheOtherModeOnceAndKeepsTheEditedMask) {
    game.fullscreen = 0;
    useVirtualClock(1000);
    game.timeLeft = 100;
    // The deadline lies far beyond the clock's 1000, and the samples set below equal the clock, so
    // no elapsed time is waiting when the loop starts and Escape is what ends it.
    game.endDeadline = 1e9f;
    levelState.lastFpsSample = levelState.lastCountdownTick = levelState.lastArrowStep = 1000;
    ASSERT_TRUE(createGameWindow(windowTitle, 640, 480, 16, false, TerrainMaskStep::readFromMap));
    openKeyboard();
    ASSERT_TRUE(cellSolid(320, 400));
    setCell(320, 400, 0);  // dug during play
    setCell(10, 10, 1);    // built during play
    // The remembered keys and the latch start clear, so that F1 at poll 1 counts as a fresh press.
    std::memset(levelState.keyboardState, 0, sizeof levelState.keyboardState);
    levelState.f1Latch = false;
    int logBefore = static_cast<int>(logLines().size());
    // Cleared after the first window and the keyboard are up, so the counts below cover just what
    // the loop does.
    fake.calls.clear();

    // F1 held for polls 1 to 3, up at 4, down again at 5 and 6; Escape at 7.
    int polls = 0;
    fakeBeforeKeyboardPoll = [&] {
        ++polls;
        // The condition covers both comparisons: the key is up at poll 4 and from poll 7 on,
        // otherwise down. Polls 2, 3 and 6 repeat a held key and must not switch again; the
        // release at 4 is what lets 5 count.
        fake.keys[keyF1] = polls == 4 || polls >= 7 ? 0 : 0x80;
        if (polls == 7) fake.keys[keyEscape] = 0x80;
    };
    EXPECT_TRUE(runMainLoop());
    EXPECT_EQ(game.fullscreen, 0);  // there and back again
    EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "platCreateWindow Wibbos - TaPiR 640 480 fullscreen"), 1);
    EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "platCreateWindow Wibbos - TaPiR 640 480 windowed"), 1);
    // One change and one restore: the display mode is changed on the way into fullscreen and put
    // back on the way out.
    EXPECT_EQ(fakeCallCount("platChangeDisplayMode"), 1);
    EXPECT_EQ(fakeCallCount("platRestoreDisplayMode"), 1);
    EXPECT_EQ(fakeCallCount("platKeyboardCreateInterface"), 0);  // F1 leaves the keyboard alone

    // Each new window logs the whole set-up again, the mask as kept included.
    std::vector<std::string> lines = logLines();
    std::vector<std::string> added(lines.begin() + logBefore, lines.end());
    std::vector<std::string> expected = setupLines(true);
    for (const std::string& line : setupLines(true)) expected.push_back(line);
    EXPECT_EQ(added, expected);
    // One line from the window made before the loop and one from each of the two F1 windows.
    EXPECT_EQ(countLog("CMap Created successfully"), 3);
    EXPECT_FALSE(cellSolid(320, 400));
    EXPECT_TRUE(cellSolid(10, 10));

    // The next level's first window reads the picture again.
    destroyGameWindow();
    // Reading from the picture brings back the cell at 320, 400 that had been dug away, so the
    // edits last for one level's windows and no longer.
    ASSERT_TRUE(createGameWindow(windowTitle, 640, 480, 16, false, TerrainMaskStep::readFromMap));
    EXPECT_TRUE(cellSolid(320, 400));
}

TEST_F(SetupProbe, ReleasingTheFontListsDeletesAllOfThem) {
    ASSERT_TRUE(initRendering());
    // Saved before the release, so the loop checks the old names whatever the release does to
    // fontListBase.
    unsigned base = fontListBase;
    releaseFontLists();
    for (unsigned list = base; list < base + 128; ++list) EXPECT_FALSE(glIsList(list)) << list;
}
