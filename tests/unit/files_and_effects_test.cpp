// The case-blind file lookup every path goes through, and the sound effect
// switch.
#include <cstdlib>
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
    // The last spelling also has a leading dot and a doubled slash, so the lookup must not take
    // either for the name of a folder.
    for (const char* path : {"Data/Maps/map1.TGA", "data/maps/map1.tga", "DATA/MAPS/MAP1.TGA", "./Data//Maps/map1.TGA"})
        EXPECT_EQ(readThrough(path), "picture") << path;
    EXPECT_EQ(readThrough("Data/Maps/map2.TGA"), "<none>");
    // "Dat" is the beginning of "Data": a lookup that accepted a partial name would find the
    // picture here.
    EXPECT_EQ(readThrough("Dat/Maps/map1.TGA"), "<none>");
}

TEST_F(FilesTest, CreationUsesTheExistingFoldersAndTheGivenName) {
    std::filesystem::create_directory("Data");
    FILE* file = platOpenFile("data/wibbos.ini", "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_TRUE(fileExists("Data/wibbos.ini"));
    // Had the request's own spelling been used for the folder, a second entry, "data", would be
    // listed here.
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
    // The distance between the two iterators is the number of entries: 1 means that no WIBBOS.INI
    // was made beside the old file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("Data"), std::filesystem::directory_iterator{}), 1);
}

// Only a regular file opens, for reading and for writing: a pipe under a
// game file's name would hold the open (and the game) until a writer came, a
// device reads without end, a folder is no file at all. None of them is
// touched by a writing mode either.
TEST_F(FilesTest, OnlyARegularFileOpens) {
    struct Kind {
        const char* what;
        bool (*make)(const std::string& path);
    } kinds[] = {
        {"a folder", [](const std::string& path) { return std::filesystem::create_directory(path); }},
        {"a pipe",
         [](const std::string& path) {
             // The shell test comes first, so mkfifo is run only where there is a shell for it;
             // false sends the loop on to the next kind.
             return systemFacts().posixShell &&
                    std::system(commandLine("mkfifo " + commandQuoted(path)).c_str()) == 0;
         }},
        {"a device",
         [](const std::string& path) {
             if (!systemFacts().endlessDevice) return false;
             std::filesystem::create_symlink("/dev/zero", path);
             return true;
         }},
    };
    std::filesystem::create_directories("Data/Maps");
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        // Every kind is made under the same name, so the one before has to go first. remove_all
        // takes away a link itself, not the device it points to, and a name that does not exist is
        // no error.
        std::filesystem::remove_all("Data/Maps/map1.lev");
        if (!kind.make("Data/Maps/map1.lev")) {
            std::printf("not run here, this system cannot make it: %s\n", kind.what);
            continue;
        }
        for (const char* mode : {"rb", "r", "r+b", "wb", "w+b", "ab", "a+b"}) {
            FILE* file = platOpenFile("data/maps/MAP1.lev", mode);
            EXPECT_EQ(file, nullptr) << mode;
            // EXPECT_EQ does not end the test, so a file opened against the rule is closed before
            // the next mode is tried.
            if (file) std::fclose(file);
        }
        EXPECT_FALSE(platWriteFileReplacing("Data/Maps/map1.lev", "x", 1));
        // symlink_status looks at the link and not at its target, so a link swapped for a plain
        // file would be noticed as well.
        EXPECT_NE(std::filesystem::symlink_status("Data/Maps/map1.lev").type(), std::filesystem::file_type::regular);
    }
    // A plain file in the same folder still opens, so the refusals above come from the kind of
    // entry and not from the path.
    writeFile("Data/Maps/map2.lev", "plain");
    EXPECT_EQ(readThrough("Data/Maps/map2.lev"), "plain");
}

TEST_F(FilesTest, EffectsSoundOnlyWhileSwitchedOn) {
    game.soundEnabled = 0;
    playEffect(soundBomb, game.soundEnabled);
    EXPECT_EQ(fakeCallCount("platPlayWave"), 0);
    game.soundEnabled = 1;
    playEffect(soundBomb, game.soundEnabled);
    playEffect(soundSplash, game.soundEnabled);
    // The whole list is compared, so the order counts, and so would a call left by the effect that
    // was switched off.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"platPlayWave Data/sounds/bomb.wav",
                                                    "platPlayWave Data/sounds/splash.wav"}));
}
