// main.cpp -- wibbos-run: plays one level without a window on a virtual
// clock, with scripted mouse and key input. The game's own level set-up, mask
// loader and main-loop passes play it on the fake backend, whose message
// queue and keys the replay feeds; the window counts as minimised, so no pass
// draws. This file keeps only the options, the replay and the report.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "level/game_state.h"
#include "level/level_file.h"
#include "level/text_tokens.h"
#include "platform/common/case_blind_files.h"
#include "platform/fake/fake_platform.h"
#include "platform/platform.h"
#include "replay_script.h"
#include "run_report.h"
#include "runner_options.h"
#include "services/game_clock.h"
#include "shell/level_play.h"
#include "shell/level_setup.h"
#include "shell/main_loop.h"
#include "ui/in_game_commands.h"

namespace {
constexpr int exitBadInput = 2;

int refuse(const std::string& reason) {
    std::fprintf(stderr, "wibbos-run: %s\n", reason.c_str());
    return exitBadInput;
}

std::string currentFolder() {
    std::error_code failed;
    std::filesystem::path here = std::filesystem::current_path(failed);
    return failed ? std::string(".") : here.string();
}

// Output paths are taken from where the runner was started, before it moves
// into the data folder.
std::string fromStartFolder(const std::string& path, const std::string& startFolder) {
    if (path.empty()) return path;
    // An absolute path replaces the start folder (on Windows a path from the
    // root keeps the start folder's drive).
    return (std::filesystem::path(startFolder) / path).string();
}

// A click becomes the window message the player's click would be, taken off
// the queue by a message pass at once; a key changes what the next keyboard
// poll reads, with no pass of its own doing anything.
void feed(const ReplayEvent& event) {
    PlatMessage message{};
    switch (event.kind) {
    case ReplayKind::leftClick:
        message.kind = PlatMessageKind::leftButton;
        message.x = event.x;
        message.y = event.y;
        break;
    case ReplayKind::rightClick:
        message.kind = PlatMessageKind::rightButton;
        break;
    case ReplayKind::escapeKey:
        fake.keys[keyEscape] = event.down ? 0x80 : 0;
        return;
    }
    fake.messages.push_back(message);
    mainLoopPass();
}

// Why the map picture made no mask: not there at all, or not a picture the
// mask can be built from.
std::string mapPictureRefusal() {
    char pictureName[64];
    mapPictureName(game.mapNumber, pictureName, sizeof pictureName);
    std::string resolved;
    FILE* probe = platOpenFile(pictureName, "rb");
    if (probe) std::fclose(probe);
    if (!probe || !resolveCaseBlind(pictureName, false, &resolved))
        return std::string("cannot open the map picture ") + pictureName + " in " + quotable(currentFolder());
    return std::string("cannot read the map picture ") + pictureName + ": not a 640 x 480 32-bit uncompressed TGA";
}

int run(int argc, char** argv) {
    RunnerOptions options;
    std::string error;
    if (!parseRunnerOptions(argc, argv, &options, &error)) {
        return refuse(error + " (usage: wibbos-run --map N [--skill 1|2] [--data DIR] [--frame-ms F] [--seed S]"
                              " [--replay FILE] [--max-ms T] [--state FILE] [--mask FILE] | --version)");
    }
    if (options.showVersion) {
        std::printf("wibbos-run %s\n", WIBBOS_VERSION);
        return 0;
    }
    std::vector<ReplayEvent> events;
    if (!options.replayPath.empty() && !readReplayScript(options.replayPath, &events, &error)) return refuse(error);

    std::string startFolder = currentFolder();
    std::string statePath = fromStartFolder(options.statePath, startFolder);
    std::string maskPath = fromStartFolder(options.maskPath, startFolder);
    if (!options.dataFolder.empty()) {
        std::error_code failed;
        std::filesystem::current_path(options.dataFolder, failed);
        if (failed) return refuse("cannot enter the data folder " + quotable(options.dataFolder) + ": " + failed.message());
    }

    // Every service call goes to the fake backend; nothing needs recording.
    // The game folder's log stays as the last real game left it.
    fakeReset();
    fake.recordCalls = false;
    std::srand(options.seed);
    game.mapNumber = options.mapNumber;
    game.skillLevel = options.skillLevel;

    char levelName[64];
    levelFileName(game.mapNumber, levelName, sizeof levelName);
    bool cut = false;
    HeadlessStart started = beginHeadlessLevel(&cut);
    if (started == HeadlessStart::noLevelFile) {
        return refuse(std::string("cannot open the level file ") + levelName + " in " + quotable(currentFolder()));
    }
    if (cut) return refuse(std::string("the level file ") + levelName + " " + sizeBoundReason(textFileBound));
    if (started == HeadlessStart::noMapPicture) return refuse(mapPictureRefusal());

    size_t nextEvent = 0;
    double lastPass = 0;
    for (uint64_t pass = 0;; ++pass) {
        double now = static_cast<double>(pass) * options.frameMs;
        if (levelState.levelDone || (options.hasMaxMs && !(now <= options.maxMs))) break;
        useVirtualClock(now);
        while (nextEvent < events.size() && events[nextEvent].ms <= now) feed(events[nextEvent++]);
        // The drawing's one write, as it would happen if the window were shown.
        expireMarkers();
        mainLoopPass();
        lastPass = now;
    }

    std::printf("%s\n", resultLine(lastPass).c_str());
    std::fflush(stdout);
    int status = 0;
    if (!statePath.empty() && !writeStateJson(statePath, lastPass)) {
        status = refuse("cannot write the state file " + quotable(options.statePath));
    }
    if (!maskPath.empty() && !writeMaskPgm(maskPath)) {
        status = refuse("cannot write the mask file " + quotable(options.maskPath));
    }
    freeWibbos();
    return status;
}
}  // namespace

int main(int argc, char** argv) { return run(argc, argv); }
