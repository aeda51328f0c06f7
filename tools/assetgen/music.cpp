// music.cpp -- Data/music: the sequencer that plays a score into a loop,
// its instruments, and the music list naming the tracks.
#include "music.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <future>
#include <sstream>

#include "content.h"
#include "image.h"
#include "synth.h"

namespace {

// The rate at which tracks are rendered and encoded. It divides evenly for many tempos: a
// four-beat bar has 22050 * 240 / bpm samples, so 120 beats per minute gives exactly 44100.
constexpr int musicRate = 22050;

// One stereo bus the length of the loop; writes past the end wrap around.
struct Bus {
    long frames = 0;
    std::vector<float> left, right;
    explicit Bus(long n) : frames(n), left(static_cast<size_t>(n), 0.0f), right(static_cast<size_t>(n), 0.0f) {}
    // Mixes one sample in. It adds rather than overwrites, so notes may overlap freely and in any
    // order.
    void add(long at, float v, float pan) {
        // In C++ the remainder keeps the sign of the dividend, so frames is added and the
        // remainder taken again to bring a negative position into range too. A note tail running
        // past the last bar lands on the first one, which makes the loop seamless.
        size_t k = static_cast<size_t>(((at % frames) + frames) % frames);
        // Equal-power panning: pan -1 to 1 becomes an angle of 0 to a quarter turn, and since the
        // squares of cosine and sine sum to 1, the power stays the same wherever the sound sits.
        // Centre gives about 0.707 on each side.
        float angle = (pan + 1) * 0.78539816f;
        left[k] += v * std::cos(angle);
        right[k] += v * std::sin(angle);
    }
};

// Semitones above C for a natural note. The letter indexes the table directly, so it must be 'A'
// to 'G'.
int pitchClass(char letter) {
    static const int classes[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    return classes[letter - 'A'];
}

// "C5", "F#4", "Bb3" to a MIDI note; -1 for a rest or anything unreadable.
int parsePitch(const std::string& s) {
    if (s.empty() || s[0] < 'A' || s[0] > 'G') return -1;
    int pc = pitchClass(s[0]);
    size_t i = 1;
    // The class is not wrapped here, so an accidental may cross the octave: "Cb4" becomes 5 * 12 -
    // 1 = 59, the same key as B3.
    if (i < s.size() && (s[i] == '#' || s[i] == 'b')) pc += s[i++] == '#' ? 1 : -1;
    if (i >= s.size()) return -1;
    // MIDI numbers middle C, C4, as 60, hence the octave plus one: "F#4" is 5 * 12 + 6 = 66.
    return (std::atoi(s.c_str() + i) + 1) * 12 + pc;
}

// Intervals are semitones above the root, in rising order and root first. Every chord has at least
// three, so the bass line can use intervals[1] without a check.
struct Chord {
    int root = 0;  // pitch class
    std::vector<int> intervals;
};

Chord parseChord(const std::string& name) {
    Chord c;
    c.root = pitchClass(name[0]);
    size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) c.root += name[i++] == '#' ? 1 : -1;
    // Unlike a melody note, a root has no octave, so it is folded into 0 to 11: Cb goes from -1 to
    // 11, and B# from 12 to 0.
    c.root = (c.root + 12) % 12;
    std::string kind = name.substr(i);
    // The whole suffix must match. An empty suffix means a major triad, and so does one that is
    // not in this list.
    if (kind == "m") c.intervals = {0, 3, 7};
    else if (kind == "7") c.intervals = {0, 4, 7, 10};
    else if (kind == "m7") c.intervals = {0, 3, 7, 10};
    else if (kind == "maj7") c.intervals = {0, 4, 7, 11};
    else if (kind == "sus4") c.intervals = {0, 5, 7};
    else if (kind == "dim") c.intervals = {0, 3, 6};
    else c.intervals = {0, 4, 7};
    return c;
}

// Filter sweeps and pitch bends move at a control rate of one value every
// 32 samples (1.5 ms): the ear hears no steps, and the sine under each new
// filter coefficient is then paid 32 times less often.
constexpr long controlEvery = 32;

// Attack, decay, sustain, release as a level from 0 to 1, with times in seconds. With the bass
// settings and a 0.5 s note, t = 0.094 is halfway down the decay at 0.825, and t = 0.525 is
// halfway through the release at 0.325. Callers render length + release seconds so the fade
// reaches zero.
float envelope(double t, double length, double attack, double decay, float sustain, double release) {
    if (t < attack) return static_cast<float>(t / attack);
    float level = t < attack + decay ? static_cast<float>(1 - (1 - sustain) * (t - attack) / decay) : sustain;
    if (t > length) level *= static_cast<float>(std::max(0.0, 1 - (t - length) / release));
    return level;
}

void bassNote(Bus& bus, long at, double length, int note, float velocity) {
    double f = noteFrequency(note), release = 0.05;
    Svf tone;
    float cutoff = 0;
    long n = samplesOf(length + release, musicRate);
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / musicRate;
        float env = envelope(t, length, 0.004, 0.18, 0.65f, release);
        // The filter opens with the envelope, from 700 Hz up to 1600 Hz at the peak, so the attack
        // is brighter than the held part. Step 0 passes the test, so the cutoff is set before its
        // first use.
        if (i % controlEvery == 0) cutoff = 700.0f + 900.0f * env;
        tone.run(0.8f * triangleWave(f * t) + 0.35f * smoothPulse(f * t, 0.5, f / musicRate), cutoff, 0.9f, musicRate);
        bus.add(at + i, velocity * env * tone.low, 0.0f);
    }
}

