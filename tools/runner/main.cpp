// main.cpp -- wibbos-run: plays one level without a window on a virtual
// clock, with scripted mouse and key input. The headless driver plays it with
// the game's own level set-up and main-loop passes on the fake backend, whose
// message queue and keys the replay feeds. This file keeps only the options,
// the replay and the report.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "headless_level.h"
#include "platform/platform.h"
#include "replay_script.h"
#include "run_report.h"
#include "runner_options.h"
#include "services/game_clock.h"
#include "shell/level_play.h"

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
    switch (event.kind) {
    case ReplayKind::leftClick: leftClickAt(event.x, event.y); break;
    case ReplayKind::rightClick: rightClick(); break;
    case ReplayKind::escapeKey: holdKey(keyEscape, event.down); break;
    }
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

    // The game folder's log stays as the last real game left it.
    std::string refusal;
    if (!startHeadlessLevel(options.mapNumber, options.skillLevel, options.seed, &refusal)) return refuse(refusal);

    size_t nextEvent = 0;
    double lastPass = 0;
    for (uint64_t pass = 0;; ++pass) {
        double now = static_cast<double>(pass) * options.frameMs;
        if (headlessLevelDone() || (options.hasMaxMs && !(now <= options.maxMs))) break;
        // The events due by now are dispatched at now, before its frame pass.
        useVirtualClock(now);
        while (nextEvent < events.size() && events[nextEvent].ms <= now) feed(events[nextEvent++]);
        playFramePass(now);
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
