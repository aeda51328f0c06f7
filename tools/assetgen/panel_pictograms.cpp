// panel_pictograms.cpp -- draws the panel buttons' pictograms in soft strokes
// over any picture; writes only the pixels of the picture it is given.
#include "panel_pictograms.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "level/skill_panel.h"

namespace {

struct Ink {
    float r, g, b;
};

// Colour blended over what is there, the alpha left alone.
void tint(Image& image, int x, int y, Ink c, float strength) {
    if (!inside(image, x, y) || strength <= 0) return;
    Rgba& p = pixelAt(image, x, y);
    float k = std::min(1.0f, strength);
    auto ch = [k](uint8_t old, float v) {
        return static_cast<uint8_t>(std::clamp(old + (v - old) * k, 0.0f, 255.0f));
    };
    p = {ch(p.r, c.r), ch(p.g, c.g), ch(p.b, c.b), p.a};
}

void stroke(Image& image, float x0, float y0, float x1, float y1, float width, Ink c, float strength) {
    int minX = static_cast<int>(std::floor(std::min(x0, x1) - width)), maxX = static_cast<int>(std::ceil(std::max(x0, x1) + width));
    int minY = static_cast<int>(std::floor(std::min(y0, y1) - width)), maxY = static_cast<int>(std::ceil(std::max(y0, y1) + width));
    float dx = x1 - x0, dy = y1 - y0, len2 = std::max(1e-6f, dx * dx + dy * dy);
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f);
            float d = std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
            tint(image, x, y, c, strength * std::clamp(width / 2 + 0.5f - d, 0.0f, 1.0f));
        }
}

void disc(Image& image, float cx, float cy, float r, Ink c, float strength, bool upperHalfOnly = false) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
            if (upperHalfOnly && y > cy) continue;
            float d = std::hypot(x - cx, y - cy);
            tint(image, x, y, c, strength * std::clamp(r + 0.5f - d, 0.0f, 1.0f));
        }
}

// Filled polygon, its edge cells blended by how much of them it covers
// (4 x 4 samples a cell).
void fill(Image& image, std::initializer_list<std::pair<float, float>> corners, Ink c, float strength) {
    std::vector<std::pair<float, float>> p(corners);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (auto [x, y] : p) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y)
        for (int x = static_cast<int>(std::floor(minX)); x <= static_cast<int>(std::ceil(maxX)); ++x) {
            int hits = 0;
            for (int k = 0; k < 16; ++k) {
                float sx = x + (k % 4 + 0.5f) / 4, sy = y + (k / 4 + 0.5f) / 4;
                bool in = false;
                for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
                    auto [xi, yi] = p[i];
                    auto [xj, yj] = p[j];
                    if ((yi > sy) != (yj > sy) && sx < xi + (sy - yi) / (yj - yi) * (xj - xi)) in = !in;
                }
                hits += in;
            }
            tint(image, x, y, c, strength * hits / 16.0f);
        }
}

void box(Image& image, float x0, float y0, float x1, float y1, Ink c, float strength) {
    fill(image, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c, strength);
}

// A solid arrowhead with its tip at (x, y), pointing along the unit (dx, dy).
void arrowHead(Image& image, float x, float y, float dx, float dy, Ink c, float s) {
    float px = -dy, py = dx;
    fill(image, {{x, y}, {x - 8 * dx + 6 * px, y - 8 * dy + 6 * py}, {x - 8 * dx - 6 * px, y - 8 * dy - 6 * py}}, c, s);
}

}  // namespace

