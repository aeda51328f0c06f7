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
    // No map list at all: the player is told which file is missing, from
    // which folder; the boxes still show the settings.
    writeFile("Data/wibbos.ini", "1\n0\n1\n1\n");
    const FakeDialogRun& noList = run({fakeSelect(idMapList, 0), fakeClick(idStart), fakeClick(idStart)});
    EXPECT_EQ(maps(noList), std::vector<std::string>{"Choose Map To Play..."});
    for (int id : {idFullscreen, idSound, idMusic, idTrainee}) EXPECT_TRUE(checked(noList, id)) << id;
    EXPECT_FALSE(noList.ended);
    ASSERT_EQ(fake.messageBoxes.size(), 3u);
    const FakeMessageBox& said = fake.messageBoxes[0];
    EXPECT_NE(said.text.find("cannot find its list of maps, Data/Maps/maplist.ini"), std::string::npos) << said.text;
    EXPECT_NE(said.text.find(std::filesystem::current_path().string()), std::string::npos) << said.text;
    EXPECT_EQ(said.ownerDialog, 101);
    EXPECT_EQ(fake.messageBoxes[1].text, "Select a valid Map first!");
    EXPECT_EQ(programState.mapCount, 0);

    writeFile("Data/Maps/maplist.ini", "0");
    const FakeDialogRun& empty = run({fakeClick(idStart)});
    EXPECT_EQ(maps(empty).size(), 1u);
    EXPECT_FALSE(empty.ended);
    EXPECT_EQ(fake.messageBoxes.size(), 4u);
}

// A game folder without its Data (the program alone, taken out of its zip)
// says so, and names the folder.
TEST_F(StartDialogTest, AGameFolderWithoutData) {
    std::filesystem::remove_all("Data");
    run({});
    ASSERT_EQ(fake.messageBoxes.size(), 1u);
    const std::string here = std::filesystem::current_path().string();
    EXPECT_NE(fake.messageBoxes[0].text.find("finds no Data folder in its folder:\n" + here + "\n"), std::string::npos)
        << fake.messageBoxes[0].text;
    EXPECT_NE(fake.messageBoxes[0].text.find("extract the whole zip into a folder of your own"), std::string::npos);
    EXPECT_EQ(fake.messageBoxes[0].caption, "Wibbos");
    EXPECT_EQ(fake.messageBoxes[0].icon, PlatIcon::exclamation);
    EXPECT_EQ(entryNames("."), std::vector<std::string>{});  // nothing made
}

// A settings file that can be neither opened nor created: the dialog still
// lists the maps and ticks the game's own choices, plays, and says once a
// run that the choices cannot be kept in this folder.
TEST_F(StartDialogTest, SettingsThatCanNeitherBeOpenedNorCreated) {
    struct Case {
        const char* what;
        bool (*arrange)();
    } cases[] = {
        {"a link to itself",
         [] {
             if (!systemFacts().symbolicLinks) return false;
             std::filesystem::create_symlink("wibbos.ini", "Data/wibbos.ini");
             return true;
         }},
        {"a folder under its name", [] { return std::filesystem::create_directory("Data/wibbos.ini"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempGameFolder own;
        resetGameAndFake();
        writeFile("Data/Maps/maplist.ini", threeMaps);
        if (!c.arrange()) {
            std::printf("not run here, this system cannot make it happen: %s\n", c.what);
            continue;
        }
        int result = 0;
        const FakeDialogRun& d = run({fakeSelect(idMapList, 2), fakeClick(idStart)}, &result);
        EXPECT_EQ(maps(d), (std::vector<std::string>{"Choose Map To Play...", "Alpha", "Beta", "Gamma"}));
        for (int id : {idFullscreen, idSound, idMusic, idTrainee}) EXPECT_TRUE(checked(d, id)) << id;
        EXPECT_EQ(result, 1);
        EXPECT_EQ(game.mapNumber, 2);
        ASSERT_EQ(fake.messageBoxes.size(), 1u);
        const std::string here = std::filesystem::current_path().string();
        EXPECT_EQ(fake.messageBoxes[0].text, "Wibbos cannot save your choices in its folder:\n" + here +
                                                 "\n\nYou can play, but the next start will not remember them.\n"
                                                 "To keep them, put the game in a folder of your own\n"
                                                 "(on Windows: extract the whole zip into a folder of your own)\n"
                                                 "and start it from there.");
        EXPECT_EQ(fake.messageBoxes[0].ownerDialog, 101);
        // The next game's dialog does not say it again, and what stood
        // under the name is still there.
        auto kind = std::filesystem::symlink_status("Data/wibbos.ini").type();
        EXPECT_NE(kind, std::filesystem::file_type::regular);
        run({fakeEscape()});
        EXPECT_EQ(fake.messageBoxes.size(), 1u);
    }
}

TEST_F(StartDialogTest, AnUnwritableSettingsFileStillStarts) {
    writeFile("Data/Maps/maplist.ini", threeMaps);
    writeFile("Data/wibbos.ini", "1\n0\n1\n1\n");
    // A read-only file reads and cannot be replaced.
    if (!systemFacts().readOnlyFileRefusesWrites) GTEST_SKIP() << "this user writes through read-only files (root)";
    setReadOnly("Data/wibbos.ini", true);
    int result = 0;
    run({fakeSelect(idMapList, 1), fakeClick(idStart)}, &result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(fake.messageBoxes.empty());
    setReadOnly("Data/wibbos.ini", false);
}

// The start dialog wears the system's logo; its error box is its own, so the
// player cannot press Start again behind it.
TEST_F(StartDialogTest, TheDialogsIconAndItsOwnBoxes) {
    writeFile("Data/Maps/maplist.ini", threeMaps);
    const FakeDialogRun& d = run({fakeClick(idStart)});
    EXPECT_TRUE(d.logoIcon);
    ASSERT_EQ(fake.messageBoxes.size(), 1u);
    EXPECT_EQ(fake.messageBoxes[0].ownerDialog, 101);
    platMessageBox("outside", "x", PlatButtons::ok, PlatIcon::information);
    EXPECT_EQ(fake.messageBoxes[1].ownerDialog, 0);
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
