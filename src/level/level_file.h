// level_file.h -- "Data/Maps/map<N>.lev": the level's time, counts, start,
// exit, arrow and skill stock, for the Trainee or the Expert.
#pragma once

#include <cstdint>

// What the level reset takes from the file besides the game-state fields.
struct LevelStart {
    int32_t wibboCount;
    int32_t x, y, direction;
};

// Reads the file of game.mapNumber for game.skillLevel into the game state
// and into start. False only when the file cannot be opened; a short or
// damaged file gives what could be read (see the reading rules).
bool readLevelFile(LevelStart* start);

// The file name of a map's level file or picture.
void levelFileName(int mapNumber, char* buffer, int capacity);
void mapPictureName(int mapNumber, char* buffer, int capacity);