// Plays one melody note. The noise generator is shared with the drums, so a flute note also shifts
// the random values that later snares and hats draw.
void leadNote(Bus& bus, long at, double length, int note, Lead lead, Noise& noise) {
    // The phase is summed sample by sample, because the pitch moves: computing it as frequency
    // times t would make the wave jump at each change of bend.
    double f = noteFrequency(note), phase = 0, bent = 0;
    double release = lead == Lead::flute ? 0.14 : lead == Lead::bell ? 0.25 : 0.07;
    Svf tone, breath;
    long n = samplesOf(length + release, musicRate);
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / musicRate;
        // Vibrato waits 0.16 s and then grows to full depth by 0.36 s, so short notes stay steady.
        double vibrato = t > 0.16 ? std::min(1.0, (t - 0.16) / 0.2) : 0.0;
        if (i % controlEvery == 0) {
            // The bend is in semitones. The chirp starts a full semitone sharp and drops to pitch
            // within a few hundredths of a second; the bell has no bend at all.
            double bend = 0;
            if (lead == Lead::pulse) bend = 0.12 * vibrato * std::sin(twoPi * 5.5 * t);
            else if (lead == Lead::flute) bend = 0.18 * vibrato * std::sin(twoPi * 4.8 * t);
            else if (lead == Lead::chirp) bend = 1.0 * std::exp(-t / 0.02) + 0.1 * vibrato * std::sin(twoPi * 6.5 * t);
            // Twelve semitones double the frequency; dividing by the rate turns it into cycles per
            // sample, the step added to the phase.
            bent = f * std::pow(2.0, bend / 12) / musicRate;
        }
        float v = 0, env = 0;
        switch (lead) {
            case Lead::pulse:
                phase += bent;
                env = envelope(t, length, 0.006, 0.12, 0.6f, release);
                tone.run(smoothPulse(phase, 0.25, f / musicRate), 3600.0f, 0.7f, musicRate);
                v = 0.5f * tone.low;
                break;
            case Lead::flute:
                phase += bent;
                env = envelope(t, length, 0.045, 0.2, 0.75f, release);
                // Noise filtered around the octave above the note gives the flute its breath,
                // following the pitch.
                breath.run(noise.next(), static_cast<float>(f * 2), 2.0f, musicRate);
                v = 0.55f * sineWave(phase) + 0.18f * triangleWave(2 * phase) + 0.08f * breath.band;
                break;
            case Lead::chirp:
                phase += bent;
                env = envelope(t, length, 0.003, 0.09, 0.5f, release);
                tone.run(smoothPulse(phase, 0.125, f / musicRate), 4200.0f, 0.7f, musicRate);
                v = 0.55f * tone.low;
                break;
            case Lead::bell: {
                // A struck glass: the fundamental rings on, its bright
                // overtone (a little sharp of the 4th harmonic) dies fast.
                phase += bent;
                // The bell has no sustain level: it rings down from the strike by itself, and the
                // release below only cuts it off once the written length is over.
                env = static_cast<float>(std::min(1.0, t / 0.002) * std::exp(-t / 0.9));
                if (t > length) env *= static_cast<float>(std::max(0.0, 1 - (t - length) / release));
                float shine = static_cast<float>(std::exp(-t / 0.12));
                v = 0.5f * sineWave(phase) + 0.16f * sineWave(2 * phase) + 0.14f * shine * sineWave(4.07 * phase);
                break;
            }
        }
        bus.add(at + i, env * v, 0.1f);
    }
}

