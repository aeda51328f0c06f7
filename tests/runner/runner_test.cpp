// runner_test.cpp -- wibbos-run as a level designer meets it: fixture levels
// from tests/runner/levels played with replays from tests/runner/replays,
// checked by their result line, state JSON, PGM mask and exit status.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "test_support.h"

namespace {
// A path fixed by the build. Runner::replay() hands paths below it to wibbos-run, which starts in
// the temporary game folder, so a path relative to some other folder would not be found there.
const std::string fixtures = WIBBOS_RUNNER_FIXTURES;

// The state file is read by a JSON library that keeps the members in file
// order and refuses whatever is not strict JSON.
using Json = nlohmann::ordered_json;

// The order returned is the file's order only because Json is ordered_json; nlohmann's default
// json type sorts members by name, and the field-order tests would then compare against an
// alphabetical list.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> names;
    for (const auto& member : object.items()) names.push_back(member.key());
    return names;
}

// ---- fixture levels -------------------------------------------------------------
struct Rect {
    int left, top, right, bottom;  // inclusive
};

// A line counts only if it starts with "solid" and four integers follow; anything else is skipped
// without an error. A file that cannot be opened gives an empty list, which terrainPicture() turns
// into a wholly open map.
std::vector<Rect> readTerrain(const std::string& name) {
    std::vector<Rect> rects;
    std::ifstream in(fixtures + "/levels/" + name + ".terrain");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string keyword;
        // Left unset on purpose: it is stored only after all four reads have succeeded.
        Rect r;
        if (words >> keyword && keyword == "solid" && words >> r.left >> r.top >> r.right >> r.bottom)
            rects.push_back(r);
    }
    return rects;
}

// Both edges of each rectangle belong to it, so left == right is a column one pixel wide.
// Overlapping rectangles do no harm, and an empty list is open everywhere.
bool solidIn(const std::vector<Rect>& rects, int x, int y) {
    for (const Rect& r : rects)
        if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return true;
    return false;
}

// The map picture: alpha 255 where the terrain is solid, rows bottom-up.
std::string terrainPicture(const std::vector<Rect>& rects) {
    // The 18-byte TGA header. Type 2 is uncompressed true colour, and the descriptor in byte 17
    // stays 0, which puts the origin at the bottom left; that is why the rows below are written
    // from y = 479 down to 0.
    std::string bytes(18, '\0');
    bytes[2] = 2;
    // Sizes are stored low byte first: 640 is 0x0280, so 0x80 then 0x02, and 480 is 0x01E0, so
    // 0xE0 then 0x01.
    bytes[12] = static_cast<char>(640 & 0xFF), bytes[13] = static_cast<char>(640 >> 8);
    bytes[14] = static_cast<char>(480 & 0xFF), bytes[15] = static_cast<char>(480 >> 8);
    bytes[16] = 32;
    for (int y = 479; y >= 0; --y)
        for (int x = 0; x < 640; ++x) {
            // The three colour bytes are the same for every pixel; only the alpha byte after them
            // carries the terrain. With the header the picture comes to 18 + 640 * 480 * 4 =
            // 1228818 bytes.
            bytes += "\x20\x60\x30";
            bytes += solidIn(rects, x, y) ? '\xFF' : '\0';
        }
    return bytes;
}

std::string fixtureText(const std::string& path) { return readFile(fixtures + "/" + path); }

// Puts a fixture level in place as map `number` of the game folder `folder`.
void installLevel(const std::string& folder, const std::string& name, int number, bool withPicture = true) {
    // The level and its picture must share the stem "map<number>". With withPicture false the
    // caller brings a picture of its own, or wants it absent for a refusal.
    std::string maps = folder + "/Data/Maps/map" + std::to_string(number);
    writeFile(maps + ".lev", fixtureText("levels/" + name + ".lev"));
    if (withPicture) writeFile(maps + ".TGA", terrainPicture(readTerrain(name)));
}

