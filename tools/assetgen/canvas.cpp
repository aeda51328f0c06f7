// canvas.cpp -- supersampled shape drawing: every shape is a test per
// sub-sample in screen pixels, blended over the canvas in painting order.
#include "canvas.h"

#include <algorithm>
#include <cmath>

// Draws shapes into a grid of sub-sample cells and averages that grid down to a texture.
// makeCanvas sets up clear cells, and each fill function hands paint a bounding box and a point
// test in screen pixels; paint scales the box to cells and blends the colour where the test holds.
// The order of calls matters: outline surrounds what the cells hold when it runs, so shapes added
// later get no border from it. resolve comes last and leaves the canvas as it was.
Colour hex(unsigned rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

Colour mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Canvas makeCanvas(float screenWidth, float screenHeight, int textureWidth, int textureHeight, int samples) {
    Canvas c;
    c.screenWidth = screenWidth;
    c.screenHeight = screenHeight;
    c.textureWidth = textureWidth;
    c.textureHeight = textureHeight;
    c.samples = samples;
    // The cast comes first so that the whole product is computed in size_t rather than int.
    c.cells.assign(static_cast<size_t>(textureWidth) * samples * textureHeight * samples, Colour{0, 0, 0, 0});
    return c;
}

namespace {

int columns(const Canvas& c) { return c.textureWidth * c.samples; }
int rows(const Canvas& c) { return c.textureHeight * c.samples; }
// Cells per screen pixel, kept apart for each axis: 16 texels of 8 samples across 32 pixels give
// 4.
float scaleX(const Canvas& c) { return columns(c) / c.screenWidth; }
float scaleY(const Canvas& c) { return rows(c) / c.screenHeight; }

// Source-over on straight colour, so the weighted sum is divided by the new alpha. Half-opaque red
// over half-opaque blue gives alpha 0.75, red 0.5 / 0.75 = 0.67 and blue 0.25 / 0.75 = 0.33.
void blend(Colour& dst, Colour src) {
    float a = src.a + dst.a * (1 - src.a);
    // Clear over clear would divide by zero below.
    if (a <= 0) {
        dst = {0, 0, 0, 0};
        return;
    }
    dst.r = (src.r * src.a + dst.r * dst.a * (1 - src.a)) / a;
    dst.g = (src.g * src.a + dst.g * dst.a * (1 - src.a)) / a;
    dst.b = (src.b * src.a + dst.b * dst.a * (1 - src.a)) / a;
    dst.a = a;
}

// Runs inside(x, y) at the centre of every sub-sample within the screen-pixel
// box and paints those for which it holds.
template <typename Inside>
void paint(Canvas& c, float left, float top, float right, float bottom, Colour colour, Inside inside) {
    float sx = scaleX(c), sy = scaleY(c);
    // The box is rounded outwards and clipped to the grid. Cells it takes in needlessly are turned
    // down by the inside test, and a shape wholly off the canvas leaves an empty range.
    int x0 = std::max(0, static_cast<int>(std::floor(left * sx)));
    int x1 = std::min(columns(c) - 1, static_cast<int>(std::ceil(right * sx)));
    int y0 = std::max(0, static_cast<int>(std::floor(top * sy)));
    int y1 = std::min(rows(c) - 1, static_cast<int>(std::ceil(bottom * sy)));
    for (int j = y0; j <= y1; ++j)
        for (int i = x0; i <= x1; ++i)
            if (inside((i + 0.5f) / sx, (j + 0.5f) / sy)) blend(c.cells[static_cast<size_t>(j) * columns(c) + i], colour);
}

}  // namespace

void fillEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, Colour colour) {
    paint(canvas, cx - rx, cy - ry, cx + rx, cy + ry, colour, [&](float x, float y) {
        float u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1.0f;
    });
}

void fillRect(Canvas& canvas, float left, float top, float right, float bottom, Colour colour) {
    paint(canvas, left, top, right, bottom, colour,
          [&](float x, float y) { return x >= left && x < right && y >= top && y < bottom; });
}