void chordTone(Bus& bus, long at, double length, int note, float velocity, float pan) {
    double f = noteFrequency(note), release = 0.06;
    Svf tone;
    float cutoff = 0;
    long n = samplesOf(length + release, musicRate);
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / musicRate;
        float env = envelope(t, length, 0.004, 0.25, 0.35f, release);
        // A plucked sound: the filter starts at 3100 Hz and closes toward 500 Hz, passing about
        // 1456 Hz after 0.12 s.
        if (i % controlEvery == 0) cutoff = static_cast<float>(500 + 2600 * std::exp(-t / 0.12));
        // The saw runs 0.3 percent sharp of the pulse, so the two drift slowly against each other
        // and thicken the tone.
        tone.run(0.6f * smoothPulse(f * t, 0.5, f / musicRate) + 0.4f * smoothSaw(f * t * 1.003, f * 1.003 / musicRate), cutoff, 1.1f, musicRate);
        bus.add(at + i, velocity * env * tone.low, pan);
    }
}

// A soft held chord tone: slow swell, two detuned voices, a dark filter.
void padTone(Bus& bus, long at, double length, int note, float velocity, float pan) {
    double f = noteFrequency(note), release = 0.4;
    Svf tone;
    long n = samplesOf(length + release, musicRate);
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / musicRate;
        float env = envelope(t, length, 0.35, 0.3, 0.8f, release);
        // The voices lie on either side of the true pitch: at 440 Hz they are about 3 Hz apart,
        // which is heard as a slow shimmer.
        float voices = 0.5f * smoothSaw(f * t * 0.997, f * 0.997 / musicRate) + 0.5f * smoothSaw(f * t * 1.004, f * 1.004 / musicRate);
        tone.run(voices, 900.0f, 0.7f, musicRate);
        bus.add(at + i, velocity * env * tone.low, pan);
    }
}

void kick(Bus& bus, long at, float velocity) {
    double phase = 0;
    long n = samplesOf(0.32, musicRate);
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / musicRate;
        // The pitch falls from 164 Hz toward 44 Hz and is at about 88 Hz after 0.03 s. As it
        // changes at every sample, the phase has to be summed here too.
        phase += (44 + 120 * std::exp(-t / 0.03)) / musicRate;
        // The one-millisecond ramp keeps the start from clicking.
        float env = static_cast<float>(std::exp(-t / 0.11) * std::min(1.0, t / 0.001));
        bus.add(at + i, velocity * env * sineWave(phase), 0.0f);
    }
}

void snare(Bus& bus, long at, float velocity, Noise& noise) {
    Svf body;
    long n = samplesOf(0.2, musicRate);
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / musicRate;
        body.run(noise.next(), 2000.0f, 0.9f, musicRate);
        float env = static_cast<float>(std::exp(-t / 0.055));
        // A short 185 Hz thump under the noise gives the drum its body; it dies sooner than the
        // rattle.
        float tone = 0.5f * sineWave(185 * t) * static_cast<float>(std::exp(-t / 0.03));
        bus.add(at + i, velocity * (env * 0.8f * body.band + tone), -0.15f);
    }
}

