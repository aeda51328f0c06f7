// run_report.h -- what a run hands back: the result line, the final game
// state as JSON and the final terrain mask as a binary PGM.
#pragma once

#include <string>

// "won", "lost" or "running", from levelState.levelDone and game.won.
const char* runResultWord();
// The last line of standard output, without its line end.
std::string resultLine(double endMs);
// False when the file cannot be written.
bool writeStateJson(const std::string& path, double endMs);
bool writeMaskPgm(const std::string& path);
