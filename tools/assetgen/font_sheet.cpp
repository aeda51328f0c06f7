// font_sheet.cpp -- Data/Textures/font.TGA: the bitmap font's glyph sheet,
// 16 x 8 cells of 16 x 16, white glyphs with a soft dark rim in alpha.
#include <algorithm>
#include <cstdio>

#include "content.h"
#include "font.h"
#include "image.h"

namespace {

constexpr int cellSize = 16;
// The game advances its pen 10 pixels per glyph: ink stays in columns 1..8
// so that the dark rim (columns 0..9) never falls on the neighbour's ink.
constexpr int inkLeft = 1, inkWidth = 8;
// Rows 1..14 for ink, the rim takes one row above and below.
constexpr int inkTop = 1, inkHeight = 14;
constexpr float rimStrength = 0.6f;

struct SheetFit {
    int pixelWidth = 0, pixelHeight = 0;
    int above = 0, below = 0;  // rows of ink above and below the baseline, over all glyphs
};

bool fits(int pixelWidth, int pixelHeight, SheetFit& fit) {
    Typeface* face = openTypeface(monoBoldFont, pixelWidth, pixelHeight);
    if (!face) return false;
    int above = 0, below = 0, widest = 0;
    for (int code = 33; code < 127; ++code) {
        Coverage c = rasteriseText(face, std::string(1, static_cast<char>(code)));
        widest = std::max(widest, c.width);
        // The tall brackets and the bar may run into the rim rows; letters and
        // digits decide the size.
        if (code == '|' || code == '(' || code == ')' || code == '[' || code == ']' || code == '{' || code == '}')
            continue;
        above = std::max(above, c.baseline);
        below = std::max(below, c.height - c.baseline);
    }
    closeTypeface(face);
    fit = {pixelWidth, pixelHeight, above, below};
    return widest <= inkWidth && above + below <= inkHeight;
}

}  // namespace

bool writeFontSheet(const std::string& gameDir) {
    SheetFit fit;
    bool found = false;
    for (int h = 18; h >= 8 && !found; --h)
        for (int w = h; w >= 8 && !found; --w) found = fits(w, h, fit);
    if (!found) {
        std::fprintf(stderr, "assetgen: no size of %s fits the font cells\n", monoBoldFont);
        return false;
    }
    Typeface* face = openTypeface(monoBoldFont, fit.pixelWidth, fit.pixelHeight);
    if (!face) return false;
    int baselineRow = inkTop + fit.above + (inkHeight - fit.above - fit.below) / 2;

    // Glyph coverage for the whole sheet first; the rim is grown from it.
    std::vector<float> ink(256 * 128, 0.0f);
    for (int code = 33; code < 127; ++code) {
        int cell = code - 32;
        int cellX = (cell % 16) * cellSize, cellY = (cell / 16) * cellSize;
        Coverage c = rasteriseText(face, std::string(1, static_cast<char>(code)));
        int x0 = cellX + inkLeft + (inkWidth - c.width) / 2;
        int y0 = cellY + baselineRow - c.baseline;
        // Keep the ink inside its own cell's ink rows so nothing leaks to the next cell.
        y0 = std::clamp(y0, cellY + 1, cellY + cellSize - 1 - c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) ink[static_cast<size_t>(y0 + y) * 256 + x0 + x] = coverageAt(c, x, y);
    }
    closeTypeface(face);

    Image sheet = makeImage(256, 128, {0, 0, 0, 0});
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) {
            float g = ink[static_cast<size_t>(y) * 256 + x];
            float rim = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int u = x + dx, v = y + dy;
                    // The rim stays inside the cell of its glyph.
                    if (u < 0 || v < 0 || u >= 256 || v >= 128 || u / cellSize != x / cellSize || v / cellSize != y / cellSize)
                        continue;
                    float weight = (dx != 0 && dy != 0) ? 0.6f : 1.0f;
                    rim = std::max(rim, weight * ink[static_cast<size_t>(v) * 256 + u]);
                }
            float a = g + (1 - g) * rim * rimStrength;
            if (a <= 0) continue;
            uint8_t white = static_cast<uint8_t>(std::min(255.0f, 255.0f * g / a + 0.5f));
            pixelAt(sheet, x, y) = {white, white, white, static_cast<uint8_t>(std::min(255.0f, a * 255.0f + 0.5f))};
        }
    return writeTga(gameDir + "/Data/Textures/font.TGA", sheet, 32);
}
