// test_support.h -- what most tests share: a fresh game state, a reset fake
// backend, and a temporary game folder as working directory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/game_state.h"
#include "platform/fake/fake_platform.h"

// Creates an empty folder under the system's temp folder, makes it the
// working directory for the test's life, and removes it afterwards.
class TempGameFolder {
public:
    TempGameFolder();
    ~TempGameFolder();
    TempGameFolder(const TempGameFolder&) = delete;
    TempGameFolder& operator=(const TempGameFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};

// Writes bytes or text to a file below the working directory, making folders.
void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);

// The 18-byte header of an uncompressed true-colour TGA.
std::string tgaHeader(int width, int height, int bits);
// A 32-bit TGA of the given size whose pixel at (x, y) from the top gets
// alpha from the function; rows stored bottom-up, as the game reads them.
std::string makeTga(int width, int height, int bits, unsigned char (*alphaAt)(int x, int y));

// Puts every value the game keeps (resetToProgramStart) and the fake backend
// back to the program's start, on the real clock.
void resetGameAndFake();

// The lines of the event log ("data/log.txt" whatever its folder's letter
// case), split at CR LF.
std::vector<std::string> logLines();
