// music.cpp -- one track drawn at random from the music list, looping through
// the level; owns the level's music stream and may clear musicEnabled.
#include "shell/music.h"

#include <cstdlib>
#include <cstring>

#include "level/game_state.h"
#include "level/text_tokens.h"
#include "platform/platform.h"

namespace {
PlatMusicStream* musicStream = nullptr;
constexpr int trackNameCapacity = 28;  // 27 characters and the terminator

// No track for this level: the library goes again and the switch stays off
// until the next start dialog.
void playWithoutMusic() {
    game.musicEnabled = 0;
    platMusicClose();
}
}  // namespace

// Called by the outer loop after the keyboard opened, when musicEnabled.
bool startMusic() {
    if (!platMusicInit(22050, 16, 0)) return false;
    // Binary: every system reads the same bytes (no line-end change, no stop at Ctrl-Z).
    FILE* list = platOpenFile(musicListName, "rb");
    if (!list) return false;
    TokenReader reader = tokenReader(list);

    // An unreadable count is no count at all: the level plays in silence.
    int32_t count = 0;
    if (!readInteger(reader, &count) || count <= 0) {
        playWithoutMusic();
        std::fclose(list);
        return true;
    }
    int drawn = std::rand() % count + 1;
    char name[trackNameCapacity] = "";
    bool named = false;
    for (int i = 0; i < drawn; ++i) {
        char next[trackNameCapacity];
        if (!readName(reader, next, sizeof next)) break;  // the last name present stands
        std::memcpy(name, next, sizeof name);
        named = true;
    }
    std::fclose(list);
    if (!named) {
        playWithoutMusic();
        return true;
    }

    musicStream = platMusicOpenLooping(name);
    if (musicStream) platMusicPlay(0, musicStream);
    else playWithoutMusic();
    return true;
}

// Called in the level's teardown while musicEnabled is still set.
void stopMusic() {
    platMusicCloseStream(musicStream);
    musicStream = nullptr;
    platMusicClose();
}
