// maps_canvas.cpp -- the shapes that lay materials into a level's cells, and
// the deterministic noise that both the shapes and the painters draw from.
#include "maps_canvas.h"

#include <algorithm>
#include <cmath>

// Corners given in the wrong order lay nothing, and cells off the map are dropped by set.
void fillRect(MapCanvas& c, uint8_t m, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) c.set(x, y, m);
}

// Clearing lays free cells over what is there, so a hall must be cleared after the rock around it
// is filled.
void clearRect(MapCanvas& c, int x0, int y0, int x1, int y1) { fillRect(c, matFree, x0, y0, x1, y1); }

// Scanline fill: each row collects where the outline crosses it, sorts those columns and fills
// between them in pairs. Where an outline overlaps itself, the doubled part stays empty.
void fillPolygon(MapCanvas& c, uint8_t m, const std::vector<std::pair<int, int>>& points) {
    if (points.size() < 3) return;
    int minY = mapHeight, maxY = -1;
    for (auto& p : points) {
        minY = std::min(minY, p.second);
        maxY = std::max(maxY, p.second);
    }
    std::vector<float> crossings;
    for (int y = std::max(0, minY); y <= std::min(mapHeight - 1, maxY); ++y) {
        // Sample the row at its centre so shared edges never double up.
        float sy = y + 0.5f;
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            auto a = points[i];
            // The remainder joins the last point back to the first, so callers need not repeat it.
            auto b = points[(i + 1) % points.size()];
            float ay = a.second, by = b.second;
            // Only an edge with its ends on opposite sides of the sample line counts. A level edge
            // never does, which also keeps the division below from dividing by zero.
            if ((ay <= sy && by > sy) || (by <= sy && ay > sy)) {
                float t = (sy - ay) / (by - ay);
                crossings.push_back(a.first + t * (b.first - a.first));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A cell is filled when its centre lies between the two crossings: 10.2 and 14.8 fill
            // columns 10 to 14.
            int xa = static_cast<int>(std::ceil(crossings[i] - 0.5f));
            int xb = static_cast<int>(std::floor(crossings[i + 1] - 0.5f));
            for (int x = xa; x <= xb; ++x) c.set(x, y, m);
        }
    }
}

void fillRaggedTop(MapCanvas& c, uint8_t m, int x0, int x1, int yTop, int yBottom, int amplitude, int seed) {
    for (int x = x0; x <= x1; ++x) {
        // The noise is stretched from 0..1 to -1..1, so the edge strays both ways. With yTop 250
        // and amplitude 12, a value of -0.5 starts the column at row 244.
        float n = fractalNoise(x / 23.0f, 0.5f, seed, 3) * 2.0f - 1.0f;
        int top = yTop + static_cast<int>(std::lround(n * amplitude));
        for (int y = top; y <= yBottom; ++y) c.set(x, y, m);
    }
}

void fillRaggedBottom(MapCanvas& c, uint8_t m, int x0, int x1, int yTop, int yBottom, int amplitude, int seed) {
    for (int x = x0; x <= x1; ++x) {
        float n = fractalNoise(x / 19.0f, 7.5f, seed, 3) * 2.0f - 1.0f;
        int bottom = yBottom + static_cast<int>(std::lround(n * amplitude));
        for (int y = yTop; y <= bottom; ++y) c.set(x, y, m);
    }
}

void fillBlob(MapCanvas& c, uint8_t m, int cx, int cy, int rx, int ry, int seed) {
    // The wobble below stays within 0.75 and 1.25 radii, so a box of two radii each way never cuts
    // the blob off.
    for (int y = cy - ry * 2; y <= cy + ry * 2; ++y)
        for (int x = cx - rx * 2; x <= cx + rx * 2; ++x) {
            float dx = (x - cx) / static_cast<float>(rx), dy = (y - cy) / static_cast<float>(ry);
            float wobble = 0.75f + 0.5f * fractalNoise(x / 9.0f, y / 9.0f, seed, 2);
            if (dx * dx + dy * dy <= wobble * wobble) c.set(x, y, m);
        }
}

float hashNoise(int x, int y, int seed) {
    // Unsigned arithmetic wraps by rule, so negative coordinates and large products give the same
    // hash everywhere.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits fit a float exactly; both 0 and 1 can come out.
    return (h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float valueNoise(float x, float y, int seed) {
    // A plain cast would round towards zero; floor puts -0.5 in cell -1 with a fraction of 0.5.
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    // Easing flattens the slope at both ends, so no crease shows where cells meet: 0.25 becomes
    // about 0.156.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = hashNoise(ix, iy, seed), b = hashNoise(ix + 1, iy, seed);
    float c = hashNoise(ix, iy + 1, seed), d = hashNoise(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

float fractalNoise(float x, float y, int seed, int octaves) {
    float sum = 0, weight = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave has its own seed, so the layers do not repeat one another. Later ones are
        // finer and weigh half as much.
        sum += valueNoise(x, y, seed + 31 * i) * weight;
        total += weight;
        x *= 2.03f;
        y *= 2.03f;
        weight *= 0.5f;
    }
    // Dividing by the summed weights, 0.875 for three octaves, brings the result back to 0..1. It
    // needs at least one octave.
    return sum / total;
}
