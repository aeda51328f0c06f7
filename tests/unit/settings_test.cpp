// The start dialog: the settings file and map list it reads, the choices it
// leaves in the game state on Start, the file it writes, Exit and Help.
#include <algorithm>
#include <filesystem>

#include "test_support.h"
#include "ui/dialog_ids.h"
#include "ui/dialogs.h"

namespace {
struct StartDialogTest : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override {
        resetGameAndFake();
        std::filesystem::create_directories("Data/Maps");  // the game folder's spelling
    }

    // Runs the dialog once with the player's actions; returns its record.
    const FakeDialogRun& run(std::vector<FakeDialogAction> actions, int* result = nullptr) {
        fake.dialogScripts.push_back(std::move(actions));
        int r = platRunDialog(startDialogTemplate, startDialogProc);
        if (result) *result = r;
        const FakeDialogRun& dialog = fake.dialogs.back();
        EXPECT_TRUE(dialog.unknownIds.empty());
        return dialog;
    }
    static bool checked(const FakeDialogRun& d, int id) { return d.controls.at(id).checked; }
    static const std::vector<std::string>& maps(const FakeDialogRun& d) { return d.controls.at(idMapList).entries; }
};

const char* const threeMaps = "3\nAlpha\nBeta\nGamma\n";
}  // namespace

