// synth.h -- the sound toolkit of the effects and the music: oscillators,
// noise, filters, loudness and the PCM WAV writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Samples = std::vector<float>;  // mono, -1..1

constexpr double twoPi = 6.283185307179586;

// Oscillators over a phase counted in cycles (any real number).
float sineWave(double phase);
float triangleWave(double phase);
float sawWave(double phase);
float pulseWave(double phase, double duty);
// The same two with their steps smoothed (polyBLEP), for a phase that moves
// by step cycles per sample: no aliasing whistle on high notes.
float smoothSaw(double phase, double step);
float smoothPulse(double phase, double duty, double step);

// A deterministic white noise source, -1..1.
struct Noise {
    uint32_t state = 0x2468ace1u;
    float next();
};

// State-variable filter; run() returns nothing, read low/band/high after it.
struct Svf {
    float low = 0, band = 0, high = 0;
    void run(float input, float cutoffHz, float resonance, int rate);

private:
    // The coefficient of the last cut-off: most voices hold one cut-off for
    // a whole note, and the sine behind it is the costly part.
    float cutoffSeen = -1, rateSeen = 0, coefficient = 0;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteFrequency(double note);
// Seconds to samples at a rate.
inline int samplesOf(double seconds, int rate) { return static_cast<int>(seconds * rate + 0.5); }

// Every effect sits at this loudness over its loudest 50 ms, and the music
// 6 dB under it, so that a click or a rescue is heard over any tune.
constexpr float effectLoudnessDb = -15.0f;
constexpr float musicLoudnessDb = effectLoudnessDb - 6.0f;

// Short fades at both ends so a sound starts and stops without a click.
void fadeEnds(Samples& s, int rate, float milliseconds = 3.0f);
// Scales so that the loudest 50 ms (weighted against the lows, which the ear
// hears less) sits at targetDb, but never lets a peak above peakDb.
void normaliseLoudness(Samples& s, int rate, float targetDb, float peakDb = -1.0f);
// Loudness of the loudest 50 ms in dB, with the same weighting.
float loudestWindowDb(const Samples& s, int rate);
// The same for interleaved stereo, the power of the two sides averaged: a
// tune measures as a mono effect would that plays on both speakers.
float loudestWindowDbStereo(const std::vector<float>& interleaved, int rate);

// 16-bit PCM mono WAV.
bool writeWav(const std::string& path, const Samples& s, int rate);
