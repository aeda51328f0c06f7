// music.h -- the tunes as scores, and the sequencer that plays a score into
// a seamless stereo loop.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Patterns are written in steps, one string per bar (a bar holds
// Score::stepsPerBar steps: 16 sixteenths, or 12 for a tune in triplets):
//  melody  "E5:2 G5:2 C6:4 r:8"       pitch (or r for a rest) : length in steps
//  bass    "R-.-5-.-R-8-5-.-"         R root, 3 third, 5 fifth, 8 octave,
//                                     - holds the note before, . is silence
//  chords  "..x...x...1234.."         x the whole chord, 1-4 one chord tone,
//                                     p the whole chord as a slow soft pad
//  drums   "x...x..." per drum         x hit, o soft hit
enum class Lead { pulse, flute, chirp, bell };

// A stretch of a tune with its own groove: bars of chords and melody, and
// patterns cycled over those bars (an empty list stays silent).
struct Section {
    std::vector<std::string> chords;  // one chord name per bar: C, Am, F#m7, Bb, G7, Csus4 ...
    std::vector<std::string> melody;  // one string per bar; bars past its end have none
    std::vector<std::string> bass;
    std::vector<std::string> comping;
    std::vector<std::string> kick, snare, hat;
    std::optional<Lead> lead;  // the score's lead unless given
    int transpose = 0;         // semitones, for a passage in another key
};

struct Score {
    std::string name;    // file name under Data/music, without .ogg
    int beatsPerMinute;  // the bar (four beats) must be a whole number of samples
    int stepsPerBar = 16;
    std::vector<Section> sections;
    std::vector<int> form;  // the sections in playing order; the loop runs back to the first
    Lead lead = Lead::pulse;
    int bassOctave = 2;   // octave of the chord roots in the bass
    int chordOctave = 4;
    float echo = 0.3f;    // feedback of the echo on melody and chords
};

// The game's tunes, in the music list's order.
std::vector<Score> gameScores();

// The bars the form plays, in order.
int barCount(const Score& score);

// Interleaved stereo, exactly bars x samples per bar long; notes that ring
// past the end wrap into the start, so the loop has no seam. It is mixed to
// musicLoudnessDb over its loudest 50 ms.
std::vector<float> playScore(const Score& score, int rate);

// Ogg Vorbis through libvorbisenc, with a fixed stream serial number.
bool writeOggVorbis(const std::string& path, const std::vector<float>& interleavedStereo, int rate,
                    const std::string& title);
