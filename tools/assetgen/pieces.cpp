// pieces.cpp -- the playfield's small pictures besides the creature:
// Data/Textures/Arrow_down.TGA, wibbo_marker.TGA, stair.TGA and hole.TGA.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content.h"
#include "creature.h"

namespace {

// Shown 20..40 pixels across while it pulses: a 32 x 32 texture.
Image arrow() {
    Canvas c = makeCanvas(32, 32, 32, 32);
    Colour gold = hex(0xFFD83A), deep = hex(0xF08A1C), light = hex(0xFFF6B0);
    fillRect(c, 11, 2, 21, 16, gold);
    fillPolygon(c, {{3.5f, 14}, {28.5f, 14}, {16, 29}}, gold);
    // Shading towards the tip, a highlight down the left of the shaft.
    fillPolygon(c, {{16, 14}, {28.5f, 14}, {16, 29}}, mix(gold, deep, 0.55f));
    fillRect(c, 16, 2, 21, 14, mix(gold, deep, 0.35f));
    fillRect(c, 12.5f, 3.5f, 14.5f, 14, light);
    outline(c, 1.8f, wibbo::rim);
    return resolve(c, wibbo::rim);
}

// The 18 x 23 quad over a clicked creature: four corner brackets, open in
// the middle so the creature stays in sight. It is drawn mirrored, so it is
// symmetric.
Image marker() {
    Canvas c = makeCanvas(18, 23, 16, 16);
    Colour white = hex(0xFFFFFF);
    const float arm = 5.0f, thick = 1.4f, in = 0.7f;
    for (int corner = 0; corner < 4; ++corner) {
        bool right = corner & 1, bottom = corner & 2;
        float x0 = right ? 18 - in - arm : in, y0 = bottom ? 23 - in - thick : in;
        fillRect(c, x0, y0, x0 + arm, y0 + thick, white);
        float vx = right ? 18 - in - thick : in, vy = bottom ? 23 - in - arm - 1 : in;
        fillRect(c, vx, vy, vx + thick, vy + arm + 1, white);
    }
    outline(c, 0.7f, wibbo::rim);
    return resolve(c, wibbo::rim);
}

// One block of a builder's stair, drawn 5 x 2: a light top course over a
// darker one, with a mortar joint at its end so a run reads as bricks.
Image stair() {
    Image image = makeImage(4, 2);
    const Rgba top = {0xE8, 0x8A, 0x4C, 0xFF}, low = {0xB0, 0x54, 0x2C, 0xFF}, joint = {0x6A, 0x30, 0x1C, 0xFF};
    for (int x = 0; x < 4; ++x) {
        pixelAt(image, x, 0) = x == 3 ? joint : top;
        pixelAt(image, x, 1) = x == 3 ? joint : low;
    }
    return image;
}

// Dug-out ground, stretched over 10 x 11 dig steps and 16 x 16 craters. The
// same picture lands on earth, rock and ice and, where a digger went through
// open air, on sky, cave and night backdrops, so it must not look like any
// of them: a deep, cool shadow (never earth-brown) that darkens what it lies
// on, with a lit lip along its lower rim that stays visible on the dark
// backdrops. Only the lower rim is lit: a tunnel's and a shaft's next bite
// covers the previous bite's inside, so a lit top or side would leave
// stripes, while the lower rims of a tunnel line up into its floor and a
// shaft keeps only the lip of its last bite.
Image hole() {
    constexpr int side = 16;
    Image image = makeImage(side, side);
    uint32_t seed = 0x5eed1e55u;
    auto noise = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
    };
    auto smooth = [](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // v grows downward over the picture as it shows on screen.
            float u = (x + 0.5f) / side * 2 - 1, v = (y + 0.5f) / side * 2 - 1;
            float d = std::sqrt(u * u + v * v);
            float body = smooth((1.0f - d) / 0.3f);
            float grain = 0.9f + 0.2f * noise();
            // One even darkness: a shade that changed from top to bottom
            // would band a shaft, whose bites overlap every 3 rows.
            float r = 18 * grain, g = 16 * grain, b = 24 * grain;
            // Half as deep at the top as from the middle down: a tunnel's
            // whole height still shows open in a wall (three bites overlap on
            // every column), yet a tunneler's run over open floor, which only
            // scrapes the floor's top row, reads as a groove with a shadow
            // fading upward rather than as a block standing in the sky.
            float alpha = body * (0.45f + 0.45f * smooth((v + 0.6f) / 1.0f));
            // The lip: the lower rim, widest straight under the centre.
            float lip = smooth((d - 0.6f) / 0.12f) * smooth((0.98f - d) / 0.1f) * smooth((v - 0.3f) / 0.35f);
            r += (178 - r) * lip;
            g += (152 - g) * lip;
            b += (120 - b) * lip;
            alpha = std::max(alpha, lip * 0.9f);
            auto channel = [](float c) { return static_cast<uint8_t>(std::clamp(c, 0.0f, 255.0f)); };
            pixelAt(image, x, y) = {channel(r), channel(g), channel(b), static_cast<uint8_t>(alpha * 255 + 0.5f)};
        }
    return image;
}

}  // namespace

bool writePlayfieldPieces(const std::string& gameDir) {
    const std::string dir = gameDir + "/Data/Textures/";
    bool ok = writeTga(dir + "Arrow_down.TGA", arrow(), 32);
    ok = writeTga(dir + "wibbo_marker.TGA", marker(), 32) && ok;
    ok = writeTga(dir + "stair.TGA", stair(), 32) && ok;
    ok = writeTga(dir + "hole.TGA", hole(), 32) && ok;
    return ok;
}
