// runner_flags_fuzz.cpp -- the runner's command line: the input split at NUL
// bytes into arguments after the program name.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "runner_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"wibbos-run"};
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word.push_back(static_cast<char>(data[i]));
        }
    }
    if (!word.empty()) words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    RunnerOptions options;
    std::string error;
    bool parsed = parseRunnerOptions(static_cast<int>(argv.size()), argv.data(), &options, &error);
    // Whatever is accepted can be run: a frame time at or above the floor.
    if (parsed && !(options.frameMs >= smallestFrameMs)) __builtin_trap();
    if (!parsed && (error.empty() || error.find('\n') != std::string::npos)) __builtin_trap();
    return 0;
}
