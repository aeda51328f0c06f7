// sounds.cpp -- Data/sounds/*.wav: the seven effects, synthesised at
// 22050 Hz and brought to one loudness so none drowns the others.
#include <cmath>

#include "content.h"
#include "synth.h"

namespace {

constexpr int rate = 22050;

Samples silence(double seconds) { return Samples(static_cast<size_t>(samplesOf(seconds, rate)), 0.0f); }

// A struck bell: a few inharmonic partials, the high ones dying first.
void bell(Samples& s, double at, double note, float gain, double decay) {
    static const double ratio[] = {1.0, 2.0, 2.76, 4.07, 5.43};
    static const float level[] = {1.0f, 0.5f, 0.35f, 0.18f, 0.1f};
    double f = noteFrequency(note);
    int start = samplesOf(at, rate);
    for (size_t i = start; i < s.size(); ++i) {
        double t = static_cast<double>(i - start) / rate;
        float v = 0;
        for (int k = 0; k < 5; ++k)
            v += level[k] * sineWave(f * ratio[k] * t) * static_cast<float>(std::exp(-t * (1 + k * 1.5) / decay));
        float attack = static_cast<float>(std::min(1.0, t / 0.003));
        s[i] += gain * attack * v;
    }
}

// A soft square note with a quick attack and an exponential fall.
void chipNote(Samples& s, double at, double length, double note, float gain, double duty = 0.25) {
    double f = noteFrequency(note);
    int start = samplesOf(at, rate), n = samplesOf(length, rate);
    Svf tone;
    for (int i = 0; i < n && start + i < static_cast<int>(s.size()); ++i) {
        double t = static_cast<double>(i) / rate;
        float env = static_cast<float>(std::min(1.0, t / 0.004) * std::exp(-t * 5.0));
        if (i > n - samplesOf(0.02, rate)) env *= static_cast<float>(n - i) / samplesOf(0.02, rate);
        tone.run(smoothPulse(f * t, duty, f / rate), 4200.0f, 0.7f, rate);
        s[start + i] += gain * env * tone.low;
    }
}

// Start of a level: a bright rising chime of three bells.
Samples start() {
    Samples s = silence(0.95);
    bell(s, 0.00, 76, 0.6f, 0.5);   // E5
    bell(s, 0.09, 79, 0.6f, 0.5);   // G5
    bell(s, 0.18, 84, 0.8f, 0.7);   // C6
    bell(s, 0.18, 88, 0.3f, 0.6);   // E6 on top
    return s;
}

// A left click: a dry tick, a breath of high noise over a tiny blip.
Samples click() {
    Samples s = silence(0.1);
    Noise noise;
    Svf air;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        air.run(noise.next(), 5200.0f, 1.2f, rate);
        float env = static_cast<float>(std::exp(-t / 0.006));
        s[i] = env * (0.5f * air.band + 0.8f * sineWave(2300 * t) * static_cast<float>(std::exp(-t / 0.012)));
    }
    return s;
}

// A creature walks off the screen: a sung, falling "oh-oh".
Samples ohOh() {
    Samples s = silence(0.62);
    struct Syllable {
        double at, length, from, to;
    };
    const Syllable syllables[] = {{0.0, 0.24, 67, 66.6}, {0.30, 0.30, 62, 60.8}};  // G4 then a sagging D4
    for (const Syllable& y : syllables) {
        int start = samplesOf(y.at, rate), n = samplesOf(y.length, rate);
        Svf first, second;
        double phase = 0;
        for (int i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / rate, k = t / y.length;
            double note = y.from + (y.to - y.from) * k * k;
            phase += noteFrequency(note) * (1 + 0.004 * std::sin(twoPi * 5.5 * t)) / rate;
            float voice = smoothSaw(phase, noteFrequency(note) / rate);
            // Two formants of an "o".
            first.run(voice, 520.0f, 5.0f, rate);
            second.run(voice, 880.0f, 6.0f, rate);
            float env = static_cast<float>(std::min(1.0, t / 0.03) * std::min(1.0, (y.length - t) / 0.08));
            s[start + i] += env * (first.band + 0.5f * second.band);
        }
    }
    return s;
}

// A creature is rescued: a quick happy arpeggio up to a ringing octave.
Samples win() {
    Samples s = silence(0.62);
    const double notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int k = 0; k < 4; ++k) chipNote(s, k * 0.065, k == 3 ? 0.42 : 0.12, notes[k], 0.5f, 0.25);
    chipNote(s, 3 * 0.065, 0.42, 91, 0.16f, 0.5);  // G6 sparkle
    return s;
}

// A creature falls too far: a wet squelch, a low bloop under a closing noise.
Samples splash() {
    Samples s = silence(0.38);
    Noise noise;
    Svf mud;
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        float cutoff = static_cast<float>(2600 * std::exp(-t * 9) + 180);
        mud.run(noise.next(), cutoff, 3.5f, rate);
        phase += (90 + 260 * std::exp(-t * 14)) / rate;
        float env = static_cast<float>(std::min(1.0, t / 0.004) * std::exp(-t * 9));
        float wobble = 1.0f + 0.35f * sineWave(31 * t);
        s[i] = env * (0.8f * mud.band * wobble + 0.7f * sineWave(phase));
    }
    return s;
}

// A builder is running out of bricks: two short warning blips.
Samples builderEnd() {
    Samples s = silence(0.26);
    for (int k = 0; k < 2; ++k) {
        int start = samplesOf(k * 0.12, rate), n = samplesOf(0.07, rate);
        for (int i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / rate;
            float env = static_cast<float>(std::min(1.0, t / 0.003) * std::min(1.0, (0.07 - t) / 0.01));
            s[start + i] += env * (0.3f * smoothPulse(1046.5 * t, 0.5, 1046.5 / rate) + 0.5f * sineWave(2093 * t));
        }
    }
    return s;
}

// A creature explodes: a thump and a rumble of noise closing down.
Samples bomb() {
    Samples s = silence(0.95);
    Noise noise;
    Svf rumble;
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        float cutoff = static_cast<float>(1800 * std::exp(-t * 6) + 90);
        rumble.run(noise.next(), cutoff, 0.8f, rate);
        phase += (42 + 110 * std::exp(-t * 18)) / rate;
        float env = static_cast<float>(std::min(1.0, t / 0.002) * std::exp(-t * 4.2));
        float crack = static_cast<float>(std::exp(-t / 0.012));
        s[i] = env * (1.2f * rumble.low + 0.9f * sineWave(phase)) + 0.4f * crack * noise.next();
    }
    return s;
}

}  // namespace

bool writeSoundEffects(const std::string& gameDir) {
    struct Effect {
        const char* file;
        Samples (*make)();
    };
    const Effect effects[] = {{"start.wav", start},   {"click.wav", click},         {"oh-oh.wav", ohOh},
                              {"win.wav", win},       {"splash.wav", splash},       {"builder-end.wav", builderEnd},
                              {"bomb.wav", bomb}};
    bool ok = true;
    for (const Effect& e : effects) {
        Samples s = e.make();
        fadeEnds(s, rate);
        normaliseLoudness(s, rate, effectLoudnessDb);
        ok = writeWav(gameDir + "/Data/sounds/" + e.file, s, rate) && ok;
    }
    return ok;
}