// The runner's output with the system's text line end (CR LF on Windows)
// read as one line break.
std::string textLines(const std::string& text) {
    if (!systemFacts().textLinesEndInCrLf) return text;
    std::string lines;
    // Only a CR directly before an LF is dropped; the LF itself is added on the next round. A
    // stray CR, also one at the very end, is kept, so exact comparisons still notice it.
    for (size_t at = 0; at < text.size(); ++at)
        if (!(text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')) lines += text[at];
    return lines;
}

// Holds copies of the captured text, so an Outcome stays valid after a later run in the same test
// has overwritten run.out and run.err.
struct Outcome {
    int status;
    std::string out, err;
    std::string lastLine() const {
        // Works on a copy stripped of all its trailing line breaks: "a\nb\n\n" gives "b". Output
        // without a line break is returned whole, and empty output gives an empty string.
        std::string trimmed = out;
        while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
        size_t cut = trimmed.rfind('\n');
        return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
    }
    // The value of one field of the result line, as text.
    std::string field(const std::string& name) const {
        // Appended piece by piece: GCC 12 at -O3 sees a false overlap
        // (-Wrestrict) in a " " + string + " " chain.
        std::string line(1, ' ');
        // The line gets a blank at both ends so that its first and last words are found like the
        // others. The blank before the key keeps a name from matching the tail of a longer one:
        // "ms" finds nothing in "end_ms=3010".
        line.append(lastLine()).push_back(' ');
        std::string key(1, ' ');
        key.append(name).push_back('=');
        size_t at = line.find(key);
        if (at == std::string::npos) return "";
        // Skips the blank, the name and the '=': for end_ms that is 6 + 2 = 8 characters. The
        // blank appended to the line ends the last field's value too. A missing field reads as "",
        // the same as an empty value.
        at += name.size() + 2;
        return line.substr(at, line.find(' ', at) - at);
    }
};

// Google Test makes a new Runner for each test, so every test starts with its own folder holding
// map 1 ("empty") and map 2 ("floor"). Within one test the files of earlier runs stay, and several
// tests rewrite the same replay or picture between runs.
class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        installLevel(folder.path(), "empty", 1);
        installLevel(folder.path(), "floor", 2);
    }

    // Runs wibbos-run with the game folder (the test's working directory) as
    // its working directory; prefix is sh text put before the command (a
    // resource limit, say). cmd has no such limits: there the prefix is left
    // out and the run is checked without it.
    Outcome run(const std::vector<std::string>& args, const std::string& prefix = "") const {
        // The prefix goes in unquoted because it is shell syntax, such as "ulimit -t 20 && "; the
        // program and each argument are quoted one by one so that blanks or an empty argument
        // survive the shell.
        std::string command = (systemFacts().posixShell ? prefix : "") + commandQuoted(WIBBOS_RUN);
        for (const std::string& arg : args) command += " " + commandQuoted(arg);
        std::string outPath = folder.path() + "/run.out", errPath = folder.path() + "/run.err";
        command += " >" + commandQuoted(outPath) + " 2>" + commandQuoted(errPath);
        // std::system returns a platform-encoded value (a wait status on POSIX), which has to be
        // converted before it can be compared with exit codes 0 and 2.
        int raw = std::system(commandLine(command).c_str());
        return Outcome{commandExitStatus(raw), textLines(readFile(outPath)), textLines(readFile(errPath))};
    }
    // Replays are read from the fixtures, while file() names things inside the game folder. A bare
    // name such as "state.json" given to the runner lands where file() looks, since the folder is
    // the runner's working directory.
    std::string replay(const std::string& name) const { return fixtures + "/replays/" + name + ".replay"; }
    std::string file(const std::string& name) const { return folder.path() + "/" + name; }
    Json state(const std::string& name = "state.json") const {
        std::string text = readFile(file(name));
        // With exceptions turned off, bad JSON comes back as a discarded value, so the failure can
        // show the text itself, cut to 2000 characters.
        Json json = Json::parse(text, nullptr, false);
        EXPECT_FALSE(json.is_discarded()) << "not JSON:\n" << text.substr(0, 2000);
        return json;
    }

    TempGameFolder folder;
};

// The common form of a refusal: exit status 2, no result line at all, and one message line on the
// error stream that names the culprit.
void expectRefusal(const Outcome& run, const std::string& mention) {
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // rfind with position 0 is a starts-with test. It also catches an empty message, which the
    // next check would let pass because npos equals size() - 1 when the size is 0.
    EXPECT_EQ(run.err.rfind("wibbos-run: ", 0), 0u) << run.err;
    // The first line break must be the last character, so the message is a single line and is
    // properly ended.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_NE(run.err.find(mention), std::string::npos) << run.err;
}

