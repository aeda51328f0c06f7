// music_scores.cpp -- the game's three tunes, written for it: a bright march
// in C, a slow tune for the caves in A minor and a bouncy one in F.
#include "music.h"

namespace {

Score meadowWalk() {
    Score s;
    s.name = "meadow_walk";
    s.beatsPerMinute = 120;  // 16 bars, 32 seconds
    s.chords = {"C", "G", "Am", "F", "C", "G", "F", "G", "Am", "F", "C", "G", "F", "G", "C", "C"};
    s.melody = {
        "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4",
        "D5:2 G5:2 B5:4 A5:2 G5:2 D5:4",
        "C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 E5:2",
        "F5:4 A5:4 G5:2 F5:2 E5:2 D5:2",
        "E5:2 G5:2 C6:4 D6:2 C6:2 G5:4",
        "B5:2 A5:2 G5:4 D5:4 G5:4",
        "A5:2 G5:2 F5:2 E5:2 F5:4 A5:4",
        "G5:6 r:2 D5:2 E5:2 F5:2 G5:2",
        "A5:4 C6:4 B5:2 A5:2 E5:4",
        "F5:2 A5:2 C6:4 A5:4 F5:4",
        "G5:4 E5:2 G5:2 C6:4 E6:4",
        "D6:4 B5:4 G5:4 r:4",
        "A5:2 C6:2 A5:2 F5:2 G5:2 A5:2 B5:2 C6:2",
        "D6:4 C6:2 B5:2 A5:2 B5:2 G5:4",
        "C6:8 G5:4 E5:4",
        "C5:4 r:4 G4:2 C5:2 D5:4",
    };
    s.bass = {"R-.-5-.-R-.-5-.-"};
    s.comping = {"..x...x...x...x."};
    s.kick = {"x.......x.x.....", "x.......x.x.....", "x.......x.x.....", "x.......x...x.x."};
    s.snare = {"....x.......x...", "....x.......x...", "....x.......x...", "....x.......x.oo"};
    s.hat = {"x.o.x.o.x.o.x.o."};
    s.lead = Lead::pulse;
    s.echo = 0.25f;
    return s;
}

Score deepBurrow() {
    Score s;
    s.name = "deep_burrow";
    s.beatsPerMinute = 100;  // 12 bars, 28.8 seconds
    s.chords = {"Am", "F", "Dm", "E", "Am", "F", "G", "E", "F", "G", "Am", "E7"};
    s.melody = {
        "A4:4 C5:4 E5:6 D5:2",
        "C5:4 A4:4 F4:8",
        "D5:4 F5:4 A5:4 G5:2 F5:2",
        "E5:8 G#4:4 B4:4",
        "A4:4 C5:4 E5:4 A5:4",
        "G5:2 F5:2 E5:4 C5:8",
        "D5:4 G5:4 B5:4 D6:4",
        "C6:2 B5:2 G#5:4 E5:8",
        "F5:6 E5:2 D5:4 C5:4",
        "B4:6 C5:2 D5:4 G5:4",
        "E5:4 A5:4 C6:4 B5:4",
        "A5:2 G#5:2 E5:4 B4:4 r:4",
    };
    s.bass = {"R-----R-5-----8-"};
    s.comping = {"1.2.3.4.3.2.1.2."};
    s.chordOctave = 4;
    s.kick = {"x.........x.....", "x.........x...o."};
    s.snare = {"....o.......o...", "....o.......o..o"};
    s.hat = {"..o...o...o...o."};
    s.lead = Lead::flute;
    s.echo = 0.4f;
    return s;
}

Score skyHop() {
    Score s;
    s.name = "sky_hop";
    s.beatsPerMinute = 140;  // 16 bars, about 27.4 seconds
    s.chords = {"F", "Dm", "Bb", "C", "F", "Dm", "Gm", "C", "Bb", "C", "Am", "Dm", "Gm", "C", "F", "C7"};
    s.melody = {
        "F5:3 A5:3 C6:2 A5:2 C6:2 F6:4",
        "E6:2 D6:2 A5:4 F5:2 A5:2 D6:4",
        "D6:3 C6:3 Bb5:2 F5:4 D5:4",
        "E5:2 G5:2 C6:2 E6:2 D6:4 C6:4",
        "F5:3 A5:3 C6:2 A5:2 C6:2 F6:4",
        "G6:2 F6:2 D6:4 A5:4 F5:4",
        "Bb5:3 A5:3 G5:2 D5:4 G5:4",
        "C6:6 r:2 E5:2 F5:2 G5:2 Bb5:2",
        "D6:4 Bb5:4 F5:4 D6:4",
        "E6:4 C6:4 G5:4 E6:4",
        "C6:3 A5:3 E5:2 A5:4 C6:4",
        "D6:3 A5:3 F5:2 D6:8",
        "Bb5:2 D6:2 G6:4 F6:2 E6:2 D6:4",
        "C6:2 E6:2 G6:4 E6:4 C6:4",
        "A6:4 F6:4 C6:4 A5:4",
        "G5:4 E5:4 C5:4 r:4",
    };
    s.bass = {"R-8-R-8-R-8-5-8-"};
    s.comping = {"x-..x-..x-..x-.."};
    s.chordOctave = 4;
    s.kick = {"x.....x.x.......", "x.....x.x.....x."};
    s.snare = {"....x.......x...", "....x.......x.oo"};
    s.hat = {"xoxoxoxoxoxoxoxo"};
    s.lead = Lead::chirp;
    s.echo = 0.2f;
    return s;
}

}  // namespace

std::vector<Score> gameScores() { return {meadowWalk(), deepBurrow(), skyHop()}; }
