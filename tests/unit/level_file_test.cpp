// The level file: both skill levels, the token rules, short and damaged
// files, and the values that fall back or stay from the previous game.
#include "level/level_file.h"
#include "level/text_tokens.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "test_support.h"

namespace {
const char* exampleLevel =
    "Time: 300 180\nCount: 20 12\nStart: 96 40 2\nExit: 560 392 600 430\nArrow: 100.5 20\n"
    "Builder: 10 4\nBlocker: 5 2\nTunneler: 5 1\nBomber: 3 1\nDigger: 5 2\nFloater: 8 3\nClimber: 8 3\n";

struct LevelFileTest : ::testing::Test {
    TempGameFolder folder;
    LevelStart start{-1, -1, -1, -1};
    void SetUp() override {
        resetGameAndFake();
        game.mapNumber = 3;
    }
    bool read(const std::string& text, int skillLevel) {
        writeFile("Data/Maps/map3.lev", text);
        game.skillLevel = skillLevel;
        return readLevelFile(&start);
    }
    // Values a previous game left, to see which targets a short file keeps.
    void previousGame() {
        game.timeLeft = -0.5f;
        game.rescueQuota = 77;
        game.exitZone = {1, 2, 3, 4};
        game.arrowX = 9;
        game.arrowY = 8;
        for (int i = 0; i < skillCount; ++i) game.skillStock[i] = 40 + i;
    }
};

struct Expected {
    float time;
    int stock[skillCount];
};
}  // namespace

