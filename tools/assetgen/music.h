// music.h -- the tunes as scores, and the sequencer that plays a score into
// a seamless stereo loop.
#pragma once

#include <string>
#include <vector>

// Patterns are written in sixteenth-note steps, one string per bar:
//  melody  "E5:2 G5:2 C6:4 r:8"       pitch (or r for a rest) : length in steps
//  bass    "R-.-5-.-R-8-5-.-"         R root, 3 third, 5 fifth, 8 octave,
//                                     - holds the note before, . is silence
//  chords  "..x...x...1234.."         x the whole chord, 1-4 one chord tone
//  drums   "x...x..." per drum         x hit, o soft hit
enum class Lead { pulse, flute, chirp };

struct Score {
    std::string name;    // file name under Data/music, without .ogg
    int beatsPerMinute;  // the bar must be a whole number of samples
    std::vector<std::string> chords;  // one chord name per bar: C, Am, F#m7, Bb, G7, Csus4 ...
    std::vector<std::string> melody;  // one string per bar
    std::vector<std::string> bass;    // patterns, cycled over the bars
    std::vector<std::string> comping;
    std::vector<std::string> kick, snare, hat;
    Lead lead = Lead::pulse;
    int bassOctave = 2;   // octave of the chord roots in the bass
    int chordOctave = 4;
    float echo = 0.3f;    // feedback of the echo on melody and chords
};

// The three tracks of the game.
std::vector<Score> gameScores();

// Interleaved stereo, exactly bars x samples per bar long; notes that ring
// past the end wrap into the start, so the loop has no seam.
std::vector<float> playScore(const Score& score, int rate);

// Ogg Vorbis through libvorbisenc, with a fixed stream serial number.
bool writeOggVorbis(const std::string& path, const std::vector<float>& interleavedStereo, int rate,
                    const std::string& title);
