// maps_caption.cpp -- the level's caption in its map picture: number, name and
// how many of the Wibbos must be saved, lettered into the dark band under the
// panel, where nothing the game prints in play (HUD, counts, info lines) can
// cover it. Writes only the colour of those pixels, never alpha,
// so the caption cannot add or remove ground.
#include <algorithm>
#include <cstdio>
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

struct TextBox {
    int left, top, right, bottom;  // inclusive
};

// Where the game letters over the map picture in play, in its bitmap font of
// 16 x 16 glyphs at a pen advance of 10: the HUD's three lines, the panel's
// counts, and the info lines that key I adds (version, frame rate, credits).
// The longest texts each can show are counted, so no count or frame rate
// ever reaches into the caption.
TextBox gameText(int x, int y, int characters) { return {x, y, x + 10 * (characters - 1) + 15, y + 15}; }
const TextBox gameTexts[] = {
    gameText(10, 10, 12),   // "Wibbos (SPR)"
    gameText(10, 30, 14),   // "Time Left: 600"
    gameText(10, 50, 17),   // "Rescued: 99/99/99"
    gameText(207, 12, 2),   gameText(257, 12, 2), gameText(307, 12, 2), gameText(357, 12, 2),
    gameText(407, 12, 2),   gameText(457, 12, 2), gameText(507, 12, 2), gameText(557, 12, 2),
    gameText(10, 80, 25),   // "Version: Release 1 (1.00)"
    gameText(10, 100, 10),  // "FPS: 99999"
    gameText(400, 440, 22), // the credit lines
    gameText(405, 460, 19),
};

// The caption's stretch: under the panel buttons (rows 7 to 72), right of the
// version line, inside the band that the painter keeps dark.
constexpr TextBox captionArea{278, 74, 592, 91};
constexpr int captionBaseline = 86;
constexpr int captionGap = 12;  // between the name and the quota

TextBox inkBox(const Coverage& text, int x, int baseline) {
    int left = x - text.penX, top = baseline - text.baseline;
    // The halo reaches one pixel further on every side.
    return {left - 1, top - 1, left + text.width, top + text.height};
}

bool overlaps(const TextBox& a, const TextBox& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool fits(const TextBox& box) {
    if (box.left < captionArea.left - 1 || box.right > captionArea.right + 1 || box.top < captionArea.top ||
        box.bottom > captionArea.bottom)
        return false;
    for (const TextBox& text : gameTexts)
        if (overlaps(box, text)) return false;
    return true;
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
    Coverage name = rasteriseText(title, captionTitle(level, number));
    Coverage save = rasteriseText(quota, captionQuota(level));
    closeTypeface(title);
    closeTypeface(quota);
    // One line in the dark band under the panel: the name from the left end of
    // the free stretch, the quota flush with the panel's right edge.
    const int saveX = captionArea.right - (save.width - save.penX);
    const TextBox nameBox = inkBox(name, captionArea.left, captionBaseline);
    const TextBox saveBox = inkBox(save, saveX, captionBaseline);
    if (!fits(nameBox) || !fits(saveBox) || nameBox.right + captionGap > saveBox.left) {
        std::fprintf(stderr, "assetgen: the caption of map %d does not fit under the panel\n", number);
        return false;
    }
    inkWithHalo(picture, name, captionArea.left, captionBaseline, {236, 226, 180, 255});
    inkWithHalo(picture, save, saveX, captionBaseline, {170, 220, 255, 255});
    return true;
}
