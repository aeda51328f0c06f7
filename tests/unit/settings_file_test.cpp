// The settings file's replacing write: the bytes the start dialog writes, and
// that a failure at any step leaves the old file whole; what the write does
// with links, modes and a folder that takes no new file; its case-blind
// lookup.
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
namespace fs = std::filesystem;
}  // namespace

TEST_F(SettingsWriteTest, WritesTheFourNumbersBesideTheOldFileThenPutsThemInItsPlace) {
    writeFile("Data/wibbos.ini", oldChoices);
    EXPECT_TRUE(writeSettingsNumbers(newChoices));
    EXPECT_EQ(readFile("Data/wibbos.ini"), "0\n0\n1\n1\n");
    EXPECT_EQ(entryNames("Data"), std::vector<std::string>{"wibbos.ini"});  // no temporary file left
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"platWriteFileReplacing Data/wibbos.ini"}));
}

TEST_F(SettingsWriteTest, FirstWriteAndAFolderSpeltInLowerCase) {
    fs::create_directories("data");
    EXPECT_TRUE(writeSettingsNumbers({1, 0, 1, 1}));
    EXPECT_EQ(readFile("data/wibbos.ini"), "1\n0\n1\n1\n");
    EXPECT_EQ(entryNames("."), std::vector<std::string>{"data"});
    EXPECT_EQ(entryNames("data"), std::vector<std::string>{"wibbos.ini"});
}

// Whatever step fails, the player's old choices are still there, whole.
// arrange says false where this system cannot make that failure happen.
TEST_F(SettingsWriteTest, AFailureAtAnyStepLeavesTheOldFileWhole) {
    struct Case {
        const char* what;
        bool (*arrange)();
        const char* settingsPath;  // what stands under the settings file's name
    };
    const Case cases[] = {
        {"the disk is full",  // the settings file a link to the always-full device (Linux)
         [] {
             if (!systemFacts().symbolicLinks || !fs::exists("/dev/full")) return false;
             fs::remove("Data/wibbos.ini");
             fs::create_symlink("/dev/full", "Data/wibbos.ini");
             return true;
         },
         nullptr},
        {"a folder under the name",
         [] {
             fs::remove("Data/wibbos.ini");
             fs::create_directory("Data/wibbos.ini");
             return true;
         },
         nullptr},
        {"the write is refused", [] { return fake.failing.insert("platWriteFileReplacing").second; },
         "Data/wibbos.ini"},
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
        auto before = fs::symlink_status("Data/wibbos.ini").type();
        EXPECT_FALSE(writeSettingsNumbers(newChoices));
        EXPECT_EQ(fs::symlink_status("Data/wibbos.ini").type(), before);
        if (c.settingsPath) {
            EXPECT_EQ(readFile(c.settingsPath), oldChoices);
        }
        EXPECT_EQ(entryNames("Data"), std::vector<std::string>{"wibbos.ini"});  // nothing left behind
    }
}

// A link planted under the name the temporary file once had is not written
// through; a settings file that is itself a link is written where it points
// and stays a link; the file keeps its mode.
TEST_F(SettingsWriteTest, LinksAndModes) {
    if (!systemFacts().symbolicLinks) GTEST_SKIP() << "this file system makes no links";
    writeFile("victim.txt", "mine");
    writeFile("Data/wibbos.ini", oldChoices);
    fs::create_symlink("../victim.txt", "Data/wibbos.ini.new");
    fs::permissions("Data/wibbos.ini", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(writeSettingsNumbers(newChoices));
    EXPECT_EQ(readFile("victim.txt"), "mine");
    EXPECT_EQ(readFile("Data/wibbos.ini"), "0\n0\n1\n1\n");
    EXPECT_EQ(fs::status("Data/wibbos.ini").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    writeFile("Elsewhere/choices.ini", oldChoices);
    fs::remove("Data/wibbos.ini");
    fs::create_symlink("../Elsewhere/choices.ini", "Data/wibbos.ini");
    EXPECT_TRUE(writeSettingsNumbers({1, 1, 1, 1}));
    EXPECT_TRUE(fs::is_symlink("Data/wibbos.ini"));
    EXPECT_EQ(readFile("Elsewhere/choices.ini"), "1\n1\n1\n1\n");
    EXPECT_EQ(entryNames("Elsewhere"), std::vector<std::string>{"choices.ini"});
    EXPECT_EQ(entryNames("Data"), (std::vector<std::string>{"wibbos.ini", "wibbos.ini.new"}));
}

// A folder that takes no new file (unpacked where the player may only write
// the files themselves): a writable settings file is written in place; with
// no settings file there is nothing to write.
TEST_F(SettingsWriteTest, AFolderThatTakesNoNewFile) {
    if (!systemFacts().readOnlyFolderRefusesNewFiles) GTEST_SKIP() << "a read-only folder takes new files here";
    writeFile("Data/wibbos.ini", oldChoices);
    writeFile("Empty/.keep", "");
    fs::permissions("Data", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    fs::permissions("Empty", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_TRUE(writeSettingsNumbers(newChoices));
    EXPECT_EQ(readFile("Data/wibbos.ini"), "0\n0\n1\n1\n");
    EXPECT_EQ(entryNames("Data"), std::vector<std::string>{"wibbos.ini"});
    EXPECT_FALSE(platWriteFileReplacing("Empty/wibbos.ini", "1\n", 2));
    fs::permissions("Data", fs::perms::owner_all, fs::perm_options::add);
    fs::permissions("Empty", fs::perms::owner_all, fs::perm_options::add);
}

TEST_F(SettingsWriteTest, TheWriteFindsTheFileWithoutRegardToCase) {
    writeFile("DATA/Old.txt", "old");
    EXPECT_TRUE(platWriteFileReplacing("data/old.TXT", "new", 3));
    EXPECT_EQ(readFile("DATA/Old.txt"), "new");
    EXPECT_EQ(entryNames("DATA"), std::vector<std::string>{"Old.txt"});

    // A missing file is made under the name given; a missing folder is not.
    EXPECT_TRUE(platWriteFileReplacing("data/Fourth", "4", 1));
    EXPECT_EQ(readFile("DATA/Fourth"), "4");
    EXPECT_FALSE(platWriteFileReplacing("nowhere/x", "x", 1));
    EXPECT_FALSE(fileExists("nowhere"));
}
