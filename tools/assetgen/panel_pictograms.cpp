// panel_pictograms.cpp -- draws the panel buttons' pictograms in soft strokes
// over any picture; writes only the pixels of the picture it is given.
#include "panel_pictograms.h"

#include <algorithm>
#include <cmath>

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

void arrowHead(Image& image, float x, float y, float dx, float dy, Ink c, float s) {
    // dx, dy: the unit direction the arrow points in.
    float px = -dy, py = dx;
    stroke(image, x, y, x - 6 * dx + 5 * px, y - 6 * dy + 5 * py, 2.5f, c, s);
    stroke(image, x, y, x - 6 * dx - 5 * px, y - 6 * dy - 5 * py, 2.5f, c, s);
}

}  // namespace

void paintPanelPictogram(Image& image, int k, float cx, float cy, float s) {
    const Ink ink{176, 188, 210};
    switch (k) {
        case 0:  // a stair rising to the right
            for (int i = 0; i < 4; ++i) {
                float x = cx - 14 + 7 * i, y = cy + 12 - 6 * i;
                stroke(image, x, y, x + 7, y, 2.5f, ink, s);
                stroke(image, x + 7, y, x + 7, y - 6, 2.5f, ink, s);
            }
            break;
        case 1:  // a figure with its arms spread
            disc(image, cx, cy - 11, 3.5f, ink, s);
            stroke(image, cx, cy - 6, cx, cy + 6, 3, ink, s);
            stroke(image, cx - 11, cy - 3, cx + 11, cy - 3, 2.5f, ink, s);
            stroke(image, cx, cy + 6, cx - 6, cy + 14, 2.5f, ink, s);
            stroke(image, cx, cy + 6, cx + 6, cy + 14, 2.5f, ink, s);
            break;
        case 2:  // an arrow driving into a wall
            for (int y = static_cast<int>(cy) - 13; y <= static_cast<int>(cy) + 13; ++y)
                for (int x = static_cast<int>(cx) + 8; x <= static_cast<int>(cx) + 13; ++x)
                    tint(image, x, y, ink, s * (((y / 4 + (x > cx + 10)) % 2) ? 0.8f : 0.5f));
            stroke(image, cx - 13, cy, cx + 5, cy, 3, ink, s);
            arrowHead(image, cx + 5, cy, 1, 0, ink, s);
            break;
        case 3:  // a round bomb with a lit fuse
            disc(image, cx - 2, cy + 4, 9, ink, s);
            stroke(image, cx + 4, cy - 3, cx + 9, cy - 11, 2, ink, s);
            disc(image, cx + 10, cy - 13, 2.5f, {250, 200, 120}, s);
            break;
        case 4:  // an arrow going down into the ground
            stroke(image, cx - 14, cy + 10, cx + 14, cy + 10, 2.5f, ink, s);
            stroke(image, cx, cy - 14, cx, cy + 5, 3, ink, s);
            arrowHead(image, cx, cy + 7, 0, 1, ink, s);
            break;
        case 5:  // an open umbrella
            disc(image, cx, cy - 3, 13, ink, s, true);
            stroke(image, cx, cy - 3, cx, cy + 12, 2, ink, s);
            stroke(image, cx, cy + 12, cx - 4, cy + 12, 2, ink, s);
            break;
        case 6:  // an arrow climbing a wall
            for (int y = static_cast<int>(cy) - 15; y <= static_cast<int>(cy) + 15; ++y)
                for (int x = static_cast<int>(cx) + 5; x <= static_cast<int>(cx) + 10; ++x)
                    tint(image, x, y, ink, s * (((y / 4 + (x > cx + 7)) % 2) ? 0.8f : 0.5f));
            stroke(image, cx - 3, cy + 14, cx - 3, cy - 8, 3, ink, s);
            arrowHead(image, cx - 3, cy - 10, 0, -1, ink, s);
            break;
        default:  // the nuke: a mushroom cloud
            disc(image, cx, cy - 6, 10, {220, 120, 96}, s);
            stroke(image, cx, cy, cx, cy + 11, 6, {220, 120, 96}, s);
            stroke(image, cx - 12, cy + 13, cx + 12, cy + 13, 3, {220, 120, 96}, s);
            break;
    }
}

void paintPanelPictograms(Image& map) {
    // Dim, so the white count printed over each button stays the first thing read.
    for (int k = 0; k < panelPictogramCount; ++k) paintPanelPictogram(map, k, 201 + 50 * k + 21.0f, 50, 0.6f);
}