void fillCapsule(Canvas& canvas, Point a, Point b, float radius, Colour colour) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float length2 = dx * dx + dy * dy;
    paint(canvas, std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
          std::max(a.y, b.y) + radius, colour, [&](float x, float y) {
              // t is the place along the stroke nearest the point, 0 at a and 1 at b; the clamp is
              // what rounds the ends. When both ends coincide t stays 0 and the stroke becomes a
              // disc.
              float t = length2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length2 : 0.0f;
              t = std::clamp(t, 0.0f, 1.0f);
              float ex = a.x + t * dx - x, ey = a.y + t * dy - y;
              return ex * ex + ey * ey <= radius * radius;
          });
}

void fillPolygon(Canvas& canvas, const std::vector<Point>& points, Colour colour) {
    if (points.size() < 3) return;
    float left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const Point& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    paint(canvas, left, top, right, bottom, colour, [&](float x, float y) {
        bool in = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point& p = points[i];
            const Point& q = points[j];
            // Each edge crossed to the right of the point flips the answer. Comparing with > on
            // both ends counts a shared corner once and skips level edges, so the division never
            // meets a zero height.
            if ((p.y > y) != (q.y > y) && x < (q.x - p.x) * (y - p.y) / (q.y - p.y) + p.x) in = !in;
        }
        return in;
    });
}

void outline(Canvas& canvas, float radius, Colour colour) {
    int w = columns(canvas), h = rows(canvas);
    float sx = scaleX(canvas), sy = scaleY(canvas);
    // Reach in cells differs by axis, but the distance test below is in screen pixels, so the
    // border is equally wide on screen: radius 2 at scales 4 and 8 reaches 8 and 16 cells.
    int rx = static_cast<int>(std::ceil(radius * sx)), ry = static_cast<int>(std::ceil(radius * sy));
    std::vector<std::pair<int, int>> disc;
    for (int j = -ry; j <= ry; ++j)
        for (int i = -rx; i <= rx; ++i) {
            float u = i / sx, v = j / sy;
            if (u * u + v * v <= radius * radius) disc.push_back({i, j});
        }
    // Results go to a copy, because growing in place would let new border cells spread the border
    // further.
    std::vector<Colour> grown = canvas.cells;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float cover = 0;
            for (auto [i, j] : disc) {
                int u = x + i, v = y + j;
                if (u < 0 || v < 0 || u >= w || v >= h) continue;
                // The strongest alpha within reach sets the border's strength, so soft edges get a
                // soft border.
                cover = std::max(cover, canvas.cells[static_cast<size_t>(v) * w + u].a);
                if (cover >= 1.0f) break;
            }
            Colour under = colour;
            under.a *= cover;
            Colour top = canvas.cells[static_cast<size_t>(y) * w + x];
            Colour& out = grown[static_cast<size_t>(y) * w + x];
            out = under;
            blend(out, top);
        }
    canvas.cells = std::move(grown);
}

Image resolve(const Canvas& canvas, Colour bleed) {
    Image image = makeImage(canvas.textureWidth, canvas.textureHeight);
    int n = canvas.samples, w = columns(canvas);
    for (int ty = 0; ty < canvas.textureHeight; ++ty)
        for (int tx = 0; tx < canvas.textureWidth; ++tx) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    // Colours are weighted by alpha so that clear cells do not darken the edges.
                    // With n = 2, one opaque red cell among three clear ones gives full red and
                    // alpha 1/4, stored as 64.
                    const Colour& s = canvas.cells[static_cast<size_t>(ty * n + j) * w + tx * n + i];
                    r += s.r * s.a;
                    g += s.g * s.a;
                    b += s.b * s.a;
                    a += s.a;
                }
            Rgba& p = pixelAt(image, tx, ty);
            auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            if (a <= 0) {
                p = {byte(bleed.r), byte(bleed.g), byte(bleed.b), 0};
            } else {
                p = {byte(r / a), byte(g / a), byte(b / a), byte(a / (n * n))};
            }
        }
    return image;
}
