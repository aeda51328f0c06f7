// music_scores.cpp -- the game's five tunes, written for it, each a loop of
// 60 to 90 seconds in sections of its own: a bright march in C, a slow tune
// for the caves in A minor, a bouncy one in F, a lilting night song in
// triplets in D minor and a driving workshop tune in E minor.
#include "music.h"

namespace {

Score meadowWalk() {
    Score s;
    s.name = "meadow_walk";
    s.beatsPerMinute = 120;  // 40 bars, 80 seconds
    Section a;
    a.chords = {"C", "G", "Am", "F", "C", "G", "F", "G"};
    a.melody = {
        "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4",
        "D5:2 G5:2 B5:4 A5:2 G5:2 D5:4",
        "C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 E5:2",
        "F5:4 A5:4 G5:2 F5:2 E5:2 D5:2",
        "E5:2 G5:2 C6:4 D6:2 C6:2 G5:4",
        "B5:2 A5:2 G5:4 D5:4 G5:4",
        "A5:2 G5:2 F5:2 E5:2 F5:4 A5:4",
        "G5:6 r:2 D5:2 E5:2 F5:2 G5:2",
    };
    a.bass = {"R-.-5-.-R-.-5-.-"};
    a.comping = {"..x...x...x...x."};
    a.kick = {"x.......x.x.....", "x.......x.x.....", "x.......x.x.....", "x.......x...x.x."};
    a.snare = {"....x.......x...", "....x.......x...", "....x.......x...", "....x.......x.oo"};
    a.hat = {"x.o.x.o.x.o.x.o."};

    Section b = a;
    b.chords = {"Am", "F", "C", "G", "F", "G", "C", "C"};
    b.melody = {
        "A5:4 C6:4 B5:2 A5:2 E5:4",
        "F5:2 A5:2 C6:4 A5:4 F5:4",
        "G5:4 E5:2 G5:2 C6:4 E6:4",
        "D6:4 B5:4 G5:4 r:4",
        "A5:2 C6:2 A5:2 F5:2 G5:2 A5:2 B5:2 C6:2",
        "D6:4 C6:2 B5:2 A5:2 B5:2 G5:4",
        "C6:8 G5:4 E5:4",
        "C5:4 r:4 G4:2 C5:2 D5:4",
    };

    // Over the hill: the flute in F, half-time, the drums thinned to a pulse.
    Section c;
    c.chords = {"F", "C", "Dm", "Bb", "F", "C", "Bb", "G"};
    c.melody = {
        "A5:6 G5:2 F5:4 C5:4",
        "E5:6 F5:2 G5:8",
        "F5:6 E5:2 D5:4 A4:4",
        "Bb4:4 D5:4 F5:8",
        "A5:6 Bb5:2 C6:4 A5:4",
        "G5:6 E5:2 C5:8",
        "D5:4 F5:4 Bb5:4 A5:4",
        "G5:8 B4:4 D5:4",
    };
    c.bass = {"R-------5-------"};
    c.comping = {"1.3.2.3.1.3.2.3."};
    c.kick = {"x.......x......."};
    c.hat = {"..o...o...o...o."};
    c.lead = Lead::flute;

    // The last time round the second half sings in the chirping lead.
    Section b2 = b;
    b2.lead = Lead::chirp;
    s.sections = {a, b, c, b2};
    s.form = {0, 1, 2, 0, 3};
    s.lead = Lead::pulse;
    s.echo = 0.25f;
    return s;
}

Score deepBurrow() {
    Score s;
    s.name = "deep_burrow";
    s.beatsPerMinute = 100;  // 32 bars, 76.8 seconds
    Section a;
    a.chords = {"Am", "F", "Dm", "E", "Am", "F", "G", "E", "F", "G", "Am", "E7"};
    a.melody = {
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
    a.bass = {"R-----R-5-----8-"};
    a.comping = {"1.2.3.4.3.2.1.2."};
    a.kick = {"x.........x.....", "x.........x...o."};
    a.snare = {"....o.......o...", "....o.......o..o"};
    a.hat = {"..o...o...o...o."};

    // The underground lake: bells over a held chord, no drums but a tick.
    Section b;
    b.chords = {"C", "G", "Am", "Em", "F", "C", "Dm", "E"};
    b.melody = {
        "E5:4 G5:4 C6:8",
        "B5:4 D6:4 G5:8",
        "A5:4 C6:4 E6:6 D6:2",
        "B5:8 G5:8",
        "A5:4 C6:4 F6:6 E6:2",
        "E6:4 D6:4 C6:8",
        "D6:4 A5:4 F5:4 D5:4",
        "E5:4 G#5:4 B5:4 D6:4",
    };
    b.bass = {"R---------------"};
    b.comping = {"p---------------"};
    b.hat = {"........o......."};
    b.lead = Lead::bell;

    // Back into the tunnels, walking faster: the bass runs in eighths.
    Section a2 = a;
    a2.bass = {"R-R-5-5-R-R-8-5-"};
    a2.kick = {"x.......x.......", "x.......x.....o."};
    a2.hat = {"o.o.o.o.o.o.o.o."};
    s.sections = {a, b, a2};
    s.form = {0, 1, 2};
    s.lead = Lead::flute;
    s.echo = 0.4f;
    return s;
}

Score skyHop() {
    Score s;
    s.name = "sky_hop";
    s.beatsPerMinute = 140;  // 44 bars, about 75.4 seconds
    Section a;
    a.chords = {"F", "Dm", "Bb", "C", "F", "Dm", "Gm", "C"};
    a.melody = {
        "F5:3 A5:3 C6:2 A5:2 C6:2 F6:4",
        "E6:2 D6:2 A5:4 F5:2 A5:2 D6:4",
        "D6:3 C6:3 Bb5:2 F5:4 D5:4",
        "E5:2 G5:2 C6:2 E6:2 D6:4 C6:4",
        "F5:3 A5:3 C6:2 A5:2 C6:2 F6:4",
        "G6:2 F6:2 D6:4 A5:4 F5:4",
        "Bb5:3 A5:3 G5:2 D5:4 G5:4",
        "C6:6 r:2 E5:2 F5:2 G5:2 Bb5:2",
    };
    a.bass = {"R-8-R-8-R-8-5-8-"};
    a.comping = {"x-..x-..x-..x-.."};
    a.kick = {"x.....x.x.......", "x.....x.x.....x."};
    a.snare = {"....x.......x...", "....x.......x.oo"};
    a.hat = {"xoxoxoxoxoxoxoxo"};

    Section b = a;
    b.chords = {"Bb", "C", "Am", "Dm", "Gm", "C", "F", "C7"};
    b.melody = {
        "D6:4 Bb5:4 F5:4 D6:4",
        "E6:4 C6:4 G5:4 E6:4",
        "C6:3 A5:3 E5:2 A5:4 C6:4",
        "D6:3 A5:3 F5:2 D6:8",
        "Bb5:2 D6:2 G6:4 F6:2 E6:2 D6:4",
        "C6:2 E6:2 G6:4 E6:4 C6:4",
        "A6:4 F6:4 C6:4 A5:4",
        "G5:4 E5:4 C5:4 r:4",
    };

    // Up a fourth into B flat, with the square lead for a change of colour.
    Section c = a;
    c.chords = {"Bb", "F", "Gm", "Eb", "Bb", "F", "Eb", "C7"};
    c.melody = {
        "D6:2 F6:2 D6:2 Bb5:2 F5:4 Bb5:4",
        "C6:2 A5:2 F5:4 A5:2 C6:2 F6:4",
        "G5:2 Bb5:2 D6:4 G6:4 F6:4",
        "Eb6:3 D6:3 C6:2 G5:8",
        "F5:2 Bb5:2 D6:2 F6:2 Eb6:2 D6:2 C6:2 Bb5:2",
        "A5:4 C6:4 F6:8",
        "G6:3 F6:3 Eb6:2 Bb5:4 G5:4",
        "E5:2 G5:2 Bb5:2 C6:2 E6:4 r:4",
    };
    c.lead = Lead::pulse;

    // A drum break: the groove alone.
    Section d;
    d.chords = {"F", "F", "C", "C"};
    d.bass = {"R-8-R-8-R-8-5-8-"};
    d.comping = {"x-..x-..........", "....x-..x-..x-.."};
    d.kick = {"x.x...x.x.x...x."};
    d.snare = {"....x.......x.x.", "....x..o....x.oo"};
    d.hat = {"xoxoxoxoxoxoxoxo"};
    s.sections = {a, b, c, d};
    s.form = {0, 1, 2, 3, 0, 1};
    s.lead = Lead::chirp;
    s.echo = 0.2f;
    return s;
}

Score nightSong() {
    Score s;
    s.name = "night_song";
    s.beatsPerMinute = 84;  // 28 bars of four beats in triplets, 80 seconds
    s.stepsPerBar = 12;
    Section a;
    a.chords = {"Dm", "C", "Bb", "A", "Dm", "C", "Gm", "A"};
    a.melody = {
        "D5:3 F5:2 A5:1 D6:6",
        "C6:3 E5:2 G5:1 C6:6",
        "Bb5:3 A5:2 G5:1 F5:3 D5:3",
        "E5:3 C#5:2 E5:1 A5:6",
        "A5:3 D6:2 F6:1 E6:3 D6:3",
        "E6:2 C6:1 G5:3 E5:3 G5:3",
        "Bb5:3 D6:2 G6:1 F6:2 E6:1 D6:3",
        "C#6:6 A5:3 E5:3",
    };
    a.bass = {"R-----5-----"};
    a.comping = {"1..2..3..2.."};
    a.kick = {"x.....x....."};
    a.snare = {"......o....."};
    a.hat = {"..o..o..o..o"};
    a.lead = Lead::bell;

    // The flute over a held chord, in F.
    Section b;
    b.chords = {"F", "C", "Dm", "Bb", "F", "C", "Bb", "A"};
    b.melody = {
        "A5:6 G5:3 F5:3",
        "G5:6 E5:3 C5:3",
        "F5:3 E5:2 D5:1 A5:6",
        "Bb5:6 D6:3 C6:3",
        "C6:6 A5:3 F5:3",
        "E5:3 G5:3 C6:6",
        "D6:3 C6:2 Bb5:1 A5:3 G5:3",
        "A5:9 r:3",
    };
    b.bass = {"R-----R-----"};
    b.comping = {"p-----------"};
    b.hat = {"..o..o..o..o"};
    b.lead = Lead::flute;

    // Between the verses only the strummed chords walk on.
    Section c;
    c.chords = {"Gm", "Dm", "Bb", "A"};
    c.bass = {"R-----------"};
    c.comping = {"1.2.3.4.3.2."};
    c.hat = {"..o.....o..."};
    s.sections = {a, b, a, c};
    s.form = {0, 1, 2, 3};
    s.lead = Lead::bell;
    s.bassOctave = 2;
    s.echo = 0.35f;
    return s;
}

Score gearWorks() {
    Score s;
    s.name = "gear_works";
    s.beatsPerMinute = 126;  // 36 bars, about 68.6 seconds
    Section a;
    a.chords = {"Em", "Em", "C", "D", "Em", "Em", "C", "B7"};
    a.melody = {
        "E5:2 r:1 E5:1 G5:2 E5:2 B5:4 A5:2 G5:2",
        "F#5:2 G5:2 A5:2 G5:2 F#5:4 D5:4",
        "E5:2 r:1 E5:1 G5:2 E5:2 C6:4 B5:2 A5:2",
        "A5:2 B5:2 A5:2 F#5:2 D5:8",
        "E5:2 r:1 E5:1 G5:2 E5:2 B5:4 A5:2 G5:2",
        "F#5:2 G5:2 A5:2 B5:2 D6:4 B5:4",
        "C6:2 B5:2 A5:2 G5:2 E5:4 G5:4",
        "F#5:4 D#5:4 B4:4 r:4",
    };
    a.bass = {"R.R.8.R.R.R.8.5."};
    a.comping = {"..x...x...x..x.."};
    a.kick = {"x...x...x...x..."};
    a.snare = {"....x.......x...", "....x.......x.oo"};
    a.hat = {"xoxoxoxoxoxoxoxo"};
    a.lead = Lead::chirp;

    // Long notes over the machinery.
    Section b;
    b.chords = {"Am", "Em", "Am", "B", "C", "G", "Am", "B7"};
    b.melody = {
        "A5:8 C6:4 B5:4",
        "G5:8 E5:8",
        "C6:6 B5:2 A5:4 E5:4",
        "F#5:8 D#5:8",
        "E5:4 G5:4 C6:8",
        "B5:4 D6:4 G5:8",
        "A5:4 C6:4 E6:4 D6:4",
        "D#6:8 B5:8",
    };
    b.bass = {"R---R---R---R-5-"};
    b.comping = {"p---------------"};
    b.kick = {"x.......x......."};
    b.hat = {"..o...o...o...o."};
    b.lead = Lead::flute;

    // The machines alone.
    Section brk;
    brk.chords = {"Em", "Em", "C", "D"};
    brk.bass = {"R.R.8.R.R.R.8.5."};
    brk.kick = {"x...x...x...x...", "x...x...x.x.x..."};
    brk.snare = {"....x.......x...", "....x..o....x.xx"};
    brk.hat = {"xoxoxoxoxoxoxoxo"};

    Section b2 = b;
    b2.lead = Lead::pulse;
    s.sections = {a, b, brk, b2};
    s.form = {0, 1, 2, 0, 3};
    s.lead = Lead::chirp;
    s.echo = 0.3f;
    return s;
}

}  // namespace

std::vector<Score> gameScores() { return {meadowWalk(), deepBurrow(), skyHop(), nightSong(), gearWorks()}; }
