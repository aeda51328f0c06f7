// probe_fixtures.cpp -- fixture textures, their colours and pixel read-back.
#include "probe_support.h"

#include <GL/gl.h>

#include <cstdio>
#include <ostream>

#include "render/textures.h"

// Builds the fixture textures as TGA bytes, writes them to the paths of their slots, and reads or
// fills the back buffer. The red channel carries the slot or the glyph cell, so a pixel read back
// tells which texture, and which part of it, was drawn. The two back-buffer functions need a
// current GL context.
std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
    return out << "(" << colour.r << ", " << colour.g << ", " << colour.b << ")";
}

std::string tgaFrom(int width, int height, int bits, const std::function<Rgb(int, int)>& colourAt,
                    const std::function<int(int, int)>& alphaAt) {
    std::string bytes = tgaHeader(width, height, bits);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) {
            Rgb c = colourAt(x, y);
            // TGA pixels are stored blue first; at 32 bits an alpha byte follows.
            bytes += static_cast<char>(c.b);
            bytes += static_cast<char>(c.g);
            bytes += static_cast<char>(c.r);
            if (bits == 32) bytes += static_cast<char>(alphaAt ? alphaAt(x, y) : 255);
        }
    return bytes;
}

Rgb leftColour(int slot) { return Rgb{10 * slot + 20, 230, 60}; }
Rgb rightColour(int slot) { return Rgb{10 * slot + 20, 60, 230}; }
Rgb solidColour(int slot) { return Rgb{10 * slot + 20, 150, 150}; }

Rgb glyphColour(int cell) { return Rgb{64 + cell, 200, 100}; }

// A red tint zeroes green and blue but keeps red, so (74, 200, 100) and (74, 0, 0) both give cell
// 10. The match is exact: a green of 199 gives -1.
int glyphCellOf(const Rgb& colour) {
    int cell = colour.r - 64;
    if (cell < 0 || cell > 127) return -1;
    bool white = colour.g == 200 && colour.b == 100;
    bool red = colour.g == 0 && colour.b == 0;
    return white || red ? cell : -1;
}

std::string probeTexturePath(int slot) {
    static const char* const names[textureSlotCount] = {
        "font", nullptr, "Arrow_down", "wibbo_01", "wibbo_02", "wibbo_marker", "stair", "wibbo_03", "wibbo_04",
        "wibbo_05", "wibbo_06", "hole", "wibbo_07", "wibbo_08", "wibbo_09", "wibbo_10", "wibbo_11", "wibbo_12",
        "wibbo_13", "wibbo_14"};
    // Must come before the lookup: the map's entry is null and can't be joined to a string.
    if (slot == slotMap) return "Data/Maps/map1.TGA";
    return std::string("Data/Textures/") + names[slot] + ".TGA";
}

void writeProbeTextures() {
    // 16 columns by 8 rows of 16-pixel cells, counted row by row: pixel (40, 20) lies in cell 1 *
    // 16 + 2 = 18.
    writeFile(probeTexturePath(slotFont), tgaFrom(256, 128, 32, [](int x, int y) {
                  return glyphColour((y / 16) * 16 + x / 16);
              }));
    writeFile(probeTexturePath(slotMap), tgaFrom(
                                             640, 480, 32,
                                             [](int x, int y) {
                                                 // Tested first, since the corner lies inside the top
                                                 // half.
                                                 if (x >= 600 && y < 50) return mapCorner;
                                                 return y < 240 ? mapTop : mapBottom;
                                             },
                                             [](int, int y) { return y < 240 ? 0 : 255; }));
    for (int slot : {slotArrow, slotStair, slotHole}) {
        writeFile(probeTexturePath(slot), tgaFrom(16, 16, 32, [slot](int, int) { return solidColour(slot); }));
    }
    for (int slot = 0; slot < textureSlotCount; ++slot) {
        if (slot == slotFont || slot == slotMap || slot == slotArrow || slot == slotStair || slot == slotHole)
            continue;
        writeFile(probeTexturePath(slot), tgaFrom(16, 16, 32, [slot](int x, int) {
                      return x < 8 ? leftColour(slot) : rightColour(slot);
                  }));
    }
}

Rgb pixelAt(int x, int y, int clientHeight) {
    unsigned char rgba[4] = {};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // glReadPixels counts rows from the bottom: y 0 in a height of 480 is row 479.
    glReadPixels(x, clientHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return Rgb{rgba[0], rgba[1], rgba[2]};
}

void fillBackBuffer(const Rgb& colour) {
    glViewport(0, 0, probeWindowWidth, probeWindowHeight);
    glClearColor(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The clear colour outlasts this call; without this, a frame's glClear would wipe to the fill
    // colour.
    glClearColor(0, 0, 0, 0.5f);
    glViewport(0, 0, 640, 480);
}
