// A libFuzzer target over every file the game reads as text or picture: the
// level file (both skill levels), the map picture's mask, the settings file
// and map list (through the start dialog), and the music list. The first
// input byte picks the file; the rest is its content. Built with
// -DWIBBOS_FUZZ=ON and clang (see README); not part of ./test.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "level/game_state.h"
#include "level/level_file.h"
#include "level/terrain_mask.h"
#include "platform/fake/fake_platform.h"
#include "shell/music.h"
#include "ui/dialogs.h"

namespace {
void writeWhole(const char* path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path, "wb");
    if (!file) std::abort();
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

struct Folder {
    Folder() {
        char pattern[] = "/tmp/wibbos-fuzz-XXXXXX";
        if (!::mkdtemp(pattern) || ::chdir(pattern) != 0) std::abort();
        std::filesystem::create_directories("Data/Maps");
        std::filesystem::create_directories("Data/music");
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folder folder;
    if (size == 0) return 0;
    fakeReset();
    fake.recordCalls = false;
    const uint8_t* body = data + 1;
    size_t length = size - 1;
    switch (data[0] % 5) {
    case 0:
    case 1: {
        writeWhole("Data/Maps/map1.lev", body, length);
        game.mapNumber = 1;
        game.skillLevel = data[0] % 2 + 1;
        LevelStart start;
        readLevelFile(&start);
        break;
    }
    case 2:
        writeWhole("Data/Maps/map1.TGA", body, length);
        loadTerrainMask("Data/Maps/map1.TGA");
        break;
    case 3: {
        // The same bytes as settings and as map list; Start on entry 1.
        writeWhole("Data/wibbos.ini", body, length);
        writeWhole("Data/Maps/maplist.ini", body, length);
        fake.dialogScripts.push_back({fakeSelect(1013, 1), fakeClick(1000)});
        platRunDialog(startDialogTemplate, startDialogProc);
        break;
    }
    case 4:
        writeWhole("Data/music/musiclist.ini", body, length);
        game.musicEnabled = 1;
        if (startMusic() && game.musicEnabled) stopMusic();
        break;
    }
    return 0;
}
