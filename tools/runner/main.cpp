// main.cpp -- wibbos-run: plays one level without a window on a virtual
// clock, with scripted mouse and key input, through the game's own level
// reader, mask loader, reset, simulation, commands, duties and end test.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "level/game_state.h"
#include "level/level_file.h"
#include "level/terrain_mask.h"
#include "platform/common/case_blind_files.h"
#include "platform/fake/fake_platform.h"
#include "platform/platform.h"
#include "render/scene.h"
#include "replay_script.h"
#include "run_report.h"
#include "runner_options.h"
#include "services/game_clock.h"
#include "services/keyboard.h"
#include "shell/level_play.h"
#include "ui/in_game_commands.h"

namespace {
constexpr int exitBadInput = 2;
constexpr uint8_t keyDown = 0x80;

// The keys as the script holds them; the poll at the end of each frame pass
// copies them into keyboardState, as the device poll would.
uint8_t scriptedKeys[256] = {};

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
    if (path.empty() || path[0] == '/') return path;
    return startFolder + "/" + path;
}

// One message pass: the window's handling of a click, or a key changing.
void dispatch(const ReplayEvent& event) {
    switch (event.kind) {
    case ReplayKind::leftClick:
        clickX = static_cast<int>(event.x);
        clickY = static_cast<int>(event.y);
        handleLeftClick();
        break;
    case ReplayKind::rightClick:
        selectNextSkill();
        break;
    case ReplayKind::escapeKey:
        scriptedKeys[keyEscape] = event.down ? keyDown : 0;
        break;
    }
}

// The frame pass of the main loop at the virtual clock's time, with the
// drawing's marker clearing in place of the drawing itself.
void framePass() {
    for (int32_t i = 0; i < game.wibboTotal; ++i) {
        Wibbo& wibbo = game.wibbos[i];
        if (wibbo.active && wibbo.marked && markerTimedOut(wibbo)) wibbo.marked = 0;
    }
    if (keyboardState[keyEscape] & keyDown) levelDone = true;
    simulateFramePass();
    std::memcpy(keyboardState, scriptedKeys, sizeof keyboardState);
}

// Builds the mask from the map picture. The loader logs its line into the
// working directory's data/log.txt; it runs from an empty private folder so
// that a run leaves the game folder's event log alone.
bool buildTerrainMask(const std::string& picture, std::string* error) {
    std::string resolved;
    FILE* probe = platOpenFile(picture.c_str(), "rb");
    if (!probe || !resolveCaseBlind(picture.c_str(), false, &resolved)) {
        if (probe) std::fclose(probe);
        *error = "cannot open the map picture " + picture + " in " + quotable(currentFolder());
        return false;
    }
    std::fclose(probe);
    std::string dataFolder = currentFolder();
    std::string absolute = fromStartFolder(resolved, dataFolder);

    std::error_code failed;
    std::filesystem::path quiet = std::filesystem::temp_directory_path(failed);
    std::string pattern = (failed ? std::string("/tmp") : quiet.string()) + "/wibbos-run-XXXXXX";
    std::vector<char> folder(pattern.begin(), pattern.end());
    folder.push_back('\0');
    bool created = ::mkdtemp(folder.data()) != nullptr;
    bool moved = created && ::chdir(folder.data()) == 0;
    bool ok = loadTerrainMask(absolute.c_str());
    if (moved) std::filesystem::current_path(dataFolder, failed);
    if (created) std::filesystem::remove_all(folder.data(), failed);
    if (!ok) *error = "cannot read the map picture " + picture + ": not a 640 x 480 32-bit uncompressed TGA";
    return ok;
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
    if (!options.dataFolder.empty() && ::chdir(options.dataFolder.c_str()) != 0) {
        return refuse("cannot enter the data folder " + quotable(options.dataFolder) + ": " + std::strerror(errno));
    }

    // Every service call goes to the fake backend; nothing needs recording.
    fakeReset();
    fake.recordCalls = false;
    std::srand(options.seed);
    game.mapNumber = options.mapNumber;
    game.skillLevel = options.skillLevel;

    LevelStart start;
    char levelName[64], pictureName[64];
    levelFileName(game.mapNumber, levelName, sizeof levelName);
    mapPictureName(game.mapNumber, pictureName, sizeof pictureName);
    if (!readLevelFile(&start)) {
        return refuse(std::string("cannot open the level file ") + levelName + " in " + quotable(currentFolder()));
    }
    useVirtualClock(0);
    resetLevel(start);
    if (!buildTerrainMask(pictureName, &error)) return refuse(error);
    lastCountdownTick = 0;

    size_t nextEvent = 0;
    double lastPass = 0;
    for (uint64_t pass = 0;; ++pass) {
        double now = static_cast<double>(pass) * options.frameMs;
        if (levelDone || (options.hasMaxMs && !(now <= options.maxMs))) break;
        useVirtualClock(now);
        while (nextEvent < events.size() && events[nextEvent].ms <= now) dispatch(events[nextEvent++]);
        framePass();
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
