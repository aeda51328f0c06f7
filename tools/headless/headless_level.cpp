// headless_level.cpp -- one level played without a window on the fake
// backend. Writes the play-state records through the game's own set-up and
// passes, and the fake backend's message queue and keys.
#include "headless_level.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "level/game_state.h"
#include "level/level_file.h"
#include "level/text_tokens.h"
#include "platform/common/case_blind_files.h"
#include "platform/fake/fake_platform.h"
#include "platform/platform.h"
#include "runner_options.h"
#include "services/game_clock.h"
#include "shell/level_setup.h"
#include "shell/main_loop.h"

namespace {
std::string currentFolder() {
    std::error_code failed;
    std::filesystem::path here = std::filesystem::current_path(failed);
    return failed ? std::string(".") : here.string();
}

// Why the map picture made no mask: not there at all, or not a picture the
// mask can be built from.
std::string mapPictureRefusal(int map) {
    char pictureName[64];
    mapPictureName(map, pictureName, sizeof pictureName);
    std::string resolved;
    FILE* probe = platOpenFile(pictureName, "rb");
    if (probe) std::fclose(probe);
    if (!probe || !resolveCaseBlind(pictureName, false, &resolved))
        return std::string("cannot open the map picture ") + pictureName + " in " + quotable(currentFolder());
    return std::string("cannot read the map picture ") + pictureName + ": not a 640 x 480 32-bit uncompressed TGA";
}

void messagePass(PlatMessageKind kind, unsigned x, unsigned y) {
    PlatMessage message{};
    message.kind = kind;
    message.x = x;
    message.y = y;
    fake.messages.push_back(message);
    mainLoopPass();
}
}  // namespace

bool startHeadlessLevel(int map, int skill, unsigned seed, std::string* refusal) {
    // Every service call goes to the fake backend; nothing needs recording.
    fakeReset();
    fake.recordCalls = false;
    std::srand(seed);
    game.mapNumber = map;
    game.skillLevel = skill;

    char levelName[64];
    levelFileName(map, levelName, sizeof levelName);
    bool cut = false;
    HeadlessStart started = beginHeadlessLevel(&cut);
    if (started == HeadlessStart::noLevelFile) {
        *refusal = std::string("cannot open the level file ") + levelName + " in " + quotable(currentFolder());
        return false;
    }
    if (cut) {
        *refusal = std::string("the level file ") + levelName + " " + sizeBoundReason(textFileBound);
        return false;
    }
    if (started == HeadlessStart::noMapPicture) {
        *refusal = mapPictureRefusal(map);
        return false;
    }
    return true;
}

void playFramePass(double now) {
    useVirtualClock(now);
    mainLoopPass();
}

void leftClickAt(unsigned x, unsigned y) { messagePass(PlatMessageKind::leftButton, x, y); }

void rightClick() { messagePass(PlatMessageKind::rightButton, 0, 0); }

void holdKey(int key, bool down) { fake.keys[key] = down ? 0x80 : 0; }

bool headlessLevelDone() { return levelState.levelDone; }
