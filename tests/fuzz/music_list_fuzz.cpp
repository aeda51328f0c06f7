// music_list_fuzz.cpp -- the music list, read when a level starts with music.
#include "fuzz_support.h"
#include "level/game_state.h"
#include "platform/fake/fake_platform.h"
#include "shell/music.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputFolder folder;
    fakeReset();
    fake.recordCalls = false;
    writeInput("Data/music/musiclist.ini", data, size);
    game.musicEnabled = 1;
    if (startMusic() && game.musicEnabled) stopMusic();
    return 0;
}
