// runner_options.h -- the command line of wibbos-run, read strictly: an
// unknown flag, a missing or malformed value is a bad argument.
#pragma once

#include <cstdint>
#include <string>

// The shortest virtual time between two frame passes that a run accepts.
constexpr double smallestFrameMs = 0.01;

struct RunnerOptions {
    int32_t mapNumber = 0;
    int32_t skillLevel = 1;      // 1 Trainee, 2 Expert
    std::string dataFolder;      // empty: the working directory
    double frameMs = 10;         // virtual time between two frame passes
    uint32_t seed = 1;
    std::string replayPath;      // empty: no input at all
    bool hasMaxMs = false;
    double maxMs = 0;
    std::string statePath;       // empty: no state file
    std::string maskPath;        // empty: no mask file
    bool showVersion = false;    // --version: print the version and run nothing
};

// Fills options from argv; on a bad argument returns false with a one-line
// reason in error.
bool parseRunnerOptions(int argc, const char* const* argv, RunnerOptions* options, std::string* error);

// A plain decimal number: digits, optionally a point and more digits. The
// value must be finite. Shared with the replay reader's times.
bool parsePlainDecimal(const std::string& text, double* value);
// Digits only, at most the given largest value.
bool parseUnsigned(const std::string& text, uint64_t largest, uint64_t* value);
// Text from the command line or a file, fit to quote in a one-line message:
// control characters become '?' and a long text is cut.
std::string quotable(const std::string& text);
// Why an input that runs on past bound bytes is refused: no real one is
// that large, and an endless one (a device) would never end the run.
std::string sizeBoundReason(long bound);