TEST_F(StartDialogTest, FirstRunCreatesTheSettingsFileAndWritesItOnStart) {
    writeFile("Data/Maps/maplist.ini", threeMaps);
    int result = -1;
    const FakeDialogRun& before = run({}, &result);
    EXPECT_EQ(result, 0);  // left open by the script
    EXPECT_TRUE(fileExists("Data/wibbos.ini"));
    EXPECT_EQ(entryNames("."), std::vector<std::string>{"Data"});  // created in the game folder's own Data
    EXPECT_EQ(readFile("Data/wibbos.ini"), "");
    EXPECT_TRUE(checked(before, idTrainee));  // Trainee: skillChoice is 0 at program start
    EXPECT_FALSE(checked(before, idExpert));
    // No number read: the boxes show the game's switches, all on at start.
    EXPECT_TRUE(checked(before, idFullscreen));
    EXPECT_TRUE(checked(before, idSound));
    EXPECT_TRUE(checked(before, idMusic));
    EXPECT_EQ(maps(before), (std::vector<std::string>{"Choose Map To Play...", "Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(before.controls.at(idMapList).selection, 0);

    const FakeDialogRun& started = run({fakeClick(idFullscreen), fakeSelect(idMapList, 3), fakeClick(idStart)}, &result);
    EXPECT_TRUE(started.ended);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(game.mapNumber, 3);
    EXPECT_EQ(game.skillLevel, 1);
    EXPECT_EQ(game.fullscreen, 0);
    EXPECT_EQ(readFile("Data/wibbos.ini"), "0\n0\n1\n1\n");
}

TEST_F(StartDialogTest, SettingsPresetTheBoxes) {
    struct Case {
        const char* file;
        bool fullscreen, trainee, expert, music, sound;
        int skillChoiceAfter;
    };
    // Before each case: skillChoice 1, switches fullscreen on, music off, sound on.
    const Case cases[] = {
        {"1\n1\n0\n1\n", true, false, true, false, true, 1},
        {"0 0 1 0", false, true, false, true, false, 0},
        {"0x0\t00\r\n0X1\r\n-7", false, true, false, true, true, 0},  // prefixes and any white space
        {"5 2 1 1", true, false, false, true, true, 2},               // neither radio button
        {"0 1", false, false, true, false, true, 1},                   // music and sound unread
        {"1 abc 1 1", true, true, false, false, true, 0},              // a word counts 0 and ends the reading
        {"", true, false, true, false, true, 1},                       // nothing read
    };
    writeFile("Data/Maps/maplist.ini", threeMaps);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeFile("Data/wibbos.ini", c.file);
        programState.skillChoice = 1;
        game.fullscreen = 1;
        game.musicEnabled = 0;
        game.soundEnabled = 1;
        const FakeDialogRun& d = run({});
        EXPECT_EQ(checked(d, idFullscreen), c.fullscreen);
        EXPECT_EQ(checked(d, idTrainee), c.trainee);
        EXPECT_EQ(checked(d, idExpert), c.expert);
        EXPECT_EQ(checked(d, idMusic), c.music);
        EXPECT_EQ(checked(d, idSound), c.sound);
        EXPECT_EQ(programState.skillChoice, c.skillChoiceAfter);
    }
}

TEST_F(StartDialogTest, StartWithoutChangesWritesTheSameNumbersBack) {
    writeFile("Data/Maps/maplist.ini", threeMaps);
    writeFile("Data/wibbos.ini", "1\r\n1\r\n0\r\n1\r\n");
    int result = 0;
    run({fakeSelect(idMapList, 1), fakeEnter()}, &result);  // Enter is Start
    EXPECT_EQ(result, 1);
    EXPECT_EQ(readFile("Data/wibbos.ini"), std::string("1\n1\n0\n1\n"));
    EXPECT_EQ(game.skillLevel, 2);
    EXPECT_EQ(game.fullscreen, 1);
    EXPECT_EQ(game.musicEnabled, 0);
    EXPECT_EQ(game.soundEnabled, 1);
    EXPECT_EQ(programState.skillChoice, 1);
}

TEST_F(StartDialogTest, NeitherSkillCheckedKeepsTheSkillLevelAndWritesTheChoiceBack) {
    writeFile("Data/Maps/maplist.ini", threeMaps);
    writeFile("Data/wibbos.ini", "0\n2\n0\n0\n");
    game.skillLevel = 0;
    run({fakeSelect(idMapList, 2), fakeClick(idStart)});
    EXPECT_EQ(game.skillLevel, 0);
    EXPECT_EQ(readFile("Data/wibbos.ini"), "0\n2\n0\n0\n");

    // Choosing a radio button of the pair settles both.
    run({fakeClick(idExpert), fakeSelect(idMapList, 2), fakeClick(idStart)});
    EXPECT_EQ(game.skillLevel, 2);
    EXPECT_EQ(readFile("Data/wibbos.ini"), "0\n1\n0\n0\n");
}

TEST_F(StartDialogTest, StartNeedsARealMap) {
    writeFile("Data/Maps/maplist.ini", threeMaps);
    writeFile("Data/wibbos.ini", "0\n0\n0\n0\n");
    int result = -1;
    const FakeDialogRun& d = run({fakeClick(idStart), fakeEnter()}, &result);
    EXPECT_FALSE(d.ended);
    ASSERT_EQ(fake.messageBoxes.size(), 2u);
    EXPECT_EQ(fake.messageBoxes[0].text, "Select a valid Map first!");
    EXPECT_EQ(fake.messageBoxes[0].caption, "Error");
    EXPECT_EQ(fake.messageBoxes[0].icon, PlatIcon::information);
    EXPECT_EQ(fake.messageBoxes[0].buttons, PlatButtons::ok);
    EXPECT_EQ(game.mapNumber, 0);  // set, and set again by the next Start
    EXPECT_EQ(readFile("Data/wibbos.ini"), "0\n0\n0\n0\n");  // not written

    // After the message the same dialog goes on and can start.
    run({fakeClick(idStart), fakeSelect(idMapList, 2), fakeClick(idStart)}, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(game.mapNumber, 2);
    EXPECT_EQ(fake.messageBoxes.size(), 3u);
}

TEST_F(StartDialogTest, MapListRules) {
    struct Case {
        const char* list;
        std::vector<std::string> names;  // after the placeholder
        int count;
    };
    const std::string longName(40, 'x');
    const Case cases[] = {
        {"0\nAlpha\n", {}, 0},
        {"-2", {}, -2},
        {"010 a b c d e f g h i", {"a", "b", "c", "d", "e", "f", "g", "h"}, 8},  // octal count
        {"5 One Two", {"One", "Two", "Two", "Two", "Two"}, 5},                   // missing names repeat the last
        {"2 Alpha Beta Gamma", {"Alpha", "Beta"}, 2},
        {"2\nAl\x1A" "pha\nBeta\n", {"Al\x1A" "pha", "Beta"}, 2},  // Ctrl-Z is a letter like any other
        {"", {}, 0},        // no count at all
        {"many", {}, 0},
    };
    // A damaged count is bounded, not followed into billions of entries.
    writeFile("Data/Maps/maplist.ini", "2147483647 Last");
    EXPECT_EQ(maps(run({})).size(), 10000u);
    EXPECT_EQ(programState.mapCount, 9999);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        writeFile("Data/Maps/maplist.ini", c.list);
        programState.mapCount = 7;  // what a previous game's list said
        const FakeDialogRun& d = run({});
        std::vector<std::string> expected{"Choose Map To Play..."};
        expected.insert(expected.end(), c.names.begin(), c.names.end());
        EXPECT_EQ(maps(d), expected);
        EXPECT_EQ(programState.mapCount, c.count);
    }

    writeFile("Data/Maps/maplist.ini", "1 " + longName + " next");
    const FakeDialogRun& d = run({});
    EXPECT_EQ(maps(d).at(1), std::string(27, 'x'));  // cut to 27 characters
}

TEST_F(StartDialogTest, EveryStartFailsWithoutAMapToChoose) {
    // No map list at all; a list announcing no map.
    writeFile("Data/wibbos.ini", "1\n0\n1\n1\n");
    const FakeDialogRun& noList = run({fakeSelect(idMapList, 0), fakeClick(idStart), fakeClick(idStart)});
    EXPECT_TRUE(maps(noList).empty());
    for (int id : {idFullscreen, idSound, idMusic, idTrainee, idExpert}) EXPECT_FALSE(checked(noList, id)) << id;
    EXPECT_FALSE(noList.ended);
    EXPECT_EQ(fake.messageBoxes.size(), 2u);
    EXPECT_EQ(game.mapNumber, -1);  // nothing selected

    writeFile("Data/Maps/maplist.ini", "0");
    const FakeDialogRun& empty = run({fakeClick(idStart)});
    EXPECT_EQ(maps(empty).size(), 1u);
    EXPECT_FALSE(empty.ended);
    EXPECT_EQ(fake.messageBoxes.size(), 3u);
}

TEST_F(StartDialogTest, SettingsThatCanNeitherBeOpenedNorCreated) {
    writeFile("Data/Maps/maplist.ini", threeMaps);
    // A link to itself can be neither opened nor created, by anyone; where
    // there are no links (Windows), a folder does that, as it does not open
    // as a file there.
    if (systemFacts().symbolicLinks)
        std::filesystem::create_symlink("wibbos.ini", "Data/wibbos.ini");
    else if (!systemFacts().folderOpensAsFile)
        std::filesystem::create_directory("Data/wibbos.ini");
    else
        GTEST_SKIP() << "no symbolic links, and a folder opens as a file: nothing here can be neither opened nor created";
    const FakeDialogRun& d = run({fakeSelect(idMapList, 1), fakeClick(idStart)});
    EXPECT_TRUE(maps(d).empty());  // the map list is not even read
    for (int id : {idFullscreen, idSound, idMusic, idTrainee, idExpert}) EXPECT_FALSE(checked(d, id)) << id;
    EXPECT_FALSE(d.ended);
    EXPECT_EQ(fake.messageBoxes.size(), 1u);
}

TEST_F(StartDialogTest, AnUnwritableSettingsFileStillStarts) {
    writeFile("Data/Maps/maplist.ini", threeMaps);
    writeFile("Data/wibbos.ini", "1\n0\n1\n1\n");
    if (systemFacts().folderOpensAsFile) {
        // A folder of that name reads as an empty file and cannot be written.
        std::filesystem::remove("Data/wibbos.ini");
        std::filesystem::create_directory("Data/wibbos.ini");
    } else if (systemFacts().readOnlyFileRefusesWrites) {
        // Where a folder does not open (Windows), a read-only file reads
        // and cannot be replaced.
        setReadOnly("Data/wibbos.ini", true);
    } else {
        GTEST_SKIP() << "a folder does not open as a file on this system, and this user writes through "
                        "read-only files (root under Wine)";
    }
    int result = 0;
    run({fakeSelect(idMapList, 1), fakeClick(idStart)}, &result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(fake.messageBoxes.empty());
}

TEST_F(StartDialogTest, ExitEscapeCloseBoxAndHelp) {
    writeFile("Data/Maps/maplist.ini", threeMaps);
    writeFile("Data/wibbos.ini", "0\n0\n0\n0\n");
    for (const FakeDialogAction& leave : {fakeClick(idExit), fakeEscape(), fakeCloseBox()}) {
        int result = -1;
        const FakeDialogRun& d = run({fakeClick(idFullscreen), fakeClick(idHelp), fakeSelect(idMapList, 1), leave}, &result);
        EXPECT_TRUE(d.ended);
        EXPECT_EQ(result, 0);
    }
    EXPECT_EQ(readFile("Data/wibbos.ini"), "0\n0\n0\n0\n");  // Exit writes nothing
    EXPECT_EQ(fakeCallCount("platOpenDocument"), 3);
    EXPECT_NE(std::find(fake.calls.begin(), fake.calls.end(), "platOpenDocument help/index.htm"), fake.calls.end());
    EXPECT_TRUE(fake.messageBoxes.empty());
}