void hat(Bus& bus, long at, float velocity, Noise& noise) {
    Svf air;
    long n = samplesOf(0.05, musicRate);
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / musicRate;
        air.run(noise.next(), 8000.0f, 0.8f, musicRate);
        // The high-pass output keeps only the hiss, and the decay has it down to under 2 percent
        // by the end of the 0.05 s.
        bus.add(at + i, velocity * static_cast<float>(std::exp(-t / 0.012)) * air.high, 0.3f);
    }
}

// Splits at runs of white space; an empty string gives no tokens, so such a melody bar is silent.
std::vector<std::string> splitTokens(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// Runs of a step pattern: each symbol other than '-' and '.' starts a note
// that lasts over the '-' after it.
template <typename Play>
void eachHit(const std::string& pattern, Play play) {
    // Calls play with the symbol, its step and its length: "x--.x" gives x at 0 for 3 steps and x
    // at 4 for 1. A space also takes up a step, since the string index is the position.
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '-' || c == '.' || c == ' ') continue;
        size_t j = i + 1;
        while (j < pattern.size() && pattern[j] == '-') ++j;
        play(c, static_cast<int>(i), static_cast<int>(j - i));
    }
}

// The echo on melody and chords runs over the loop twice and keeps the
// second round, so its tail at the end of the loop is the one that rings
// into the start.
void echo(Bus& bus, long delay, float feedback) {
    std::vector<float> lineLeft(static_cast<size_t>(delay), 0.0f), lineRight(static_cast<size_t>(delay), 0.0f);
    // The echo is collected apart from the bus, because the second round must read the same dry
    // signal as the first.
    Bus wet(bus.frames);
    for (long i = 0; i < 2 * bus.frames; ++i) {
        size_t k = static_cast<size_t>(i % bus.frames), d = static_cast<size_t>(i % delay);
        // Each slot is read before it is overwritten, so what comes out went in exactly delay
        // samples ago.
        float outLeft = lineLeft[d], outRight = lineRight[d];
        // Ping-pong: each repeat crosses to the other side.
        lineLeft[d] = bus.left[k] * 0.5f + outRight * feedback;
        // The right side feeds in more weakly than the left, so the first repeat of a centred
        // sound leans left and the next one right. Feedback must stay below 1 for the repeats to
        // die away.
        lineRight[d] = bus.right[k] * 0.2f + outLeft * feedback;
        if (i >= bus.frames) {
            wet.left[k] = outLeft;
            wet.right[k] = outRight;
        }
    }
    for (long i = 0; i < bus.frames; ++i) {
        bus.left[static_cast<size_t>(i)] += 0.45f * wet.left[static_cast<size_t>(i)];
        bus.right[static_cast<size_t>(i)] += 0.45f * wet.right[static_cast<size_t>(i)];
    }
}

}  // namespace

// Counts a section once for each time the form plays it, with one bar per chord. playScore sizes
// its buses with this and advances its bar in the same way, so the two must agree.
int barCount(const Score& score) {
    int bars = 0;
    for (int part : score.form) bars += static_cast<int>(score.sections[static_cast<size_t>(part)].chords.size());
    return bars;
}

