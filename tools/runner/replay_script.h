// replay_script.h -- the scripted input of a run: left and right clicks and
// the Escape key at virtual clock times, one event per line.
#pragma once

#include <string>
#include <vector>

enum class ReplayKind { leftClick, rightClick, escapeKey };

struct ReplayEvent {
    double ms;        // virtual clock time; never decreasing along the file
    ReplayKind kind;
    unsigned x, y;    // client pixel of a left click, 0..65535
    bool down;        // the key's new state
};

// Reads the whole file before the run starts. False with a one-line reason
// (naming the file, and the line when one is at fault) in error.
bool readReplayScript(const std::string& path, std::vector<ReplayEvent>* events, std::string* error);
