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
// The names in a folder, sorted: shows a second folder that differs only in
// letter case where the file system keeps two, and cannot hide one where it
// keeps one.
std::vector<std::string> entryNames(const std::string& folder);

// The 18-byte header of an uncompressed true-colour TGA.
std::string tgaHeader(int width, int height, int bits);
// A 32-bit TGA of the given size whose pixel at (x, y) from the top gets
// alpha from the function; rows stored bottom-up, as the game reads them.
std::string makeTga(int width, int height, int bits, unsigned char (*alphaAt)(int x, int y));

// Puts the play-state records (resetToProgramStart) and the fake backend
// back to the program's start, on the real clock.
void resetGameAndFake();

// The lines of the event log ("data/log.txt" whatever its folder's letter
// case), split at CR LF.
std::vector<std::string> logLines();

// What this machine's file system and command shell do, found once by trying
// them, so that a test that only makes sense on one system can say why it
// is skipped on the other (Linux and Windows differ in each of these).
struct SystemFacts {
    bool caseSensitiveNames;             // "a.txt" and "A.TXT" are two files
    bool readOnlyFileRefusesWrites;      // not for root on Linux
    bool readOnlyFolderRefusesNewFiles;  // not on Windows, not for root
    bool folderOpensAsFile;              // a folder opens for reading as an empty file
    bool symbolicLinks;                  // the file system makes symbolic links
    bool posixShell;                     // std::system runs sh (else cmd)
    bool textLinesEndInCrLf;             // a text-mode write turns "\n" into CR LF
    bool endlessDevice;                  // /dev/zero, readable without end, can be linked to
};
const SystemFacts& systemFacts();

// Makes `path` read-only or writable again for its owner.
void setReadOnly(const std::string& path, bool readOnly);

// std::system's result as the program's exit status (-1 when it was killed).
int commandExitStatus(int raw);
// One argument of a std::system command line, quoted for this system's shell.
std::string commandQuoted(const std::string& argument);
// A whole command line for std::system (cmd takes the outer quotes off).
std::string commandLine(const std::string& command);
// Whether this system's shell can carry `argument` at all (cmd ends a command
// at a line break and has no quoting for a double quote).
bool commandCarries(const std::string& argument);