std::vector<float> playScore(const Score& score, int rate) {
    // The bar is a whole number of samples (checked by the caller), so the
    // loop is exactly the bars long.
    const long barFrames = static_cast<long>(rate) * 240 / score.beatsPerMinute;
    // A step may be a fraction of a sample: at 120 beats per minute and 16 steps, a bar of 44100
    // samples has steps of 2756.25.
    const double step = barFrames / static_cast<double>(score.stepsPerBar), stepSeconds = step / rate;
    // Melody and chords share a bus because the echo is applied to it; bass and drums stay dry on
    // the other.
    Bus melodyBus(barFrames * barCount(score)), rhythmBus(barFrames * barCount(score));
    Noise noise;
    int bar = 0;  // bars played so far
    // Rounds from the start of the bar instead of adding up rounded steps, so errors never build
    // up. With steps of 2756.25, step 3 falls at 8269.
    auto stepAt = [&](double s) { return bar * barFrames + std::lround(s * step); };

    for (int part : score.form) {
        const Section& section = score.sections[static_cast<size_t>(part)];
        const Lead lead = section.lead.value_or(score.lead);
        for (size_t inSection = 0; inSection < section.chords.size(); ++inSection, ++bar) {
            Chord chord = parseChord(section.chords[inSection]);
            // The 24 keeps the sum from going negative for transpositions down to two octaves:
            // root 2 moved by -5 gives 21, which folds to 9.
            chord.root = (chord.root + section.transpose + 24) % 12;
            // A section may have fewer melody bars than chords; the remaining bars play without a
            // tune.
            if (inSection < section.melody.size()) {
                double at = 0;
                for (const std::string& token : splitTokens(section.melody[inSection])) {
                    size_t colon = token.find(':');
                    // The number after the colon is the length in steps: "C5:4" lasts four, a bare
                    // "C5" one.
                    int steps = colon == std::string::npos ? 1 : std::atoi(token.c_str() + colon + 1);
                    int note = parsePitch(token.substr(0, colon));
                    // Notes sound for 92 percent of their steps, which leaves a small gap before
                    // the next. Transposing moves the actual note here, with no folding into an
                    // octave.
                    if (note >= 0) leadNote(melodyBus, stepAt(at), steps * stepSeconds * 0.92, note + section.transpose, lead, noise);
                    // Rests advance the position as well, or the notes after them would come too
                    // early.
                    at += steps;
                }
            }
            auto cycled = [inSection](const std::vector<std::string>& patterns) -> const std::string* {
                // A short list of patterns repeats through the section, counted from its first
                // bar; an empty list gives null and the part stays silent.
                return patterns.empty() ? nullptr : &patterns[inSection % patterns.size()];
            };
            // Bass from the chord root.
            int bassRoot = (score.bassOctave + 1) * 12 + chord.root;
            if (const std::string* pattern = cycled(section.bass))
                eachHit(*pattern, [&](char c, int at, int steps) {
                    // '3' takes the chord's second tone, so it follows minor, major and sus4 as 3,
                    // 4 and 5 semitones. '5' and '8' are a fixed fifth and octave, and other
                    // symbols play the root.
                    int offset = c == '3' ? chord.intervals[1] : c == '5' ? 7 : c == '8' ? 12 : 0;
                    bassNote(rhythmBus, stepAt(at), steps * stepSeconds * 0.9, bassRoot + offset, 0.55f);
                });
            // Chords, kept within an octave above the comping octave's C.
            int chordRoot = (score.chordOctave + 1) * 12 + chord.root;
            // Roots above G drop an octave so that chords stay close together: with chordOctave 4,
            // G stays at 67 but A moves from 69 to 57.
            if (chord.root > 7) chordRoot -= 12;
            if (const std::string* pattern = cycled(section.comping))
                eachHit(*pattern, [&](char c, int at, int steps) {
                    double length = steps * stepSeconds * 0.85;
                    if (c == 'x' || c == 'p') {
                        for (size_t k = 0; k < chord.intervals.size(); ++k) {
                            // Spreads the chord tones from left to right: -0.4, -0.15, 0.1 and,
                            // for a fourth tone, 0.35.
                            float pan = -0.4f + 0.25f * static_cast<float>(k);
                            if (c == 'x') chordTone(melodyBus, stepAt(at), length, chordRoot + chord.intervals[k], 0.16f, pan);
                            else padTone(melodyBus, stepAt(at), steps * stepSeconds, chordRoot + chord.intervals[k], 0.12f, pan);
                        }
                    } else if (c >= '1' && c <= '4') {
                        size_t k = static_cast<size_t>(c - '1');
                        // Digits pick single tones for broken chords. '4' on a triad has no fourth
                        // tone to play, so it takes the root an octave up.
                        int note = k < chord.intervals.size() ? chordRoot + chord.intervals[k] : chordRoot + 12;
                        chordTone(melodyBus, stepAt(at), length, note, 0.22f, -0.35f);
                    }
                });
            // Drums use only the start of a hit and ignore its length; 'o' is a soft stroke at
            // half strength, and other symbols play at full.
            auto drum = [&](const std::vector<std::string>& patterns, auto hit) {
                if (const std::string* pattern = cycled(patterns))
                    eachHit(*pattern, [&](char c, int at, int) { hit(stepAt(at), c == 'o' ? 0.5f : 1.0f); });
            };
            drum(section.kick, [&](long at, float v) { kick(rhythmBus, at, 0.75f * v); });
            drum(section.snare, [&](long at, float v) { snare(rhythmBus, at, 0.42f * v, noise); });
            drum(section.hat, [&](long at, float v) { hat(rhythmBus, at, 0.22f * v, noise); });
        }
    }

    // Three sixteenths, or two triplet steps: an echo on the beat's off-part.
    echo(melodyBus, std::lround(step * (score.stepsPerBar == 12 ? 2 : 3)), score.echo);

    // Left and right samples alternate in the output, hence twice the frame count.
    std::vector<float> out(static_cast<size_t>(2 * melodyBus.frames));
    for (long i = 0; i < melodyBus.frames; ++i) {
        size_t k = static_cast<size_t>(i);
        out[2 * k] = melodyBus.left[k] + rhythmBus.left[k];
        out[2 * k + 1] = melodyBus.right[k] + rhythmBus.right[k];
    }
    // Every tune at the same loudness under the effects; a soft knee keeps
    // the rare peak off full scale.
    float gain = std::pow(10.0f, (musicLoudnessDb - loudestWindowDbStereo(out, rate)) / 20.0f);
    // Quiet samples pass almost unchanged, 0.1 becoming about 0.0995, while loud ones bend over:
    // 0.8 becomes about 0.61, and nothing can exceed 0.8.
    for (float& v : out) v = std::tanh(v * gain * 1.25f) / 1.25f;
    return out;
}

