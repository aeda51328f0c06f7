// fuzz_support.h -- what every fuzz target shares: a private game folder
// entered for one input and left after it, and writing an input as a file.
#pragma once

#include <cstddef>
#include <cstdint>

// Enters the target's private game folder (made on first use) and, on
// leaving scope, the folder the fuzzer was started in again: the fuzzer's
// own relative paths (corpus folders, crash files) must keep pointing where
// the person running it meant.
class InputFolder {
public:
    InputFolder();
    ~InputFolder();
    InputFolder(const InputFolder&) = delete;
    InputFolder& operator=(const InputFolder&) = delete;
};

// Writes bytes as the whole file at a path below the current folder.
void writeInput(const char* path, const uint8_t* data, size_t size);