// ---- results and timing --------------------------------------------------------
TEST_F(Runner, EmptyLevelIsWonJustOverThreeSecondsIn) {
    // The level ends on the first pass later than 3000 ms; the pass at exactly 3000 is not enough,
    // so 10 ms frames give 3010. Six half-second countdown steps have been taken by then, leaving
    // 100 - 3 = 97.
    Outcome r = run({"--map", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "result: won rescued=0 out=0 released=0 total=0 quota=0 time_left=97.000 end_ms=3010\n");

    r = run({"--map", "1", "--skill", "2"});
    EXPECT_EQ(r.lastLine(), "result: won rescued=0 out=0 released=0 total=0 quota=0 time_left=47.000 end_ms=3010");
}

TEST_F(Runner, FramePassesRunAtMultiplesOfTheFrameTime) {
    // Both values are text: frameMs is passed on as written, and endMs is the first multiple of it
    // above 3000. For 7 that is 429 * 7 = 3003, for 0.25 it is 3000.25, and for 1000 it is 4000
    // because 3000 itself does not count.
    struct Case {
        const char* frameMs;
        const char* endMs;
    } cases[] = {{"10", "3010"}, {"16.5", "3003"}, {"0.25", "3000.25"}, {"1000", "4000"}, {"7", "3003"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameMs);
        Outcome r = run({"--map", "1", "--frame-ms", c.frameMs, "--state", "state.json"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.field("end_ms"), c.endMs);
        EXPECT_EQ(state()["now"].get<double>(), std::strtod(c.endMs, nullptr));
        // The countdown takes off the time really elapsed between its steps.
        double lastTick = 0;
        // Replays the countdown's rule: a step is taken on the first pass at least 500 ms after
        // the last one, and that pass becomes the new start. With 7 ms frames the steps fall at
        // 504, 1008, 1512, 2016 and 2520, the next would be 3024, so 97.480 is left at 3003.
        double frame = std::strtod(c.frameMs, nullptr);
        for (long k = 0; k * frame <= std::strtod(c.endMs, nullptr); ++k)
            if (k * frame >= lastTick + 500) lastTick = k * frame;
        // The result line prints three decimals, so the tolerance allows for rounding in the last
        // one.
        EXPECT_NEAR(std::strtod(r.field("time_left").c_str(), nullptr), 100 - lastTick / 1000, 0.0011);
    }
}

TEST_F(Runner, MaxMsStopsBeforeTheFirstPassAboveIt) {
    // A pass exactly at the limit still runs: 2500 ends at 2500, and 0 plays the pass at 0.
    // Otherwise the last multiple below the limit counts, so 2505 gives 2500 and 3 ms frames give
    // 833 * 3 = 2499. Stopping at 1990 comes before the first release at 2000, hence released is
    // 0.
    struct Case {
        const char* maxMs;
        const char* frameMs;
        const char* endMs;
        const char* released;
    } cases[] = {{"2500", "10", "2500", "1"}, {"2505", "10", "2500", "1"}, {"0", "10", "0", "0"},
                 {"1999.5", "10", "1990", "0"}, {"2500", "3", "2499", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxMs << " / " << c.frameMs);
        Outcome r = run({"--map", "2", "--max-ms", c.maxMs, "--frame-ms", c.frameMs});
        EXPECT_EQ(r.status, 0) << r.err;
        // Being cut off by the limit is a normal outcome of its own: the level is neither won nor
        // lost, and the exit status stays 0.
        EXPECT_EQ(r.lastLine().rfind("result: running ", 0), 0u) << r.out;
        EXPECT_EQ(r.field("end_ms"), c.endMs);
        EXPECT_EQ(r.field("released"), c.released);
        EXPECT_EQ(r.field("total"), "2");
        EXPECT_EQ(r.field("quota"), "2");
    }
}

// A key event reaches the keyboard state at the poll that ends the next frame
// pass, and is seen by the pass after it.
TEST_F(Runner, EscapeIsSeenOnePassAfterThePollThatFoundIt) {
    // An event at 500 is taken in by the poll closing the pass at 500, and the pass at 510 acts on
    // it. A release at 505 waits for the poll at 510, too late to hide the press; a release at 500
    // arrives in the same poll as the press, so no pass sees the key down.
    struct Case {
        const char* script;
        const char* result;
        const char* endMs;
    } cases[] = {
        {"500 key escape down\n", "lost", "510"},
        {"500 key escape down\n505 key escape up\n", "lost", "510"},
        {"500 key escape down\n500 key escape up\n", "won", "3010"},
        {"2990 key escape down\n", "lost", "3000"},
        {"3000 key escape down\n", "won", "3010"},  // the end test found it over in the same pass
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        writeFile(file("keys.replay"), c.script);
        Outcome r = run({"--map", "1", "--replay", "keys.replay"});
        EXPECT_EQ(r.status, 0) << r.err;
        // "result: " is 8 characters long, so this compares the prefix plus the result word and
        // leaves the fields after it alone.
        EXPECT_EQ(r.lastLine().substr(0, 8 + std::string(c.result).size()), std::string("result: ") + c.result);
        EXPECT_EQ(r.field("end_ms"), c.endMs);
    }
    // One countdown step, at 500 ms, has come off the floor level's 60 seconds.
    Outcome r = run({"--map", "2", "--replay", replay("escape")});
    EXPECT_EQ(r.lastLine(), "result: lost rescued=0 out=0 released=0 total=2 quota=2 time_left=59.500 end_ms=510");
}

// The click at 1000 ms sets the deadline to 6000; the level stays up three seconds more and ends
// on the first pass after 9000, which is 9010.
TEST_F(Runner, NukeEndsTheLevelEightSecondsAfterTheClick) {
    Outcome r = run({"--map", "2", "--replay", replay("nuke"), "--state", "state.json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.field("end_ms"), "9010");
    EXPECT_EQ(r.lastLine().rfind("result: lost ", 0), 0u);
    Json s = state();
    EXPECT_EQ(s["endDeadline"].get<double>(), 6000);
    // Checks the spelling as well: get<double>() would accept 6000.0 or 6e3 just the same.
    EXPECT_NE(readFile(file("state.json")).find("\"endDeadline\": 6000,"), std::string::npos);
    // at() throws when the member is missing, whereas operator[] on a const Json has undefined
    // behaviour for an unknown name.
    for (const Json& wibbo : s["wibbos"]) EXPECT_EQ(wibbo.at("bombArmed").get<double>(), 1);
}

// The two Wibbos enter at 2 s and 4 s, step right once every 100 ms and
// are rescued on the pass after they reach x = 201; the level ends 3 s after
// the second rescue.
TEST_F(Runner, WalkersOnFlatGroundReachTheExit) {
    // The countdown's last step falls at 17000, so 17 seconds come off the starting time: 60 - 17
    // = 43 here and 30 - 17 = 13 at skill 2.
    Outcome r = run({"--map", "2"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "result: won rescued=2 out=0 released=2 total=2 quota=2 time_left=43.000 end_ms=17030\n");
    r = run({"--map", "2", "--skill", "2"});
    EXPECT_EQ(r.lastLine(), "result: won rescued=2 out=0 released=2 total=2 quota=2 time_left=13.000 end_ms=17030");
}

TEST_F(Runner, NukedWalkersBlastTheirCratersAtTheirFeet) {
    Outcome r = run({"--map", "2", "--replay", replay("nuke"), "--state", "state.json", "--mask", "mask.pgm"});
    EXPECT_EQ(r.lastLine(), "result: lost rescued=0 out=0 released=2 total=2 quota=2 time_left=51.000 end_ms=9010");
    Json s = state();
    // Both fuses were lit at 1000 ms: at 6000 ms the first Wibbo has walked
    // 40 steps, the second 20.
    EXPECT_EQ(s["wibbos"][0]["x"].get<double>(), 140);
    // Both started from x = 100, so 20 steps bring the second to 120.
    EXPECT_EQ(s["wibbos"][1]["x"].get<double>(), 120);
    ASSERT_EQ(s["holes"].size(), 2u);
    // The first hole is a 16 by 16 box around x = 140, its right and bottom edges exclusive: row
    // 304 is the last one blasted and row 305 is still solid in the checks below.
    EXPECT_EQ(s["holes"][0].get<std::vector<double>>(), (std::vector<double>{132, 289, 148, 305}));
    std::string pgm = readFile(file("mask.pgm"));
    // The PGM header "P5\n640 480\n255\n" takes 3 + 8 + 4 = 15 bytes. This has to be an ASSERT,
    // because solid() indexes the text without a check of its own.
    ASSERT_EQ(pgm.size(), 15u + 640 * 480);
    auto solid = [&](int x, int y) { return pgm[15 + y * 640 + x] != 0; };
    EXPECT_FALSE(solid(140, 304));
    EXPECT_TRUE(solid(140, 305));
    // At row 300 the crater begins at x = 134 although its box begins at 132, so the blast does
    // not clear the full box. x = 160 lies beyond both craters and shows the floor left whole.
    EXPECT_FALSE(solid(134, 300));
    EXPECT_TRUE(solid(133, 300));
    EXPECT_TRUE(solid(160, 300));
}

TEST_F(Runner, NewBuildersFirstStairIsListedAndDrawn) {
    // Its first step comes at once, due since 1700 (the reset stamped 1000),
    // so the next is due at 2400.
    Outcome r = run({"--map", "2", "--replay", replay("builder"), "--state", "state.json", "--max-ms", "2390"});
    EXPECT_EQ(r.status, 0) << r.err;
    Json s = state();
    // The size is asserted before the elements are read, since indexing past the end of a
    // non-const JSON array would quietly add nulls.
    ASSERT_EQ(s["stairs"].size(), 2u);
    // Both pieces lie at y = 299, one row above the floor that starts at 300, and two pixels
    // apart. The builder has moved from (100, 299) to (104, 297).
    EXPECT_EQ(s["stairs"][0].get<std::vector<double>>(), (std::vector<double>{1, 102, 299}));
    EXPECT_EQ(s["stairs"][1].get<std::vector<double>>(), (std::vector<double>{1, 100, 299}));
    EXPECT_EQ(s["wibbos"][0]["job"].get<double>(), 1);
    EXPECT_EQ(s["wibbos"][0]["x"].get<double>(), 104);
    EXPECT_EQ(s["wibbos"][0]["y"].get<double>(), 297);
    // One builder has been spent out of the floor level's 3; the blocker test shows the untouched
    // 3 at the same index.
    EXPECT_EQ(s["skillStock"][0].get<double>(), 2);
}

// ---- the state file and the mask ---------------------------------------------------
TEST_F(Runner, StateJsonListsTheContractsFieldsInOrder) {
    Outcome r = run({"--map", "1", "--skill", "2", "--state", "state.json", "--replay", replay("tidy")});
    EXPECT_EQ(r.status, 0) << r.err;
    Json s = state();
    // Compares names and order together, so adding, renaming or moving a member of the state file
    // fails here until this list is changed too.
    EXPECT_EQ(keysOf(s), (std::vector<std::string>{"now", "timeLeft", "endDeadline", "won", "selectedSkill",
                                                  "skillStock", "wibboTotal", "releasedCount", "wibbosOut",
                                                  "rescuedCount", "wibbos", "holes", "stairs", "activeEmitters"}));
    EXPECT_EQ(s["now"].get<double>(), 3010);
    EXPECT_EQ(s["timeLeft"].get<double>(), 47);
    EXPECT_EQ(s["endDeadline"].get<double>(), 0);
    EXPECT_EQ(s["won"].get<double>(), 1);
    EXPECT_EQ(s["selectedSkill"].get<double>(), 3);
    // Seven different numbers, so two skills swapped in the output would show.
    EXPECT_EQ(s["skillStock"].get<std::vector<double>>(), (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(s["wibbos"].is_array());
    EXPECT_TRUE(s["wibbos"].empty());
    EXPECT_TRUE(s["holes"].empty());
    EXPECT_TRUE(s["stairs"].empty());
    EXPECT_EQ(s["activeEmitters"].get<double>(), 0);
}

TEST_F(Runner, BlockerClickedFromTheReplayStandsInItsPost) {
    Outcome r = run({"--map", "2", "--replay", replay("blocker"), "--state", "state.json", "--mask", "mask.pgm"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The blocker never leaves, so only the clock ends the level; the second
    // Wibbo climbs over the post and is rescued.
    EXPECT_EQ(r.lastLine(), "result: lost rescued=1 out=1 released=2 total=2 quota=2 time_left=0.000 end_ms=60000");
    Json s = state();
    Json blocker = s["wibbos"][0];
    EXPECT_EQ(keysOf(blocker), (std::vector<std::string>{"active", "x", "y", "direction", "job", "jobSteps",
                                                        "animFrame", "marked", "bombArmed", "fallDistance",
                                                        "hasUmbrella", "floating", "canClimb", "climbing"}));
    EXPECT_EQ(blocker["active"].get<double>(), 1);
    EXPECT_EQ(blocker["job"].get<double>(), 2);
    EXPECT_EQ(blocker["x"].get<double>(), 100);
    EXPECT_EQ(blocker["y"].get<double>(), 299);
    EXPECT_EQ(blocker["marked"].get<double>(), 0);  // cleared 500 ms after the click
    EXPECT_EQ(s["selectedSkill"].get<double>(), 2);
    // Index 1 is the blocker's stock: one of its 2 was used and the other entries are untouched.
    EXPECT_EQ(s["skillStock"].get<std::vector<double>>(), (std::vector<double>{3, 1, 2, 2, 2, 2, 2}));

    std::string pgm = readFile(file("mask.pgm"));
    const std::string header = "P5\n640 480\n255\n";
    ASSERT_EQ(pgm.size(), header.size() + 640 * 480);
    EXPECT_EQ(pgm.substr(0, header.size()), header);
    // The cast matters: where char is signed, the byte 0xFF would read as -1 and never equal 255.
    auto pixel = [&](int x, int y) { return static_cast<unsigned char>(pgm[header.size() + y * 640 + x]); };
    // The post is three pixels wide and stands on the floor's top row, 300. Its middle column
    // covers rows 292 to 299 and the two side columns 294 to 299; a sum of 510 is possible only
    // when both sides are 255.
    for (int y = 292; y <= 299; ++y) EXPECT_EQ(pixel(100, y), 255) << y;
    for (int y = 294; y <= 299; ++y) EXPECT_EQ(pixel(99, y) + pixel(101, y), 510) << y;
    // The pixels just outside the post must stay open, which pins its height and width exactly.
    EXPECT_EQ(pixel(100, 291), 0);
    EXPECT_EQ(pixel(99, 293), 0);
    EXPECT_EQ(pixel(102, 299), 0);
    EXPECT_EQ(pixel(0, 300), 255);
}

TEST_F(Runner, MarkerClearsHalfASecondAfterTheClick) {
    // Two neighbouring passes bracket the change: the one at 2500 still shows the marker, and the
    // one at 2510 has cleared it.
    for (auto [maxMs, marked] : {std::pair{"2500", 1}, std::pair{"2510", 0}}) {
        SCOPED_TRACE(maxMs);
        Outcome r = run({"--map", "2", "--replay", replay("blocker"), "--state", "state.json", "--max-ms", maxMs});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(state()["wibbos"][0]["marked"].get<double>(), marked);
    }
}

TEST_F(Runner, MaskIsThePictureRowsTopToBottom) {
    Outcome r = run({"--map", "1", "--mask", "mask.pgm"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string expected = "P5\n640 480\n255\n";
    std::vector<Rect> rects = readTerrain("empty");
    // The mask runs from the top row down, the reverse of the row order terrainPicture() writes,
    // so a mask copied straight from the picture's bytes would come out upside down and fail.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) expected += solidIn(rects, x, y) ? '\xFF' : '\0';
    // EXPECT_TRUE on a comparison, since EXPECT_EQ would print two strings of over 300000 bytes on
    // failure.
    EXPECT_TRUE(readFile(file("mask.pgm")) == expected);
}

TEST_F(Runner, StrangeLevelValuesStillGiveAResultAndJson) {
    installLevel(folder.path(), "strange", 3, false);
    // Borrows map 1's picture, so that only the level values are unusual.
    writeFile(file("Data/Maps/map3.TGA"), readFile(file("Data/Maps/map1.TGA")));
    Outcome r = run({"--map", "3", "--state", "state.json"});
    EXPECT_EQ(r.status, 0) << r.err;
    // With no Wibbos at all the level ends as early as the empty one, but a quota of 5 cannot be
    // met by 0 rescues, so it is lost.
    EXPECT_EQ(r.lastLine(), "result: lost rescued=0 out=0 released=0 total=0 quota=5 time_left=inf end_ms=3010");
    Json s = state();
    // JSON has no infinity, so the state file writes null where the result line says inf.
    EXPECT_TRUE(s["timeLeft"].is_null());
    EXPECT_EQ(s["wibboTotal"].get<double>(), 0);
}

// ---- where files are looked for and written ------------------------------------------
TEST_F(Runner, FindsLevelFilesWithoutRegardToLetterCaseUnderTheDataFolder) {
    std::string other = file("elsewhere");
    // The letter case differs from the "Data/Maps/map7.lev" form on purpose, and between the two
    // files as well, so on a case-sensitive file system only a search that ignores case finds
    // both.
    writeFile(other + "/data/maps/MAP7.LEV", fixtureText("levels/floor.lev"));
    writeFile(other + "/data/maps/map7.tga", terrainPicture(readTerrain("floor")));
    // Brings the folder "out" into being: the runner reports an output path in a missing folder as
    // an error and does not create it.
    writeFile(file("out/.keep"), "");
    Outcome r = run({"--map", "7", "--data", "elsewhere", "--max-ms", "100", "--state", "out/state.json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.field("total"), "2");
    // Output paths count from where the runner was started.
    EXPECT_TRUE(fileExists(file("out/state.json")));
    EXPECT_FALSE(fileExists(other + "/out/state.json"));
}

TEST_F(Runner, LeavesTheGameFoldersEventLogAlone) {
    // Compared in full afterwards, so emptying the log, adding to it or changing its line end
    // would all fail.
    writeFile(file("Data/log.txt"), "Start Wibbo:\r\n");
    Outcome r = run({"--map", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readFile(file("Data/log.txt")), "Start Wibbo:\r\n");
}

TEST_F(Runner, SameSeedAndReplayGiveTheSameState) {
    run({"--map", "2", "--replay", replay("nuke"), "--seed", "77", "--state", "a.json"});
    run({"--map", "2", "--replay", replay("nuke"), "--seed", "77", "--state", "b.json"});
    EXPECT_EQ(readFile(file("a.json")), readFile(file("b.json")));
    // Two files that both read as empty would also be equal, so the match above proves something
    // only together with this.
    EXPECT_FALSE(readFile(file("a.json")).empty());
}

// ---- refusals -------------------------------------------------------------------------
TEST_F(Runner, BadArgumentsAreRefusedWithExitTwo) {
    // mention is a piece the message must contain. The values sit at the edges: 4294967296 is
    // 2^32, one past 32 unsigned bits, and 400 nines overflow a double. 1e-300 is spelled out as a
    // plain decimal too, because exponents are refused outright and would never reach the
    // smallest-time check. The line break in an argument is shown as '?', which keeps the message
    // on one line.
    struct Case {
        std::vector<std::string> args;
        const char* mention;
    } cases[] = {
        {{}, "--map"},
        {{"--map"}, "--map needs a value"},
        {{"--map", "one"}, "--map 'one'"},
        {{"--map", "99999999999"}, "--map"},
        {{"--map", "1", "--skill", "3"}, "--skill '3'"},
        {{"--map", "1", "--skill", "0"}, "--skill"},
        {{"--map", "1", "--skill", "trainee"}, "--skill"},
        {{"--map", "1", "--frame-ms", "0"}, "--frame-ms '0'"},
        {{"--map", "1", "--frame-ms", "0.0"}, "--frame-ms"},
        {{"--map", "1", "--frame-ms", "0.009"}, "--frame-ms '0.009': below the smallest frame time"},
        {{"--map", "1", "--frame-ms", "0." + std::string(299, '0') + "1"}, "below the smallest frame time"},
        {{"--map", "1", "--frame-ms", "1e-300"}, "--frame-ms"},
        {{"--map", "1", "--frame-ms", "-5"}, "--frame-ms"},
        {{"--map", "1", "--frame-ms", "ten"}, "--frame-ms"},
        {{"--map", "1", "--frame-ms", "1e3"}, "--frame-ms"},
        {{"--map", "1", "--frame-ms", "inf"}, "--frame-ms"},
        {{"--map", "1", "--frame-ms", "10."}, "--frame-ms"},
        {{"--map", "1", "--frame-ms", std::string(400, '9')}, "--frame-ms"},
        {{"--map", "1", "--frame-ms"}, "--frame-ms needs a value"},
        {{"--map", "1", "--seed", "-1"}, "--seed"},
        {{"--map", "1", "--seed", "4294967296"}, "--seed"},
        {{"--map", "1", "--max-ms", "soon"}, "--max-ms"},
        {{"--map", "1", "--max-ms", "-10"}, "--max-ms"},
        {{"--map", "1", "--speed", "2"}, "unknown argument '--speed'"},
        {{"--map", "1", "extra"}, "unknown argument 'extra'"},
        {{"--map", "1", "--map", "2"}, "--map is given twice"},
        {{"--map=1"}, "unknown argument '--map=1'"},
        {{"--map", "1", "--st\nate", "x"}, "unknown argument '--st?ate'"},
        {{"--map", "1", "--replay", "no-such.replay"}, "no-such.replay"},
        {{"--map", "1", "--data", "no-such-folder"}, "no-such-folder"},
    };
    for (const Case& c : cases) {
        std::string joined;
        bool carried = true;
        for (const std::string& arg : c.args) {
            // Long arguments are cut to 20 characters to keep the trace readable; the run below
            // still gets them whole.
            joined += arg.substr(0, 20) + " ";
            carried = carried && commandCarries(arg);
        }
        if (!carried) {  // the line-break case: cmd ends the command there
            std::printf("not run here, the shell cannot pass it: %s\n", joined.c_str());
            continue;
        }
        SCOPED_TRACE(joined);
        expectRefusal(run(c.args), c.mention);
    }
}

// The version is the build's own, and asking for it plays nothing, even with a
// level named; a bad argument next to it is still refused.
TEST_F(Runner, VersionIsPrintedAloneAndNothingRuns) {
    // The second list also names a state file, whose absence afterwards proves that no level was
    // played.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, {"--map", "1", "--state", "state.json", "--version"}}) {
        Outcome outcome = run(args);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, std::string("wibbos-run ") + WIBBOS_VERSION + "\n");
        EXPECT_EQ(outcome.err, "");
        EXPECT_FALSE(std::ifstream(file("state.json")).good());
    }
    // The bad argument stands after --version, so reading must go on to the end of the list before
    // the version is printed.
    expectRefusal(run({"--version", "--speed", "2"}), "unknown argument '--speed'");
}

TEST_F(Runner, LevelFileOrMapPictureThatCannotBeReadIsRefused) {
    expectRefusal(run({"--map", "9"}), "Data/Maps/map9.lev");
    // From here on map 5's level file is good, so the picture alone can cause each refusal: first
    // missing, then 24 bits deep and so without the alpha that carries the terrain, then one byte
    // short of the size its header promises.
    installLevel(folder.path(), "empty", 5, false);
    expectRefusal(run({"--map", "5"}), "Data/Maps/map5.TGA");
    writeFile(file("Data/Maps/map5.TGA"), makeTga(640, 480, 24, nullptr));
    expectRefusal(run({"--map", "5"}), "Data/Maps/map5.TGA");
    std::string cut = terrainPicture({});
    writeFile(file("Data/Maps/map5.TGA"), cut.substr(0, cut.size() - 1));
    expectRefusal(run({"--map", "5"}), "Data/Maps/map5.TGA");
}

TEST_F(Runner, UnreadableReplayLinesAreRefusedByLineNumber) {
    // The length is given because the text holds a NUL: 9 + 9 + 1 + 3 = 22 characters. Built from
    // the bare literal it would stop after "7 click 1" and be refused merely for a missing
    // coordinate.
    std::string nul("5 rclick\n7 click 1\0 2\n", 22);
    // Lines count from 1, with blank and comment lines included: two empty lines and an event put
    // the overlong line at 4. 65536 is one past the largest 16-bit coordinate, and an event
    // earlier than the one before it is refused at the later line.
    struct Case {
        std::string script;
        int line;
    } cases[] = {
        {"abc click 1 2\n", 1},
        {"# fine\n10 click 1\n", 2},
        {"10 click 65536 0\n", 1},
        {"10 click 0 65536\n", 1},
        {"10 click -1 5\n", 1},
        {"10 click 1 99999999999999999999999999\n", 1},
        {"10 click 1 2 3\n", 1},
        {"10 clicks 1 2\n", 1},
        {"10 Click 1 2\n", 1},
        {"10 CLICK 1 2\n", 1},
        {"10 rclick now\n", 1},
        {"10 key enter down\n", 1},
        {"10 key escape sideways\n", 1},
        {"10 key escape\n", 1},
        {"10 key Escape down\n", 1},
        {"10\n", 1},
        {"1e3 rclick\n", 1},
        {"-5 rclick\n", 1},
        {"+5 rclick\n", 1},
        {".5 rclick\n", 1},
        {"5. rclick\n", 1},
        {std::string(400, '9') + " rclick\n", 1},
        {"20 rclick\n10 rclick\n", 2},
        {"\n\n5 rclick\n" + std::string(100000, 'x') + "\n", 4},
        {"5 rclick" + std::string(300, ' ') + "x\n", 1},
        // Blanks before an event do not make it a blank line, and count
        // towards its length.
        {std::string(300, ' ') + "100 key escape down\n", 1},
        {"# fine\n" + std::string(250, '\t') + "5 rclick\n", 2},
        {"5 rclick\n" + std::string(256, ' ') + "#\n" + std::string(256, ' ') + "6 rclick\n", 3},
        {"5 rclick 5 rclick\n", 1},
        {nul, 2},
        {"10 click 1,2\n", 1},
        {"10,5 rclick\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.substr(0, 60));
        writeFile(file("bad.replay"), c.script);
        expectRefusal(run({"--map", "1", "--replay", "bad.replay"}), "bad.replay line " + std::to_string(c.line) + ":");
    }
}

TEST_F(Runner, LongCommentsAndTimesFarAheadAreFine) {
    // The accepted side of the length rule: 240 blanks plus "5 rclick" make 248 characters, while
    // 250 tabs before the same event, 258 in all, are refused in the test above. Blanks after the
    // event do not count, and comments and blank lines may be of any length tried here. The last
    // two events lie far beyond the end at 3010 ms, so they are read but never come due.
    writeFile(file("far.replay"), "# " + std::string(5000, '~') + "\n" + std::string(400, ' ') + "# indented\n" +
                                      std::string(3000, ' ') + "\n" + std::string(240, ' ') + "5 rclick" +
                                      std::string(1000, ' ') +
                                      "\n99999999999999999999 rclick\n99999999999999999999.5 click 3 4\n");
    Outcome r = run({"--map", "1", "--replay", "far.replay", "--state", "state.json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(state()["selectedSkill"].get<double>(), 1);
}

TEST_F(Runner, OutputThatCannotBeWrittenIsReported) {
    // expectRefusal() does not fit here: the exit status is 2 as well, but the level has been
    // played and its result line printed before the file fails to open.
    Outcome r = run({"--map", "1", "--state", "no-such-folder/state.json"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.field("end_ms"), "3010");  // the level itself ran
    EXPECT_NE(r.err.find("no-such-folder/state.json"), std::string::npos) << r.err;
    r = run({"--map", "1", "--mask", "no-such-folder/mask.pgm"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("no-such-folder/mask.pgm"), std::string::npos) << r.err;
}

// A count of two thousand million plays as the bound of 100 000, which fits
// in a small address space; the level is otherwise as its file says.
// Sanitizer builds reserve more address space than the limit allows.
TEST_F(Runner, HugeCreatureCountPlaysAsTheBound) {
#ifdef WIBBOS_SANITIZED
    GTEST_SKIP() << "address-space limit and sanitizers do not mix";
#endif
    installLevel(folder.path(), "crowd", 4, false);
    writeFile(file("Data/Maps/map4.TGA"), readFile(file("Data/Maps/map1.TGA")));
    // ulimit -v counts in units of 1024 bytes, so this allows about 1 GB. 4500 ms is long enough
    // for the releases at 2 and 4 seconds, and nine countdown steps leave 95.5.
    Outcome r = run({"--map", "4", "--max-ms", "4500"}, "ulimit -v 1000000 && ");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.lastLine(),
              "result: running rescued=0 out=2 released=2 total=100000 quota=0 time_left=95.500 end_ms=4500");
}

// Endless inputs and files far larger than any real one are refused at the
// size bound, never waited on.
TEST_F(Runner, EndlessInputsAreRefusedAtTheSizeBound) {
    bool endless = systemFacts().endlessDevice;
    if (endless) std::filesystem::create_symlink("/dev/zero", file("Data/Maps/map6.lev"));
    // 2 << 20 is 2097152 digits, twice the bound of 1048576 bytes for a level file.
    writeFile(file("Data/Maps/map7.lev"), "Time:" + std::string(2 << 20, '0') + "\n");
    // Each round adds 1003 bytes of valid comment until the text is past 16777216 bytes, so
    // nothing but the size can be the reason for the refusal.
    std::string comments;
    while (comments.size() <= (16u << 20)) comments += "# " + std::string(1000, '-') + "\n";
    writeFile(file("huge.replay"), comments);
    struct Case {
        std::vector<std::string> args;
        const char* mention;
    } cases[] = {
        // A device is no level file at all: it is refused before any reading.
        {{"--map", "6"}, "cannot open the level file Data/Maps/map6.lev"},
        {{"--map", "7"}, "the level file Data/Maps/map7.lev runs on past 1048576 bytes"},
        {{"--map", "1", "--replay", "/dev/zero"}, "the replay file /dev/zero runs on past 16777216 bytes"},
        {{"--map", "1", "--replay", "huge.replay"}, "the replay file huge.replay runs on past 16777216 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        // Only the two cases resting on /dev/zero are left out, recognised by their last argument;
        // the large ordinary files are tried on every system.
        if (!endless && (c.args.back() == "6" || c.args.back() == "/dev/zero")) {
            std::printf("not run here, this system has no endless device: %s\n", c.mention);
            continue;
        }
        // The limit is 20 seconds of processor time: a runner that kept reading an endless input
        // would be killed and fail the status check instead of hanging the tests.
        expectRefusal(run(c.args, "ulimit -t 20 && "), c.mention);
    }
}

TEST_F(Runner, SmallestFrameTimeIsAccepted) {
    // Reaching exactly 1 takes 100 frames of 0.01. Adding 0.01 up a hundred times in doubles gives
    // slightly more than 1 and would stop at 0.99, so this also holds the runner to multiples of
    // the frame time. The low limit keeps the number of passes small.
    Outcome r = run({"--map", "1", "--frame-ms", "0.01", "--max-ms", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.field("end_ms"), "1");
}
}  // namespace
