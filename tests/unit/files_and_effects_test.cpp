// The case-blind file lookup every path goes through, and the sound effect
// switch.
#include <filesystem>

#include "platform/common/case_blind_files.h"
#include "services/sound_effects.h"
#include "test_support.h"

namespace {
struct FilesTest : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override { resetGameAndFake(); }
};

std::string readThrough(const char* path) {
    FILE* file = platOpenFile(path, "rb");
    if (!file) return "<none>";
    char buffer[64] = {};
    size_t n = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    return std::string(buffer, n);
}
}  // namespace

TEST_F(FilesTest, EveryComponentMatchesWhateverItsCase) {
    writeFile("Data/Maps/map1.TGA", "picture");
    for (const char* path : {"Data/Maps/map1.TGA", "data/maps/map1.tga", "DATA/MAPS/MAP1.TGA", "./Data//Maps/map1.TGA"})
        EXPECT_EQ(readThrough(path), "picture") << path;
    EXPECT_EQ(readThrough("Data/Maps/map2.TGA"), "<none>");
    EXPECT_EQ(readThrough("Dat/Maps/map1.TGA"), "<none>");
}

TEST_F(FilesTest, CreationUsesTheExistingFoldersAndTheGivenName) {
    std::filesystem::create_directory("Data");
    FILE* file = platOpenFile("data/wibbos.ini", "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_TRUE(fileExists("Data/wibbos.ini"));
    EXPECT_EQ(entryNames("."), std::vector<std::string>{"Data"});
    // A missing folder is not made: creation fails.
    EXPECT_EQ(platOpenFile("nothere/file.txt", "w"), nullptr);
    // Reading never creates.
    EXPECT_EQ(platOpenFile("Data/missing.txt", "r"), nullptr);
    EXPECT_FALSE(fileExists("Data/missing.txt"));
}

TEST_F(FilesTest, ExistingFileIsReusedWhateverTheCaseOfTheRequest) {
    writeFile("Data/wibbos.ini", "1\n");
    FILE* file = platOpenFile("DATA/WIBBOS.INI", "ab");
    ASSERT_NE(file, nullptr);
    std::fputs("0\n", file);
    std::fclose(file);
    EXPECT_EQ(readFile("Data/wibbos.ini"), "1\n0\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("Data"), std::filesystem::directory_iterator{}), 1);
}

TEST_F(FilesTest, EffectsSoundOnlyWhileSwitchedOn) {
    game.soundEnabled = 0;
    playEffect(soundBomb, game.soundEnabled);
    EXPECT_EQ(fakeCallCount("platPlayWave"), 0);
    game.soundEnabled = 1;
    playEffect(soundBomb, game.soundEnabled);
    playEffect(soundSplash, game.soundEnabled);
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"platPlayWave Data/sounds/bomb.wav",
                                                    "platPlayWave Data/sounds/splash.wav"}));
}
