// maps_caption.cpp -- the level's caption in its map picture: number, name and
// how many of the Wibbos must be saved, lettered into the dark panel strip
// under the HUD lines. Writes only the colour of those pixels, never alpha,
// so the caption cannot add or remove ground.
#include <algorithm>
#include <string>

#include "font.h"
#include "maps_paint.h"

namespace {

// Colour over what is there, by the ink's coverage; alpha stays as it was.
void ink(Image& image, const Coverage& text, int x, int baseline, Rgba colour) {
    for (int y = 0; y < text.height; ++y)
        for (int u = 0; u < text.width; ++u) {
            float a = coverageAt(text, u, y);
            int px = x - text.penX + u, py = baseline - text.baseline + y;
            if (a <= 0 || !inside(image, px, py)) continue;
            Rgba& p = pixelAt(image, px, py);
            auto mixed = [a](uint8_t from, uint8_t to) { return static_cast<uint8_t>(from + (to - from) * a + 0.5f); };
            p = {mixed(p.r, colour.r), mixed(p.g, colour.g), mixed(p.b, colour.b), p.a};
        }
}

// A dark halo one pixel around the letters keeps them readable on any strip.
void inkWithHalo(Image& image, const Coverage& text, int x, int baseline, Rgba colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) ink(image, text, x + dx, baseline + dy, {8, 10, 18, 255});
    ink(image, text, x, baseline, colour);
}

}  // namespace

std::string captionTitle(const LevelDesign& level, int number) {
    std::string name = level.name;
    std::replace(name.begin(), name.end(), '_', ' ');
    return std::to_string(number) + "  " + name;
}

std::string captionQuota(const LevelDesign& level) {
    return "Save " + std::to_string(level.quota) + " of " + std::to_string(level.count);
}

bool paintCaption(Image& picture, const LevelDesign& level, int number) {
    Typeface* title = openTypeface(sansBoldFont, 12, 12);
    Typeface* quota = openTypeface(sansBoldFont, 11, 11);
    if (!title || !quota) {
        closeTypeface(title);
        closeTypeface(quota);
        return false;
    }
    // Under the HUD's three lines (rows 10 to 66) and left of the panel.
    inkWithHalo(picture, rasteriseText(title, captionTitle(level, number)), 10, 77, {236, 226, 180, 255});
    inkWithHalo(picture, rasteriseText(quota, captionQuota(level)), 10, 89, {170, 220, 255, 255});
    closeTypeface(title);
    closeTypeface(quota);
    return true;
}