TEST_F(LevelFileTest, ExampleFileForBothSkillLevels) {
    const struct {
        int skillLevel;
        Expected expected;
    } cases[] = {
        {1, {300, {10, 5, 5, 3, 5, 8, 8}}},
        {2, {180, {4, 2, 1, 1, 2, 3, 3}}},
        // Any level but Expert plays the Trainee values.
        {0, {300, {10, 5, 5, 3, 5, 8, 8}}},
        {7, {300, {10, 5, 5, 3, 5, 8, 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skillLevel);
        ASSERT_TRUE(read(exampleLevel, c.skillLevel));
        EXPECT_EQ(game.timeLeft, c.expected.time);
        EXPECT_EQ(game.timeAtStart, c.expected.time);
        EXPECT_EQ(start.wibboCount, 20);
        EXPECT_EQ(game.rescueQuota, 12);
        EXPECT_EQ(start.x, 96);
        EXPECT_EQ(start.y, 40);
        EXPECT_EQ(start.direction, 2);
        EXPECT_EQ(game.exitZone.left, 560);
        EXPECT_EQ(game.exitZone.top, 392);
        EXPECT_EQ(game.exitZone.right, 600);
        EXPECT_EQ(game.exitZone.bottom, 430);
        EXPECT_EQ(game.arrowX, 100.5f);
        EXPECT_EQ(game.arrowY, 20.0f);
        for (int i = 0; i < skillCount; ++i) EXPECT_EQ(game.skillStock[i], c.expected.stock[i]) << "skill " << i + 1;
    }
}

// Byte 26 (Ctrl-Z) ends a text-mode read in the Windows C runtime; the game
// reads every byte on every system, so a label holding it is just skipped.
TEST_F(LevelFileTest, ACtrlZInALabelEndsNothing) {
    std::string level = exampleLevel;
    level.replace(level.find("Count:"), 6, std::string("Co\x1A") + "unt:");
    level.replace(level.find("Climber:"), 8, std::string("\x1A") + ":");
    ASSERT_TRUE(read(level, 2));
    EXPECT_EQ(start.wibboCount, 20);
    EXPECT_EQ(game.rescueQuota, 12);
    EXPECT_EQ(game.skillStock[6], 3);
}

TEST_F(LevelFileTest, LineBreaksMeanNothing) {
    std::string oneLine = exampleLevel;
    for (char& c : oneLine)
        if (c == '\n') c = ' ';
    ASSERT_TRUE(read("\t" + oneLine + "\r\n", 2));
    EXPECT_EQ(game.timeLeft, 180);
    EXPECT_EQ(game.skillStock[6], 3);
    EXPECT_EQ(game.exitZone.bottom, 430);
}

TEST_F(LevelFileTest, EmptyFileKeepsThePreviousGame) {
    previousGame();
    ASSERT_TRUE(read("", 1));
    EXPECT_EQ(start.wibboCount, 0);
    EXPECT_EQ(start.x, 0);
    EXPECT_EQ(start.direction, 0);
    EXPECT_EQ(game.timeLeft, -0.5f);
    EXPECT_EQ(game.timeAtStart, -0.5f);
    EXPECT_EQ(game.rescueQuota, 77);
    EXPECT_EQ(game.exitZone.right, 3);
    EXPECT_EQ(game.arrowX, 9);
    EXPECT_EQ(game.skillStock[0], 40);
}

TEST_F(LevelFileTest, FileStoppingAfterTheStartRecord) {
    previousGame();
    ASSERT_TRUE(read("Time: 120 60\nCount: 5 3\nStart: 50 60 1\n", 1));
    EXPECT_EQ(game.timeLeft, 120);
    EXPECT_EQ(start.wibboCount, 5);
    EXPECT_EQ(game.rescueQuota, 3);
    EXPECT_EQ(start.x, 50);
    EXPECT_EQ(start.direction, 1);
    EXPECT_EQ(game.exitZone.left, 1);
    EXPECT_EQ(game.exitZone.bottom, 4);
    EXPECT_EQ(game.arrowY, 8);
    EXPECT_EQ(game.skillStock[6], 46);
}

TEST_F(LevelFileTest, NumberForms) {
    const struct {
        const char* count;  // tokens after the "Count:" label
        int wibbos, quota;
    } cases[] = {
        {"012 0x14", 10, 20},  // octal and hexadecimal prefixes
        {"0X1f -3", 31, -3},
        {"+7 08", 7, 0},       // 08 reads 0 and leaves 8 for the next read
        {"1 99999999999", 1, 2147483647},  // read whole, saturated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ASSERT_TRUE(read(std::string("Time: 3e2 1\nCount: ") + c.count + "\n", 1));
        EXPECT_EQ(game.timeLeft, 300);
        EXPECT_EQ(start.wibboCount, c.wibbos);
        EXPECT_EQ(game.rescueQuota, c.quota);
    }
}

// A count above the bound plays as the bound, wherever the file got it; the
// rest of the level is read as usual.
TEST_F(LevelFileTest, CreatureCountAboveTheBoundPlaysAsTheBound) {
    const struct {
        const char* count;
        int wibbos;
    } cases[] = {
        {"99999", 99999},
        {"100000", maxWibboCount},
        {"100001", maxWibboCount},
        {"100000000", maxWibboCount},
        {"0x7fffffff", maxWibboCount},
        {"99999999999", maxWibboCount},
        {"-5", -5},  // the level reset plays a negative count as none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ASSERT_TRUE(read(std::string("Time: 9 9\nCount: ") + c.count + " 7\nStart: 96 40 2\nExit: 1 2 3 4\n", 1));
        EXPECT_EQ(start.wibboCount, c.wibbos);
        EXPECT_EQ(game.rescueQuota, 7);
        EXPECT_EQ(start.x, 96);
        EXPECT_EQ(game.exitZone.bottom, 4);
    }
}

// A runaway file reads as if it ended at the size bound, which the reader
// tells; a real file, however much follows its records, does not come near
// it. (An endless device is no regular file: it reads as a missing one.)
TEST_F(LevelFileTest, ReadingStopsAtTheSizeBound) {
    const struct {
        const char* what;
        std::string text;
        bool cut;
        int wibbos;
    } cases[] = {
        {"a label longer than the bound", "Time:" + std::string(textFileBound, 'x') + " 5 5\nCount: 3 3\n", true, 0},
        {"digits without end", "Time: 1 1\nCount: " + std::string(textFileBound + 10, '7') + "\n", true, maxWibboCount},
        {"a whole level, then much more", std::string(exampleLevel) + std::string(2 * textFileBound, ' '), false, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        previousGame();
        std::filesystem::remove("Data/Maps/map3.lev");
        writeFile("Data/Maps/map3.lev", c.text);
        game.skillLevel = 1;
        bool cut = !c.cut;
        ASSERT_TRUE(readLevelFile(&start, &cut));
        EXPECT_EQ(cut, c.cut);
        EXPECT_EQ(start.wibboCount, c.wibbos);
        if (c.cut) {
            EXPECT_EQ(game.skillStock[6], 46);  // left from the previous game
        }
    }
}

TEST_F(LevelFileTest, OctalEightShiftsTheLaterRecords) {
    // "08" as the quota leaves "8" to be read as the start record's label.
    ASSERT_TRUE(read("Time: 10 10\nCount: 4 08\nStart: 96 40 2\n", 1));
    EXPECT_EQ(game.rescueQuota, 0);
    EXPECT_EQ(start.x, 0);  // "Start:" met where a number was expected
    EXPECT_EQ(start.y, 0);
}

TEST_F(LevelFileTest, NonNumberStopsAllFurtherReading) {
    previousGame();
    // A label where the quota should be: it stores 0 and every later read fails.
    ASSERT_TRUE(read("Time: 100 50\nCount: 9\nStart: 96 40 2\nExit: 1 1 1 1\n", 1));
    EXPECT_EQ(start.wibboCount, 9);
    EXPECT_EQ(game.rescueQuota, 0);
    EXPECT_EQ(start.x, 0);
    EXPECT_EQ(game.exitZone.left, 1);
    EXPECT_EQ(game.skillStock[0], 40);
}

TEST_F(LevelFileTest, RealWithoutDigitsKeepsItsTarget) {
    previousGame();
    ASSERT_TRUE(read("Time: abc 5\nCount: 3 3\n", 1));
    EXPECT_EQ(game.timeLeft, -0.5f);
    EXPECT_EQ(start.wibboCount, 0);
    EXPECT_EQ(game.rescueQuota, 77);
}

TEST_F(LevelFileTest, OverlongTokensAreReadWhole) {
    std::string label(100000, 'L');
    std::string digits = "1" + std::string(5000, '0');
    ASSERT_TRUE(read(label + " 1" + std::string(400, '0') + "e-398 2\nCount: " + digits + " 4\n", 1));
    EXPECT_FLOAT_EQ(game.timeLeft, 100.0f);
    EXPECT_EQ(start.wibboCount, maxWibboCount);  // saturated, then bounded
    EXPECT_EQ(game.rescueQuota, 4);
}

TEST_F(LevelFileTest, MissingFileIsNotCreated) {
    game.mapNumber = 7;
    std::filesystem::create_directories("Data/Maps");
    EXPECT_FALSE(readLevelFile(&start));
    EXPECT_EQ(start.wibboCount, 0);
    EXPECT_FALSE(fileExists("Data/Maps/map7.lev"));
    EXPECT_TRUE(std::filesystem::is_empty("Data/Maps"));
}

// A level file that is an endless device or a pipe reads as a missing one,
// at once: the game ends as it does without the file.
TEST_F(LevelFileTest, ADeviceOrAPipeIsAMissingFile) {
    if (!systemFacts().endlessDevice && !systemFacts().posixShell) GTEST_SKIP() << "no device or pipe to make here";
    game.mapNumber = 7;
    std::filesystem::create_directories("Data/Maps");
    if (systemFacts().endlessDevice) {
        std::filesystem::create_symlink("/dev/zero", "Data/Maps/map7.lev");
        EXPECT_FALSE(readLevelFile(&start));
        std::filesystem::remove("Data/Maps/map7.lev");
    }
    if (systemFacts().posixShell) {
        ASSERT_EQ(std::system(commandLine("mkfifo Data/Maps/map7.lev").c_str()), 0);
        EXPECT_FALSE(readLevelFile(&start));
    }
}

TEST_F(LevelFileTest, FoundWhateverTheLetterCase) {
    writeFile("data/maps/MAP3.LEV", exampleLevel);
    game.skillLevel = 1;
    ASSERT_TRUE(readLevelFile(&start));
    EXPECT_EQ(start.wibboCount, 20);
}
