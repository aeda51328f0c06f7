// synth.cpp -- oscillators, noise, filters, loudness and the WAV writer.
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "image.h"

// Makes, shapes and measures sound as float samples and writes it out as a WAV. The oscillators
// depend on their arguments alone, while Noise and Svf carry state from one call to the next, so
// their samples must be made in order. The loudness path runs from weighted through loudestOf to
// the mono and stereo measures, and normaliseLoudness turns the mono one into a single gain for
// the whole buffer.
float sineWave(double phase) { return static_cast<float>(std::sin(twoPi * phase)); }

// Starts at its trough, unlike the sine: phase 0 gives -1, 0.25 gives 0 and 0.5 gives 1.
float triangleWave(double phase) {
    double p = phase - std::floor(phase);
    return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
}

float sawWave(double phase) {
    double p = phase - std::floor(phase);
    return static_cast<float>(2 * p - 1);
}

float pulseWave(double phase, double duty) {
    double p = phase - std::floor(phase);
    return p < duty ? 1.0f : -1.0f;
}

namespace {

// The residual that rounds off a unit step at phase 0 over one sample each side.
double blep(double p, double dt) {
    // After the step the residual climbs from -1 to 0; before it, from 0 to 1. A dt of 0 takes
    // neither branch, so nothing is divided by it.
    if (p < dt) {
        p /= dt;
        return p + p - p * p - 1.0;
    }
    if (p > 1.0 - dt) {
        p = (p - 1.0) / dt;
        return p * p + p + p + 1.0;
    }
    return 0.0;
}

double wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

float smoothSaw(double phase, double step) {
    double p = wrap(phase);
    return static_cast<float>(2 * p - 1 - blep(p, step));
}

float smoothPulse(double phase, double duty, double step) {
    double p = wrap(phase);
    // The rising edge at phase 0 adds the residual and the falling edge subtracts it, with the
    // phase shifted so that duty lands on 0.
    double v = (p < duty ? 1.0 : -1.0) + blep(p, step) - blep(wrap(p - duty + 1.0), step);
    return static_cast<float>(v);
}

float Noise::next() {
    // A state of 0 would stay 0 and give -1 for good, so a seed must be nonzero.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

void Svf::run(float input, float cutoffHz, float resonance, int rate) {
    // Two passes per sample (the filter runs at twice the rate) keep it
    // stable up to high cut-offs.
    if (cutoffHz != cutoffSeen || static_cast<float>(rate) != rateSeen) {
        cutoffSeen = cutoffHz;
        rateSeen = static_cast<float>(rate);
        // Twice the rate, to match the two passes. The upper clamp keeps the coefficient under
        // about 1.3; 1000 Hz at 44100 gives about 0.071.
        coefficient = 2.0f * static_cast<float>(std::sin(3.14159265 * std::clamp(cutoffHz, 10.0f, rate * 0.45f) / (2.0 * rate)));
    }
    const float f = coefficient;
    float q = 1.0f / std::max(resonance, 0.5f);
    for (int i = 0; i < 2; ++i) {
        // The order matters: low moves by the old band, high is taken from the new low, and band
        // then moves by the new high.
        low += f * band;
        high = input - low - q * band;
        band += f * high;
    }
}

double noteFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void fadeEnds(Samples& s, int rate, float milliseconds) {
    // At most half the length, so the fades never overlap; an n of 0 skips the loop and its
    // division.
    int n = std::min(static_cast<int>(s.size() / 2), samplesOf(milliseconds / 1000.0, rate));
    for (int i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / n;
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

namespace {

// A first-order high-pass near 200 Hz: a crude stand-in for the ear's
// weaker hearing of the lows, enough to match a boom with a chime.
Samples weighted(const Samples& s, int rate) {
    Samples out(s.size());
    float rc = 1.0f / (static_cast<float>(twoPi) * 200.0f), dt = 1.0f / rate, a = rc / (rc + dt);
    float previousIn = 0, previousOut = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        previousOut = a * (previousOut + s[i] - previousIn);
        previousIn = s[i];
        out[i] = previousOut;
    }
    return out;
}

}  // namespace

namespace {

// The loudest 50 ms of the weighted channels, their power averaged.
float loudestOf(const std::vector<Samples>& channels, int rate) {
    std::vector<Samples> w;
    for (const Samples& c : channels) w.push_back(weighted(c, rate));
    // The first channel sets the length, so the others must be at least as long.
    size_t n = w.empty() ? 0 : w[0].size();
    size_t window = std::max<size_t>(1, static_cast<size_t>(samplesOf(0.05, rate)));
    auto power = [&w](size_t i) {
        double p = 0;
        for (const Samples& c : w) p += static_cast<double>(c[i]) * c[i];
        return p / static_cast<double>(w.size());
    };
    double sum = 0, best = 0;
    for (size_t i = 0; i < n; ++i) {
        sum += power(i);
        // A running sum: each step drops the sample that leaves the window, so the cost does not
        // grow with the window.
        if (i >= window) sum -= power(i - window);
        best = std::max(best, sum);
    }
    // A sound shorter than the window is averaged over its own length, not diluted with silence.
    double rms = std::sqrt(best / static_cast<double>(std::max<size_t>(1, std::min(window, n))));
    return rms > 0 ? static_cast<float>(20 * std::log10(rms)) : -200.0f;
}

}  // namespace

float loudestWindowDb(const Samples& s, int rate) { return loudestOf({s}, rate); }

float loudestWindowDbStereo(const std::vector<float>& interleaved, int rate) {
    std::vector<Samples> sides(2, Samples(interleaved.size() / 2));
    for (size_t i = 0; i + 1 < interleaved.size(); i += 2) {
        sides[0][i / 2] = interleaved[i];
        sides[1][i / 2] = interleaved[i + 1];
    }
    return loudestOf(sides, rate);
}

void normaliseLoudness(Samples& s, int rate, float targetDb, float peakDb) {
    float loud = loudestWindowDb(s, rate);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // Silence has no peak to divide by and stays as it is.
    if (peak <= 0) return;
    float gain = std::pow(10.0f, (targetDb - loud) / 20.0f);
    // The smaller gain wins. From -21 dB to -15 dB asks for about 2.0, but a peak of 0.5 under a
    // -1 dB ceiling allows 1.78, so the sound ends near -16 dB.
    gain = std::min(gain, std::pow(10.0f, peakDb / 20.0f) / peak);
    for (float& v : s) v *= gain;
}

bool writeWav(const std::string& path, const Samples& s, int rate) {
    makeParentFolders(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36.
    putLittle32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    putLittle32(out, 16);
    putLittle16(out, 1);  // PCM
    putLittle16(out, 1);  // mono
    putLittle32(out, static_cast<uint32_t>(rate));
    putLittle32(out, static_cast<uint32_t>(rate * 2));
    putLittle16(out, 2);
    putLittle16(out, 16);
    out.write("data", 4);
    putLittle32(out, dataBytes);
    for (float v : s) {
        long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        // Going through 16 bits keeps the sign from spreading into the upper half: -1 becomes
        // 0xFFFF.
        putLittle16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(q))));
    }
    return static_cast<bool>(out);
}
