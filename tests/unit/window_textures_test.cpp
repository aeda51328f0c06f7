// window_textures_test.cpp -- the texture loader's refusals, which all come
// before anything reaches GL: each leaves no texture object, no pixel block
// and no log line. (Uploads and the whole set-up are probed on a real GL
// context in tests/render.)
#include <filesystem>
#include <string>
#include <vector>

#include "render/textures.h"
#include "services/event_log.h"
#include "test_support.h"

namespace {
struct TextureLoaderTest : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override {
        resetGameAndFake();
        std::filesystem::create_directories("data");
        logRestart("Start Wibbo:");
    }
};

// A well-formed 2 x 2, 32-bit picture, then one change.
std::string picture(void (*change)(std::string&)) {
    std::string bytes = makeTga(2, 2, 32, nullptr);
    if (change) change(bytes);
    return bytes;
}

struct Refusal {
    const char* name;
    std::string bytes;
};
}  // namespace

TEST_F(TextureLoaderTest, RefusedPicturesLeaveNoTextureAndLogNothing) {
    const std::vector<Refusal> refusals = {
        {"empty file", ""},
        {"header cut short", picture([](std::string& b) { b.resize(11); })},
        {"size cut short", picture([](std::string& b) { b.resize(17); })},
        {"run-length encoded", picture([](std::string& b) { b[2] = 10; })},
        {"with an image id", picture([](std::string& b) { b[0] = 1; })},
        {"with a colour map", picture([](std::string& b) { b[1] = 1; })},
        {"with an origin", picture([](std::string& b) { b[8] = 1; })},
        {"no width", picture([](std::string& b) { b[12] = 0; })},
        {"no height", picture([](std::string& b) { b[14] = 0; })},
        {"16 bits", picture([](std::string& b) { b[16] = 16; })},
        {"8 bits", picture([](std::string& b) { b[16] = 8; })},
        {"pixels cut short", picture([](std::string& b) { b.pop_back(); })},
        // 65535 x 65535 at 32 bits promises 16 GiB: refused before asking for it.
        {"far more pixels than the file holds", picture([](std::string& b) {
             b[12] = b[13] = b[14] = b[15] = static_cast<char>(0xFF);
         })},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        writeFile("Data/Textures/pic.TGA", refusal.bytes);
        TgaTexture texture{};
        texture.textureId = 777;
        EXPECT_FALSE(loadTgaTexture(&texture, "data/textures/PIC.tga"));
        EXPECT_EQ(texture.textureId, 777u);
        EXPECT_EQ(texture.pixels, nullptr);
    }
    EXPECT_FALSE(loadTgaTexture(&textureSet[0], "Data/Textures/missing.TGA"));
    EXPECT_EQ(logLines(), std::vector<std::string>{"Start Wibbo:"});
}

TEST_F(TextureLoaderTest, TheSetUpStopsAtAMissingFirstTexture) {
    EXPECT_FALSE(initRendering());
    EXPECT_EQ(logLines(), std::vector<std::string>{"Start Wibbo:"});
}
