// The settings file's replacing write: the bytes the start dialog writes, and
// that a failure at any step leaves the old file whole; the replace step of
// the file services with its case-blind lookup.
#include <cstdio>
#include <filesystem>

#include "test_support.h"
#include "ui/settings_file.h"

namespace {
struct SettingsWriteTest : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override { resetGameAndFake(); }
};

const char* const oldChoices = "1\n1\n0\n1\n";
const SettingsNumbers newChoices{0, 0, 1, 1};
}  // namespace

TEST_F(SettingsWriteTest, WritesTheFourNumbersBesideTheOldFileThenPutsThemInItsPlace) {
    writeFile("Data/wibbos.ini", oldChoices);
    EXPECT_TRUE(writeSettingsNumbers(newChoices));
    EXPECT_EQ(readFile("Data/wibbos.ini"), "0\n0\n1\n1\n");
    EXPECT_FALSE(fileExists(settingsTemporaryName));
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"platReplaceFile Data/wibbos.ini.new Data/wibbos.ini"}));
}

TEST_F(SettingsWriteTest, FirstWriteAndAFolderSpeltInLowerCase) {
    std::filesystem::create_directories("data");
    EXPECT_TRUE(writeSettingsNumbers({1, 0, 1, 1}));
    EXPECT_EQ(readFile("data/wibbos.ini"), "1\n0\n1\n1\n");
    EXPECT_EQ(entryNames("."), std::vector<std::string>{"data"});
    EXPECT_FALSE(fileExists("data/wibbos.ini.new"));
}

// Whatever step fails, the player's old choices are still there, whole.
// arrange says false where this system cannot make that failure happen.
TEST_F(SettingsWriteTest, AFailureAtAnyStepLeavesTheOldFileWhole) {
    struct Case {
        const char* what;
        bool (*arrange)();
    };
    const Case cases[] = {
        {"the new file cannot be made", [] { return std::filesystem::create_directories(settingsTemporaryName); }},
        {"the disk is full",  // a link to the always-full device (Linux)
         [] {
             if (!systemFacts().symbolicLinks || !std::filesystem::exists("/dev/full")) return false;
             std::filesystem::create_symlink("/dev/full", settingsTemporaryName);
             return true;
         }},
        {"the replace step is refused", [] { return fake.failing.insert("platReplaceFile").second; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempGameFolder own;
        resetGameAndFake();
        writeFile("Data/wibbos.ini", oldChoices);
        if (!c.arrange()) {
            std::printf("not run here, this system cannot make it happen: %s\n", c.what);
            continue;
        }
        EXPECT_FALSE(writeSettingsNumbers(newChoices));
        EXPECT_EQ(readFile("Data/wibbos.ini"), oldChoices);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status("Data/wibbos.ini")));
    }
}

TEST_F(SettingsWriteTest, ReplaceStepFindsBothPathsWithoutRegardToCase) {
    writeFile("DATA/Old.txt", "old");
    writeFile("DATA/new.TXT", "new");
    EXPECT_TRUE(platReplaceFile("data/NEW.txt", "data/old.TXT"));
    EXPECT_EQ(readFile("DATA/Old.txt"), "new");
    EXPECT_FALSE(fileExists("DATA/new.TXT"));

    // A missing target is made under the name given; a missing source fails
    // and touches nothing.
    writeFile("DATA/third", "third");
    EXPECT_TRUE(platReplaceFile("data/third", "data/Fourth"));
    EXPECT_EQ(readFile("DATA/Fourth"), "third");
    EXPECT_FALSE(platReplaceFile("data/third", "data/Old.txt"));
    EXPECT_FALSE(platReplaceFile("nowhere/x", "data/Old.txt"));
    EXPECT_EQ(readFile("DATA/Old.txt"), "new");
}
