// The event log: CR LF line ends, restart and append, silent failures.
#include "services/event_log.h"

#include <filesystem>

#include "test_support.h"

namespace {
struct EventLogTest : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override { resetGameAndFake(); }
};
}  // namespace

TEST_F(EventLogTest, LinesEndInCarriageReturnAndLineFeed) {
    std::filesystem::create_directory("Data");  // the game folder's spelling
    logAppend("Timer Initialized successfully");
    logRestart("Start Wibbo:");
    logAppend("Texture Loaded successfully");
    logAppend("\nProgram closed. (Shut Down All Systems)");
    EXPECT_EQ(readFile("Data/log.txt"),
              "Start Wibbo:\r\nTexture Loaded successfully\r\n\r\nProgram closed. (Shut Down All Systems)\r\n");
    EXPECT_EQ(entryNames("."), std::vector<std::string>{"Data"});  // one folder, found whatever its letter case
}

TEST_F(EventLogTest, AppendKeepsWhatTheFileHeld) {
    writeFile("data/log.txt", "old\r\n");
    logAppend("Timer Initialized successfully");
    EXPECT_EQ(readFile("data/log.txt"), "old\r\nTimer Initialized successfully\r\n");
}

TEST_F(EventLogTest, FailuresAreSilent) {
    logAppend("no folder");  // a missing data folder: the line is lost
    EXPECT_FALSE(fileExists("data/log.txt"));

    writeFile("data/log.txt", "kept\r\n");
    setReadOnly("data/log.txt", true);
    if (systemFacts().readOnlyFileRefusesWrites) {  // root writes through a read-only file
        logAppend("lost");
        logRestart("lost too");
        EXPECT_EQ(readFile("data/log.txt"), "kept\r\n");
    }
    setReadOnly("data/log.txt", false);
    setReadOnly("data", true);
    // Windows lets a read-only folder take new files, and so does root.
    if (systemFacts().readOnlyFolderRefusesNewFiles) {
        std::filesystem::remove("data/log.txt");
        logAppend("cannot create");
        EXPECT_FALSE(fileExists("data/log.txt"));
    }
    setReadOnly("data", false);

    // What even root cannot open: a folder where the file should be.
    std::filesystem::remove("data/log.txt");
    std::filesystem::create_directory("data/log.txt");
    logAppend("lost");
    logRestart("lost too");
    EXPECT_TRUE(std::filesystem::is_directory("data/log.txt"));
}

TEST_F(EventLogTest, NoHandleStaysOpenBetweenLines) {
    std::filesystem::create_directory("data");
    logAppend("one");
    // Another program may replace the file between two events.
    std::filesystem::remove("data/log.txt");
    logAppend("two");
    EXPECT_EQ(readFile("data/log.txt"), "two\r\n");
}