bool writeMusic(const std::string& gameDir) {
    std::vector<Score> scores = gameScores();
    std::string list = std::to_string(scores.size()) + "\n";
    bool ok = true;
    std::vector<std::future<bool>> encoders;
    const std::string listPath = gameDir + "/Data/music/musiclist.ini";
    makeParentFolders(listPath);  // before the encoders, which all write there
    for (const Score& score : scores) {
        std::string name = "Data/music/" + score.name + ".ogg";
        // The loop is only exact if the bar divides evenly: 120 beats per minute passes, while 110
        // would need 48109.09 samples and is refused.
        if ((static_cast<long>(musicRate) * 240) % score.beatsPerMinute != 0 || score.stepsPerBar <= 0) {
            std::fprintf(stderr, "assetgen: %s: a bar at %d beats per minute is not a whole number of samples\n",
                         score.name.c_str(), score.beatsPerMinute);
            ok = false;
        } else if (name.size() > 27) {  // the game reads at most 27 characters of a track name
            std::fprintf(stderr, "assetgen: the track name %s is too long for the music list\n", name.c_str());
            ok = false;
        } else {
            // Each track is played and encoded on its own thread; they share nothing.
            encoders.push_back(std::async(std::launch::async, [&score, name, &gameDir] {
                return writeOggVorbis(gameDir + "/" + name, playScore(score, musicRate), musicRate, score.name);
            }));
            list += name + "\n";
        }
    }
    // get() stands first so that every encoder is waited for and its result collected; with ok in
    // front, one failure would skip the calls after it.
    for (auto& encoder : encoders) ok = encoder.get() && ok;
    // Binary mode keeps the line ends as a bare newline on Windows too. The list is written even
    // after a failed track, and the return value reports the failure.
    std::ofstream out(listPath, std::ios::binary | std::ios::trunc);
    out << list;
    return ok && static_cast<bool>(out);
}
