// frame_equality_probe_test.cpp -- the game's frame against the reference
// drawing, byte for byte over the whole playfield, for the largest, the
// typical and the post-nuke scene: skipping state calls that change nothing
// must leave every pixel and the state the next frame starts from as it was.
#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "frame_scenes.h"
#include "probe_support.h"
#include "reference_frame.h"
#include "render/scene.h"
#include "render/textures.h"
#include "services/game_clock.h"

namespace {
// What a frame leaves behind: the colour buffer and the state the next
// frame starts from.
struct FrameResult {
    std::vector<unsigned char> pixels;
    GLfloat modelView[16];
    GLfloat colour[4];
    GLint boundTexture;
    bool blend, depthTest, texture2d;
};

FrameResult readBack() {
    FrameResult result;
    result.pixels.resize(fieldWidth * fieldHeight * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, fieldWidth, fieldHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                 result.pixels.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, result.modelView);
    glGetFloatv(GL_CURRENT_COLOR, result.colour);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &result.boundTexture);
    result.blend = glIsEnabled(GL_BLEND);
    result.depthTest = glIsEnabled(GL_DEPTH_TEST);
    result.texture2d = glIsEnabled(GL_TEXTURE_2D);
    return result;
}

// Sprites, marker, stairs, holes, arrow and glyphs with alpha that changes
// from pixel to pixel, so that any change in what is blended over what, or
// in which order, shows in the pixels.
void writeBlendedTextures() {
    writeProbeTextures();
    auto ramp = [](int x, int y) { return (x * 37 + y * 23) % 256; };
    for (int slot = 0; slot < textureSlotCount; ++slot) {
        if (slot == slotMap || slot == slotFont) continue;
        writeFile(probeTexturePath(slot),
                  tgaFrom(16, 16, 32, [slot](int x, int y) { return Rgb{10 * slot + 20, 12 * x, 200 - 9 * y}; },
                          ramp));
    }
    writeFile(probeTexturePath(slotFont), tgaFrom(
                                              256, 128, 32,
                                              [](int x, int y) { return glyphColour((y / 16) * 16 + x / 16); },
                                              [](int x, int y) { return (x % 16) * 16 + (y % 16) < 200 ? 255 : 60; }));
}

struct FrameEqualityProbe : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override {
        resetForProbe();
        writeBlendedTextures();
        ASSERT_TRUE(initRendering());
    }
    void TearDown() override {
        clearScene();
        useRealClock();
    }
};

struct SceneCase {
    const char* name;
    void (*fill)();
};

void expectSameFrame(const FrameResult& reference, const FrameResult& game) {
    ASSERT_EQ(reference.pixels.size(), game.pixels.size());
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < reference.pixels.size(); i += 4)
        if (std::memcmp(&reference.pixels[i], &game.pixels[i], 4) != 0 && differing++ == 0) first = i / 4;
    EXPECT_EQ(differing, 0u) << "first differing pixel at (" << first % fieldWidth << ", "
                             << fieldHeight - 1 - first / fieldWidth << ") from the top-left";
    for (int k = 0; k < 16; ++k) EXPECT_EQ(reference.modelView[k], game.modelView[k]) << "model-view " << k;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(reference.colour[k], game.colour[k]) << "colour " << k;
    EXPECT_EQ(reference.boundTexture, game.boundTexture);
    EXPECT_EQ(reference.blend, game.blend);
    EXPECT_EQ(reference.depthTest, game.depthTest);
    EXPECT_EQ(reference.texture2d, game.texture2d);
}
}  // namespace

// Two frames in a row each: the second starts from the state the first left.
TEST_F(FrameEqualityProbe, EveryScenesFrameIsTheReferenceDrawingByteForByte) {
    const SceneCase scenes[] = {
        {"largest", fillLargestScene},
        {"typical", fillTypicalScene},
        {"post-nuke", fillPostNukeScene},
    };
    for (const SceneCase& scene : scenes) {
        for (int frame = 1; frame <= 2; ++frame) {
            SCOPED_TRACE(std::string(scene.name) + ", frame " + std::to_string(frame));
            scene.fill();
            fillBackBuffer(Rgb{1, 2, 3});
            for (int k = 0; k < frame; ++k) referenceRenderFrame();
            FrameResult reference = readBack();

            scene.fill();
            fillBackBuffer(Rgb{4, 5, 6});
            for (int k = 0; k < frame; ++k) renderFrame();
            FrameResult drawn = readBack();
            expectSameFrame(reference, drawn);
        }
    }
}

// The scenes hold what they promise, so the comparison above is not between
// two empty pictures.
TEST_F(FrameEqualityProbe, TheScenesHoldWhatTheyAreMeantToShow) {
    fillLargestScene();
    EXPECT_EQ(game.stairCount, maxStairs);
    EXPECT_EQ(game.holeCount, maxHoles);
    int live = 0;
    for (const ParticleEmitter& emitter : game.particleEmitters)
        for (const Particle& particle : emitter.particles) live += emitter.active && particle.active;
    EXPECT_EQ(live, emitterCount * particlesPerEmitter);

    fillPostNukeScene();
    EXPECT_EQ(game.wibbosOut, 0);
    EXPECT_EQ(game.holeCount, 100);
    int activeEmitters = 0;
    for (const ParticleEmitter& emitter : game.particleEmitters) activeEmitters += emitter.active;
    EXPECT_EQ(activeEmitters, emitterCount);
    // A second after the blasts the bursts have spread out.
    float leftmost = 1e9f, rightmost = -1e9f;
    for (const Particle& particle : game.particleEmitters[0].particles) {
        leftmost = std::min(leftmost, particle.x);
        rightmost = std::max(rightmost, particle.x);
    }
    EXPECT_GT(rightmost - leftmost, 50.0f);
}
