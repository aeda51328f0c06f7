// probe_support.h -- what the rendering probes share: the real GL context of
// the probe program (the game's window steps go to the fake backend), a game
// folder of small fixture textures whose colours tell every slot and every
// glyph apart, and reading pixels back in playfield coordinates.
#pragma once

#include <GL/gl.h>

#include <functional>
#include <string>

#include "test_support.h"

// The probe program's own window: bigger than the playfield, so that a
// larger client area can be probed too.
constexpr int probeWindowWidth = 1024;
constexpr int probeWindowHeight = 768;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
};
std::ostream& operator<<(std::ostream& out, const Rgb& colour);

// A TGA from a colour function over (x, y from the top); rows stored
// bottom-up. Alpha is 255 unless alphaAt says otherwise.
std::string tgaFrom(int width, int height, int bits, const std::function<Rgb(int x, int y)>& colourAt,
                    const std::function<int(int x, int y)>& alphaAt = nullptr);

// Fixture colours. Sprites and the marker show their left half in
// leftColour(slot) and their right half in rightColour(slot); stairs, holes
// and the arrow are one colour each; the map picture is mapTop above y 240
// and mapBottom below, with mapCorner in its top-right 40 x 50 pixels; its
// terrain is free above y 240 and solid below.
Rgb leftColour(int slot);
Rgb rightColour(int slot);
Rgb solidColour(int slot);
constexpr Rgb mapTop{200, 40, 40};
constexpr Rgb mapBottom{40, 40, 200};
constexpr Rgb mapCorner{40, 220, 40};
// Glyph cell i is one colour: red 64 + i, green 200, blue 100; a glyph
// tinted red shows red 64 + i alone.
Rgb glyphColour(int cell);
// The cell whose colour this is (white or red tint), or -1.
int glyphCellOf(const Rgb& colour);

// Writes the 20 textures (map 1) under the working directory.
void writeProbeTextures();
// The file of one slot.
std::string probeTexturePath(int slot);

// Reads one pixel of the back buffer, (x, y) in client pixels from the
// top-left, for a client area of the given height.
Rgb pixelAt(int x, int y, int clientHeight = 480);
// Fills the whole back buffer with one colour.
void fillBackBuffer(const Rgb& colour);

// A game state and fake backend as at the program's start, the GL state as
// a new context has it, and the projection for a 640 x 480 client area.
void resetForProbe();
