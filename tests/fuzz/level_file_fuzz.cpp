// level_file_fuzz.cpp -- the level file, read for the Trainee or the Expert
// (by the input's length, so every seed file serves both).
#include "fuzz_support.h"
#include "level/game_state.h"
#include "level/level_file.h"
#include "platform/fake/fake_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputFolder folder;
    fakeReset();
    fake.recordCalls = false;
    writeInput("Data/Maps/map1.lev", data, size);
    game.mapNumber = 1;
    game.skillLevel = size % 2 + 1;
    LevelStart start;
    bool cut = false;
    readLevelFile(&start, &cut);
    if (start.wibboCount > maxWibboCount) __builtin_trap();
    return 0;
}
