// maps_canvas.h -- the shape of a level before it is painted: one material
// per playfield cell (0 = free), the noise the painters share, and the level
// records that the map list, the level files and the pictures are made from.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

constexpr int mapWidth = 640;
constexpr int mapHeight = 480;

// What a solid cell is made of; it decides only the paint, never the walking.
enum Material : uint8_t {
    matFree = 0,
    matRock,
    matEarth,
    matBrick,
    matMetal,
    matIce,
    matSand,
};

// What shows in the free cells behind the terrain.
enum Backdrop {
    backdropDay,
    backdropSunset,
    backdropNight,
    backdropCave,
    backdropDusk,
    backdropFactory,
};

struct MapCanvas {
    uint8_t cells[mapWidth * mapHeight] = {};  // row-major, y from the top

    uint8_t at(int x, int y) const {
        return (x < 0 || y < 0 || x >= mapWidth || y >= mapHeight) ? uint8_t{matFree} : cells[y * mapWidth + x];
    }
    void set(int x, int y, uint8_t m) {
        if (x >= 0 && y >= 0 && x < mapWidth && y < mapHeight) cells[y * mapWidth + x] = m;
    }
};

// Shapes, all corners inclusive. Walkable surfaces are laid with plain
// rectangles so their rows are exact; the ragged shapes are for faces and
// ceilings that no Wibbo walks on.
void fillRect(MapCanvas& c, uint8_t m, int x0, int y0, int x1, int y1);
void clearRect(MapCanvas& c, int x0, int y0, int x1, int y1);
void fillPolygon(MapCanvas& c, uint8_t m, const std::vector<std::pair<int, int>>& points);
// A column-wise band whose top edge wanders around yTop by up to amplitude
// rows, filled down to yBottom.
void fillRaggedTop(MapCanvas& c, uint8_t m, int x0, int x1, int yTop, int yBottom, int amplitude, int seed);
// The same, hanging from yTop down to a wandering lower edge around yBottom.
void fillRaggedBottom(MapCanvas& c, uint8_t m, int x0, int x1, int yTop, int yBottom, int amplitude, int seed);
// A noisy ellipse.
void fillBlob(MapCanvas& c, uint8_t m, int cx, int cy, int rx, int ry, int seed);

// Noise in 0..1, the same for the same arguments on every machine.
float hashNoise(int x, int y, int seed);
float valueNoise(float x, float y, int seed);
float fractalNoise(float x, float y, int seed, int octaves);

// One level: the numbers of its level file and the shape of its map.
struct LevelDesign {
    const char* name;  // map list entry: no blanks, at most 27 characters
    Backdrop backdrop;
    float timeTrainee, timeExpert;
    int count, quota;
    int startX, startY, startDirection;
    int exitLeft, exitTop, exitRight, exitBottom;
    int arrowX, arrowY;
    int stock[7][2];  // Builder .. Climber; Trainee, Expert
    void (*shape)(MapCanvas&);
    // Free cells inside this rectangle (left, top, right, bottom) that have
    // ground above them are halls in the rock and show an underground backdrop.
    int interior[4] = {0, 0, -1, -1};
};

// The shipped levels in map-list order (map1 first).
const std::vector<LevelDesign>& levelDesigns();
