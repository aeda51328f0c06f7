// The outer loop with the fake backend: Exit at the start dialog, and the
// early exits of a level's set-up, each with the log it leaves. Whole games
// need a real GL context and are played by the end-to-end suite.
#include "platform/platform.h"

#include <algorithm>
#include <filesystem>

#include "services/event_log.h"
#include "test_support.h"
#include "ui/dialog_ids.h"
#include "ui/dialogs.h"

namespace {
struct ProgramTest : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override {
        resetGameAndFake();
        std::filesystem::create_directories("Data/Maps");
        writeFile("Data/Maps/maplist.ini", "2 Meadow Cliffs\n");
        writeFile("Data/wibbos.ini", "0\n0\n0\n0\n");
    }
    // The player picks map `map` and presses Start.
    void startMap(int map) { fake.dialogScripts.push_back({fakeSelect(idMapList, map), fakeClick(idStart)}); }
    bool called(const std::string& name) { return fakeCallCount(name) > 0; }
};
}  // namespace

TEST_F(ProgramTest, ExitAtTheStartDialogEndsTheProgram) {
    writeFile("Data/log.txt", "Start Wibbo:\r\n");
    fake.dialogScripts.push_back({fakeClick(idExit)});
    EXPECT_EQ(gameMain(), 0);
    ASSERT_EQ(fake.dialogs.size(), 1u);
    EXPECT_EQ(fake.dialogs[0].resourceId, 101);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Start Wibbo:", "Timer Initialized successfully"}));
    EXPECT_FALSE(called("platShowCursor"));
    EXPECT_FALSE(called("platRegisterWindowClass"));
}

TEST_F(ProgramTest, AMissingLevelFileEndsTheProgramSilently) {
    writeFile("Data/log.txt", "an earlier game\r\n");
    startMap(2);
    EXPECT_EQ(gameMain(), 0);
    EXPECT_EQ(game.mapNumber, 2);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Start Wibbo:"}));  // the log was started anew
    EXPECT_TRUE(fake.messageBoxes.empty());
    EXPECT_EQ(fake.dialogs.size(), 1u);  // no report
    EXPECT_FALSE(called("platRegisterWindowClass"));
}

TEST_F(ProgramTest, AWindowThatCannotBeMadeEndsTheProgramAfterItsMessage) {
    writeFile("Data/Maps/map1.lev", "Time 100 100\nWibbos 0 0\nStart 100 100 2\nExit 0 0 1 1\nArrow 0 0\n");
    fake.failing.insert("platCreateWindow");
    startMap(1);
    EXPECT_EQ(gameMain(), 0);
    ASSERT_EQ(fake.messageBoxes.size(), 1u);
    EXPECT_EQ(fake.messageBoxes[0].caption, "ERROR");
    EXPECT_EQ(fake.dialogs.size(), 1u);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Start Wibbo:"}));
    // The cursor was hidden for the set-up and is not shown again.
    EXPECT_EQ(fakeCallCount("platShowCursor"), 1);
    EXPECT_NE(std::find(fake.calls.begin(), fake.calls.end(), "platShowCursor false"), fake.calls.end());
    EXPECT_FALSE(called("platMusicInit"));
    EXPECT_FALSE(called("platKeyboardCreateInterface"));
}

TEST_F(ProgramTest, TheStartDialogsChoicesReachTheLevel) {
    // The level file is read for the chosen map and skill level: Expert's
    // window creation is made to fail, so the level's values can be seen.
    writeFile("Data/Maps/map2.lev", "Time 100 250\nWibbos 7 0\nStart 100 100 2\nExit 0 0 1 1\nArrow 0 0\n");
    fake.failing.insert("platRegisterWindowClass");
    fake.dialogScripts.push_back({fakeClick(idExpert), fakeClick(idFullscreen), fakeSelect(idMapList, 2), fakeEnter()});
    EXPECT_EQ(gameMain(), 0);
    EXPECT_EQ(game.skillLevel, 2);
    EXPECT_FLOAT_EQ(game.timeLeft, 250.0f);
    EXPECT_EQ(game.wibboTotal, 7);
    EXPECT_EQ(readFile("Data/wibbos.ini"), "1\n1\n0\n0\n");
}
