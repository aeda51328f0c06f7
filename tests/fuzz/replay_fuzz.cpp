// replay_fuzz.cpp -- the runner's replay file.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "replay_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputFolder folder;
    writeInput("input.replay", data, size);
    std::vector<ReplayEvent> events;
    std::string error;
    bool read = readReplayScript("input.replay", &events, &error);
    // A refusal is one line; every event read keeps the file's order.
    if (!read && (error.empty() || error.find('\n') != std::string::npos)) __builtin_trap();
    for (size_t i = 1; read && i < events.size(); ++i)
        if (events[i].ms < events[i - 1].ms) __builtin_trap();
    return 0;
}
