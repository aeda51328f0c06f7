// level_file.h -- "Data/Maps/map<N>.lev": the level's time, counts, start,
// exit, arrow and skill stock, for the Trainee or the Expert.
#pragma once

#include <cstdint>

// What the level reset takes from the file besides the game-state fields.
struct LevelStart {
    int32_t wibboCount;
    int32_t x, y, direction;
};

// The most Wibbos a level can have: at most about 300 can ever come out in a
// level's time, and a count far above that would only tie up the machine.
// A larger count plays as this many (as the map list has its 9 999).
constexpr int32_t maxWibboCount = 100000;

// Reads the file of game.mapNumber for game.skillLevel into the game state
// and into start. False only when the file cannot be opened; a short or
// damaged file gives what could be read (see the reading rules), and so does
// one that runs on past the size bound of the text files, which sets cut.
bool readLevelFile(LevelStart* start, bool* cut = nullptr);

// The file name of a map's level file or picture.
void levelFileName(int mapNumber, char* buffer, int capacity);
void mapPictureName(int mapNumber, char* buffer, int capacity);
