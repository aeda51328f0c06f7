// terrain_mask.h -- the playfield's solidity map: building it from the map
// picture, and the cell access every writer and reader goes through.
#pragma once

#include "level/game_state.h"

// Rebuilds game.terrainMask from a 640 x 480, 32-bit uncompressed TGA; the
// alpha byte decides. On any failure the mask is left exactly as it was.
// Called by the creation of a level's first window and by the headless
// level start.
bool loadTerrainMask(const char* path);

// Cells outside the playfield read as free and are never written, so a dig,
// crater or post near the edge cannot reach into a neighbouring column.
inline bool cellInside(int x, int y) { return x >= 0 && x < fieldWidth && y >= 0 && y < fieldHeight; }
inline bool cellSolid(int x, int y) { return cellInside(x, y) && game.terrainMask[cellIndex(x, y)] != 0; }
inline bool cellFree(int x, int y) { return !cellSolid(x, y); }
inline void setCell(int x, int y, uint8_t value) {
    if (cellInside(x, y)) game.terrainMask[cellIndex(x, y)] = value;
}
