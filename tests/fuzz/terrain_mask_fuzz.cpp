// terrain_mask_fuzz.cpp -- the map picture read as the terrain mask.
#include "fuzz_support.h"
#include "level/game_state.h"
#include "level/terrain_mask.h"
#include "platform/fake/fake_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputFolder folder;
    fakeReset();
    fake.recordCalls = false;
    writeInput("Data/Maps/map1.TGA", data, size);
    loadTerrainMask("Data/Maps/map1.TGA");
    return 0;
}
