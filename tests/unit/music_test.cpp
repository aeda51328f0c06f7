// The music: the sound library's calls in order, the random track, and the
// lists that leave a level silent or end the program.
#include "shell/music.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include "test_support.h"

namespace {
// Runs each test in its own temporary folder with the music switched on. startMusic clears
// game.musicEnabled when a level stays silent, so a test that starts music again after that has to
// set the flag again.
struct MusicTest : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override {
        resetGameAndFake();
        game.musicEnabled = 1;
    }
    std::vector<std::string> musicCalls() {
        std::vector<std::string> calls;
        // rfind with position 0 can match only at the start of the string, so this is a prefix
        // test.
        for (const std::string& call : fake.calls)
            if (call.rfind("platMusic", 0) == 0) calls.push_back(call);
        return calls;
    }
    // The track the game draws for seed, as the generator gives it.
    static int drawFor(unsigned seed, int count) {
        std::srand(seed);
        return std::rand() % count + 1;
    }
};
}  // namespace

TEST_F(MusicTest, PlaysOneLoopingTrackAndStopsIt) {
    writeFile("Data/music/musiclist.ini", "1\nData/music/tune1.ogg\n");
    ASSERT_TRUE(startMusic());
    EXPECT_EQ(game.musicEnabled, 1);
    stopMusic();
    // The order matters here: the library is opened before the track, and the stream is closed
    // before the library.
    EXPECT_EQ(musicCalls(), (std::vector<std::string>{
                                "platMusicInit 22050 16 0",
                                "platMusicOpenLooping Data/music/tune1.ogg",
                                "platMusicPlay 0 Data/music/tune1.ogg",
                                "platMusicCloseStream Data/music/tune1.ogg",
                                "platMusicClose",
                            }));
}

TEST_F(MusicTest, TheTrackIsDrawnAtRandom) {
    writeFile("Data/music/musiclist.ini", "3 one.ogg two.ogg three.ogg four.ogg");
    const char* names[] = {"one.ogg", "two.ogg", "three.ogg"};
    std::set<std::string> heard;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        // The fake keeps adding to its call list, so without this at(1) below would still be the
        // first seed's track.
        fake.calls.clear();
        int drawn = drawFor(seed, 3);
        // drawFor has used up a number from the generator. Seeding again makes startMusic draw
        // that same number.
        std::srand(seed);
        ASSERT_TRUE(startMusic());
        stopMusic();
        // Call 0 is platMusicInit and call 1 opens the track. Draws count from 1, so a draw of 3
        // is names[2], three.ogg.
        EXPECT_EQ(musicCalls().at(1), std::string("platMusicOpenLooping ") + names[drawn - 1]) << seed;
        heard.insert(musicCalls().at(1));
    }
    EXPECT_EQ(heard.size(), 3u);  // names after the counted ones are never played
}

TEST_F(MusicTest, ACtrlZInTheListEndsNothing) {
    // Byte 0x1A is Ctrl-Z, which Windows text mode takes as the end of a file. Here it must count
    // as the first name, with last.ogg still read as the second.
    writeFile("Data/music/musiclist.ini", std::string("2\n\x1A\nlast.ogg\n"));
    for (unsigned seed = 1; seed <= 20; ++seed) {
        fake.calls.clear();
        int drawn = drawFor(seed, 2);
        std::srand(seed);
        ASSERT_TRUE(startMusic());
        stopMusic();
        EXPECT_EQ(musicCalls().at(1), drawn == 2 ? "platMusicOpenLooping last.ogg" : "platMusicOpenLooping \x1A");
    }
}

TEST_F(MusicTest, AShortListPlaysItsLastName) {
    // The draw runs over the stated count, 5, not over the two names present. A draw of 1 gives
    // a.ogg, and 2 to 5 all give b.ogg.
    writeFile("Data/music/musiclist.ini", "5\na.ogg\nb.ogg\n");
    for (unsigned seed = 1; seed <= 20; ++seed) {
        fake.calls.clear();
        int drawn = drawFor(seed, 5);
        std::srand(seed);
        ASSERT_TRUE(startMusic());
        stopMusic();
        EXPECT_EQ(musicCalls().at(1), drawn >= 2 ? "platMusicOpenLooping b.ogg" : "platMusicOpenLooping a.ogg");
    }
}

TEST_F(MusicTest, ListsWithNothingToPlayLeaveTheLevelSilent) {
    // In turn: a zero count, a negative one, an empty file, no number at all, and a count with no
    // names after it.
    const char* lists[] = {"0\na.ogg", "-3 a.ogg", "", "lots of music", "2\n"};
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        fake.calls.clear();
        game.musicEnabled = 1;
        writeFile("data/music/musiclist.ini", list);
        EXPECT_TRUE(startMusic());
        EXPECT_EQ(game.musicEnabled, 0);  // so the teardown makes no call
        EXPECT_EQ(musicCalls(), (std::vector<std::string>{"platMusicInit 22050 16 0", "platMusicClose"}));
    }
}

TEST_F(MusicTest, ATrackThatCannotBeOpenedLeavesTheLevelSilent) {
    writeFile("Data/music/musiclist.ini", "1 missing.ogg");
    // The failing call is still recorded, so it shows up in the list below between the init and
    // the close.
    fake.failing.insert("platMusicOpenLooping");
    game.soundEnabled = 1;
    EXPECT_TRUE(startMusic());
    EXPECT_EQ(game.musicEnabled, 0);
    EXPECT_EQ(game.soundEnabled, 1);
    EXPECT_EQ(musicCalls(), (std::vector<std::string>{"platMusicInit 22050 16 0", "platMusicOpenLooping missing.ogg",
                                                      "platMusicClose"}));
}

TEST_F(MusicTest, NoLibraryOrNoListEndsTheProgram) {
    writeFile("Data/music/musiclist.ini", "1 a.ogg");
    fake.failing.insert("platMusicInit");
    EXPECT_FALSE(startMusic());
    EXPECT_EQ(musicCalls().size(), 1u);

    // With platMusicInit still failing, the second start would stop there and never look for the
    // list.
    fake.failing.clear();
    std::filesystem::remove("Data/music/musiclist.ini");
    fake.calls.clear();
    // A missing list fails the start, unlike an empty one, which returns true and only silences
    // the level.
    EXPECT_FALSE(startMusic());
    EXPECT_EQ(musicCalls(), (std::vector<std::string>{"platMusicInit 22050 16 0"}));
    EXPECT_FALSE(fileExists("Data/music/musiclist.ini"));  // reading never creates it
}

TEST_F(MusicTest, LongTrackNamesAreCut) {
    // The name is 40 characters long and only its first 27 are kept, so the extension is lost too.
    writeFile("Data/music/musiclist.ini", "1 " + std::string(27, 'm') + "-and-more.ogg");
    ASSERT_TRUE(startMusic());
    stopMusic();
    EXPECT_EQ(musicCalls().at(1), "platMusicOpenLooping " + std::string(27, 'm'));
}