// Each pictogram has its own outline at a glance, so that no two can be
// taken for each other at play size (about 30 pixels across): the stair
// rises, the blocker spreads, the tunneler's bore runs across a block, the
// bomb is round, the digger's shaft goes down into a floor, the umbrella is
// a dome, the climber's arrow hooks over the top of a lone post, and the
// nuke is the only red one. Ground is drawn half as strong as the strokes.
void paintPanelPictogram(Image& image, int k, float cx, float cy, float s) {
    const Ink ink{188, 200, 222};
    const float ground = s * 0.5f;
    switch (k) {
        case 0:  // bricks laid one above the other, rising to the right
            for (int i = 0; i < 5; ++i) {
                float x = cx - 15 + 6.5f * i, y = cy + 13 - 6.0f * i;
                box(image, x, y - 3.5f, x + 6, y, ink, s);
            }
            box(image, cx - 16, cy + 13, cx + 16, cy + 15.5f, ink, ground);
            break;
        case 1:  // a figure with its arms spread wide, feet planted
            disc(image, cx, cy - 11, 4, ink, s);
            stroke(image, cx, cy - 6, cx, cy + 5, 4, ink, s);
            stroke(image, cx - 13, cy - 6, cx + 13, cy - 6, 3, ink, s);
            stroke(image, cx - 13, cy - 6, cx - 13, cy - 10, 3, ink, s);
            stroke(image, cx + 13, cy - 6, cx + 13, cy - 10, 3, ink, s);
            stroke(image, cx, cy + 5, cx - 7, cy + 14, 3, ink, s);
            stroke(image, cx, cy + 5, cx + 7, cy + 14, 3, ink, s);
            break;
        case 2:  // a bore running right through a block of ground
            box(image, cx - 5, cy - 13, cx + 15, cy - 4, ink, ground);
            box(image, cx - 5, cy + 4, cx + 15, cy + 13, ink, ground);
            stroke(image, cx - 15, cy, cx + 6, cy, 3.5f, ink, s);
            arrowHead(image, cx + 14, cy, 1, 0, ink, s);
            break;
        case 3:  // a round bomb with a lit fuse
            disc(image, cx - 2, cy + 4, 10, ink, s);
            stroke(image, cx + 4, cy - 4, cx + 9, cy - 11, 2.5f, ink, s);
            for (int ray = 0; ray < 4; ++ray) {
                float a = ray * 0.785398f;
                float ox = 4.5f * std::cos(a), oy = 4.5f * std::sin(a);
                stroke(image, cx + 10 - ox, cy - 13 - oy, cx + 10 + ox, cy - 13 + oy, 1.5f, {255, 214, 120}, s);
            }
            break;
        case 4:  // a shaft going straight down into the floor
            box(image, cx - 15, cy - 2, cx - 4, cy + 15, ink, ground);
            box(image, cx + 4, cy - 2, cx + 15, cy + 15, ink, ground);
            stroke(image, cx, cy - 15, cx, cy + 5, 3.5f, ink, s);
            arrowHead(image, cx, cy + 13, 0, 1, ink, s);
            break;
        case 5:  // an open umbrella
            disc(image, cx, cy - 2, 14, ink, s, true);
            stroke(image, cx, cy - 2, cx, cy + 12, 2.5f, ink, s);
            stroke(image, cx, cy + 12, cx - 5, cy + 12, 2.5f, ink, s);
            stroke(image, cx - 5, cy + 12, cx - 5, cy + 9, 2.5f, ink, s);
            break;
        case 6:  // a tall post, and an arrow up its face and over its top
            box(image, cx + 1, cy - 8, cx + 9, cy + 15, ink, ground);
            stroke(image, cx - 6, cy + 14, cx - 6, cy - 9, 3.5f, ink, s);
            stroke(image, cx - 6, cy - 9, cx - 3, cy - 13, 3.5f, ink, s);
            stroke(image, cx - 3, cy - 13, cx + 6, cy - 13, 3.5f, ink, s);
            arrowHead(image, cx + 14, cy - 13, 1, 0, ink, s);
            break;
        default:  // the nuke: a mushroom cloud
            disc(image, cx, cy - 6, 11, {232, 122, 96}, s);
            stroke(image, cx, cy, cx, cy + 11, 7, {232, 122, 96}, s);
            stroke(image, cx - 13, cy + 13, cx + 13, cy + 13, 3.5f, {232, 122, 96}, s);
            break;
    }
}

void paintPanelPictograms(Image& map) {
    // Dim, so the white count printed over each button stays the first thing read.
    for (int k = 0; k < panelPictogramCount; ++k) paintPanelPictogram(map, k, panelAreaLeft(k) + panelButtonWidth / 2.0f, 50, 0.7f);
}
