// terrain_mask.cpp -- builds the terrain mask from the map picture's alpha.
// The whole pixel block is read before the first cell is written, so a bad
// file leaves the mask as it was.
#include "level/terrain_mask.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "platform/platform.h"
#include "services/event_log.h"

namespace {
const unsigned char tgaFixedHeader[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr size_t maskPixelBytes = static_cast<size_t>(fieldWidth) * fieldHeight * 4;

bool headerFitsMask(FILE* file) {
    unsigned char header[12];
    if (std::fread(header, 1, sizeof header, file) != sizeof header) return false;
    if (std::memcmp(header, tgaFixedHeader, sizeof header) != 0) return false;
    unsigned char size[6];
    if (std::fread(size, 1, sizeof size, file) != sizeof size) return false;
    int width = size[0] + 256 * size[1];
    int height = size[2] + 256 * size[3];
    return width == fieldWidth && height == fieldHeight && size[4] == 32;
}

void fillMask(const unsigned char* pixels) {
    // Rows are stored bottom-up: the first row of the file is y = 479.
    const unsigned char* pixel = pixels;
    for (int row = fieldHeight - 1; row >= 0; --row)
        for (int column = 0; column < fieldWidth; ++column, pixel += 4)
            game.terrainMask[cellIndex(column, row)] = pixel[3] != 0 ? 1 : 0;
}
}  // namespace

bool loadTerrainMask(const char* path) {
    FILE* file = platOpenFile(path, "rb");
    if (!file) return false;
    unsigned char* pixels = nullptr;
    bool ok = headerFitsMask(file);
    if (ok) {
        pixels = new (std::nothrow) unsigned char[maskPixelBytes];
        ok = pixels && std::fread(pixels, 1, maskPixelBytes, file) == maskPixelBytes;
    }
    std::fclose(file);
    if (ok) {
        fillMask(pixels);
        logAppend("CMap Created successfully");
    }
    delete[] pixels;
    return ok;
}
