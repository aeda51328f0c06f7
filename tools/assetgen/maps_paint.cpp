// maps_paint.cpp -- turns a level's cells into its map picture: textured
// ground with alpha 255, a backdrop in the free cells with alpha 0, the
// entrance hatch and the exit door, and a darker band under the HUD and panel.
#include "maps_paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "level/skill_panel.h"
#include "panel_pictograms.h"

namespace {

struct Colour {
    float r, g, b;
};

Colour mix(Colour a, Colour b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Colour scale(Colour a, float k) { return {a.r * k, a.g * k, a.b * k}; }
Rgba toRgba(Colour c, uint8_t alpha) {
    auto ch = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), alpha};
}

// Rows of solid ground above this cell in its column (0 on the surface), and
// whether a free cell touches it: the painters light the tops and line the faces.
struct CellContext {
    int depth;
    bool edge;
};

Colour paintRock(int x, int y, CellContext ctx, int seed) {
    float n = fractalNoise(x / 14.0f, y / 14.0f, seed, 4);
    float fine = hashNoise(x, y, seed + 5);
    Colour c = mix({88, 86, 96}, {132, 128, 138}, n);
    // Cracks: the thin valleys of a ridged noise.
    float r = std::fabs(fractalNoise(x / 30.0f, y / 30.0f, seed + 9, 3) - 0.5f);
    if (r < 0.018f) c = scale(c, 0.55f);
    // Strata run roughly level through the rock.
    float band = std::sin((y + 6 * valueNoise(x / 40.0f, 0, seed + 2)) / 5.0f);
    c = scale(c, 0.93f + 0.07f * band + 0.08f * (fine - 0.5f));
    if (ctx.depth < 2) c = mix(c, {170, 168, 160}, 0.6f);
    else if (ctx.depth < 4) c = mix(c, {150, 148, 140}, 0.3f);
    return c;
}

Colour paintEarth(int x, int y, CellContext ctx, int seed) {
    float n = fractalNoise(x / 10.0f, y / 10.0f, seed, 4);
    Colour c = mix({104, 70, 40}, {140, 96, 58}, n);
    // Pebbles: small round stones scattered through the soil.
    int cellX = x / 9, cellY = y / 9;
    float h = hashNoise(cellX, cellY, seed + 3);
    if (h > 0.72f) {
        float px = cellX * 9 + 2 + hashNoise(cellX, cellY, seed + 4) * 5;
        float py = cellY * 9 + 2 + hashNoise(cellX, cellY, seed + 6) * 5;
        float d = std::hypot(x - px, y - py);
        if (d < 2.2f) c = mix({150, 140, 128}, {200, 190, 176}, 1.0f - d / 2.2f);
    }
    // Roots reach down from the grass.
    if (ctx.depth > 3 && ctx.depth < 24) {
        float w = std::fabs(valueNoise(x / 4.0f, y / 22.0f, seed + 8) - 0.5f);
        if (w < 0.03f) c = mix(c, {70, 44, 24}, 0.8f);
    }
    if (ctx.depth < 5) {
        float blade = hashNoise(x, 0, seed + 11);
        int grass = 3 + static_cast<int>(blade * 3);
        if (ctx.depth < grass) c = mix({56, 140, 48}, {110, 190, 70}, hashNoise(x, y, seed + 12) * 0.6f + (ctx.depth == 0) * 0.4f);
    }
    return c;
}

Colour paintBrick(int x, int y, CellContext, int seed) {
    const int course = 8, length = 20;
    int row = y / course;
    int shifted = x + (row % 2) * (length / 2);
    int brick = shifted / length;
    bool mortar = (y % course == 0) || (shifted % length == 0);
    if (mortar) return mix({150, 140, 126}, {176, 166, 150}, hashNoise(x, y, seed));
    float tone = hashNoise(brick, row, seed + 1);
    Colour c = mix({132, 52, 38}, {176, 84, 56}, tone);
    float n = fractalNoise(x / 5.0f, y / 5.0f, seed + 2, 2);
    c = scale(c, 0.85f + 0.25f * n);
    // The lower edge of each brick lies in shadow.
    if (y % course == course - 1) c = scale(c, 0.8f);
    return c;
}

Colour paintMetal(int x, int y, CellContext ctx, int seed) {
    const int panelW = 32, panelH = 24;
    int px = x % panelW, py = y % panelH;
    float sheen = 0.5f + 0.5f * std::sin((x + y) / 23.0f);
    Colour c = mix({84, 92, 104}, {136, 146, 160}, sheen * 0.6f + 0.4f * fractalNoise(x / 40.0f, y / 8.0f, seed, 2));
    if (px == 0 || py == 0) c = {54, 58, 66};
    else if (px == 1 || py == 1) c = {170, 178, 190};
    // Rivets near each panel corner.
    for (int cx : {4, panelW - 4})
        for (int cy : {4, panelH - 4}) {
            float d = std::hypot(static_cast<float>(px - cx), static_cast<float>(py - cy));
            if (d < 1.8f) c = mix({200, 206, 214}, {120, 126, 136}, d / 1.8f);
        }
    // Hazard stripes along walked tops.
    if (ctx.depth < 3) c = (((x + y) / 6) % 2) ? Colour{210, 170, 40} : Colour{40, 40, 44};
    return c;
}

Colour paintIce(int x, int y, CellContext ctx, int seed) {
    float n = fractalNoise(x / 18.0f, y / 18.0f, seed, 4);
    Colour c = mix({120, 170, 210}, {180, 220, 245}, n);
    // Long diagonal highlights and a few dark fissures.
    float streak = std::sin((x * 0.7f - y) / 6.0f + 4 * valueNoise(x / 30.0f, y / 30.0f, seed + 1));
    if (streak > 0.93f) c = mix(c, {240, 250, 255}, 0.7f);
    float r = std::fabs(fractalNoise(x / 26.0f, y / 26.0f, seed + 7, 3) - 0.5f);
    if (r < 0.012f) c = mix(c, {60, 100, 150}, 0.7f);
    if (ctx.depth < 3) c = mix(c, {245, 250, 255}, 0.8f);
    return c;
}

Colour paintSand(int x, int y, CellContext ctx, int seed) {
    float n = fractalNoise(x / 12.0f, y / 6.0f, seed, 3);
    Colour c = mix({180, 150, 96}, {214, 186, 128}, n);
    c = scale(c, 0.92f + 0.16f * hashNoise(x, y, seed + 1));
    if (ctx.depth < 2) c = mix(c, {236, 214, 160}, 0.6f);
    return c;
}

Colour paintGround(uint8_t m, int x, int y, CellContext ctx, int seed) {
    Colour c;
    switch (m) {
        case matEarth: c = paintEarth(x, y, ctx, seed); break;
        case matBrick: c = paintBrick(x, y, ctx, seed); break;
        case matMetal: c = paintMetal(x, y, ctx, seed); break;
        case matIce: c = paintIce(x, y, ctx, seed); break;
        case matSand: c = paintSand(x, y, ctx, seed); break;
        default: c = paintRock(x, y, ctx, seed); break;
    }
    if (ctx.edge && ctx.depth > 0) c = scale(c, 0.7f);
    return c;
}

// Distant hills: a silhouette whose top wanders around base by amp rows.
bool belowRidge(int x, int y, float base, float amp, float wavelength, int seed) {
    return y > base - amp * fractalNoise(x / wavelength, 1.5f, seed, 4);
}

Colour paintBackdrop(Backdrop b, int x, int y, int seed) {
    float t = y / static_cast<float>(mapHeight);
    switch (b) {
        case backdropDay: {
            Colour c = mix({70, 130, 210}, {190, 220, 245}, t * 1.3f);
            float cloud = fractalNoise(x / 70.0f, y / 25.0f, seed + 1, 5);
            if (y > 90 && y < 260 && cloud > 0.62f) c = mix(c, {250, 252, 255}, (cloud - 0.62f) * 4.0f);
            if (belowRidge(x, y, 330, 120, 150, seed + 2)) c = mix(c, {120, 150, 190}, 0.6f);
            if (belowRidge(x, y, 390, 90, 90, seed + 3)) c = mix(c, {90, 140, 110}, 0.7f);
            return c;
        }
        case backdropSunset: {
            Colour c = t < 0.5f ? mix({60, 40, 110}, {220, 100, 80}, t * 2) : mix({220, 100, 80}, {250, 190, 110}, t * 2 - 1);
            float sun = std::hypot(x - 470.0f, y - 235.0f);
            if (sun < 46) c = mix({255, 230, 150}, c, sun / 46.0f * 0.4f);
            // The hills stand in front of the sun.
            if (belowRidge(x, y, 360, 140, 120, seed + 2)) c = mix({110, 60, 90}, {80, 44, 70}, t);
            if (belowRidge(x, y, 420, 80, 60, seed + 3)) c = mix({60, 34, 56}, {44, 24, 40}, t);
            return c;
        }
        case backdropNight: {
            Colour c = mix({8, 10, 30}, {30, 40, 80}, t);
            float star = hashNoise(x, y, seed + 1);
            if (star > 0.9975f) c = mix(c, {255, 255, 240}, 0.5f + 0.5f * hashNoise(y, x, seed + 2));
            float moon = std::hypot(x - 520.0f, y - 130.0f);
            if (moon < 26) c = mix({240, 240, 220}, {200, 200, 190}, fractalNoise(x / 6.0f, y / 6.0f, seed + 3, 2));
            else if (moon < 40) c = mix(c, {60, 70, 110}, 1.0f - (moon - 26) / 14.0f);
            if (belowRidge(x, y, 400, 160, 110, seed + 4)) c = mix(c, {30, 40, 70}, 0.8f);
            return c;
        }
        case backdropDusk: {
            Colour c = mix({40, 30, 80}, {200, 120, 120}, t * 1.1f);
            float star = hashNoise(x, y, seed + 1);
            if (y < 200 && star > 0.998f) c = mix(c, {255, 240, 220}, 0.8f);
            if (belowRidge(x, y, 380, 110, 70, seed + 2)) c = mix(c, {70, 50, 90}, 0.8f);
            return c;
        }
        case backdropFactory: {
            Colour c = mix({30, 34, 44}, {60, 62, 70}, t);
            // Girders and pipes far behind.
            if ((x % 80) < 6 || (y % 90) < 4) c = mix(c, {70, 76, 90}, 0.6f);
            if (((x + 2 * y) % 80) < 3 && (y % 90) > 4) c = mix(c, {70, 76, 90}, 0.3f);
            float lamp = std::hypot(static_cast<float>((x % 160) - 80), static_cast<float>(y - 120));
            if (lamp < 60) c = mix(c, {140, 120, 70}, (1.0f - lamp / 60.0f) * 0.4f);
            return c;
        }
        case backdropCave:
        default: {
            // A mid-tone cave wall: dark holes and bright sparks both show on it.
            float n = fractalNoise(x / 24.0f, y / 24.0f, seed + 1, 4);
            Colour c = mix({64, 54, 50}, {104, 90, 80}, n);
            float crystal = hashNoise(x / 3, y / 3, seed + 2);
            if (crystal > 0.996f) c = {90, 150, 170};
            return c;
        }
    }
}

void drawEntrance(Image& image, const MapCanvas& cells, int sx, int sy) {
    // A wooden hatch hanging above the start point, its trapdoor open below.
    for (int y = sy - 30; y <= sy - 6; ++y)
        for (int x = sx - 16; x <= sx + 16; ++x) {
            if (cells.at(x, y) != matFree || !inside(image, x, y)) continue;
            Rgba& p = pixelAt(image, x, y);
            bool frame = x <= sx - 13 || x >= sx + 13 || y <= sy - 27;
            bool plank = ((x - sx + 16) % 7) == 0;
            Colour wood = mix({96, 60, 30}, {140, 92, 48}, hashNoise(x / 7, y, 5));
            Colour c = frame ? scale(wood, 0.8f) : (y > sy - 10 ? Colour{20, 14, 10} : (plank ? scale(wood, 0.6f) : wood));
            if (frame && ((x + y) % 11 == 0)) c = {190, 180, 160};
            Rgba r = toRgba(c, p.a);
            p = r;
        }
    // The open flaps.
    for (int i = 0; i < 8; ++i) {
        for (int w = 0; w < 2; ++w) {
            int yy = sy - 6 + i;
            for (int xx : {sx - 13 + w - i / 2, sx + 13 - w + i / 2}) {
                if (cells.at(xx, yy) != matFree || !inside(image, xx, yy)) continue;
                Rgba& p = pixelAt(image, xx, yy);
                p = toRgba({120, 80, 40}, p.a);
            }
        }
    }
}

void drawExit(Image& image, const MapCanvas& cells, int left, int top, int right, int bottom) {
    // A stone door frame around the zone with a warm glow inside it.
    int floor = bottom;
    for (int y = top + 1; y < bottom; ++y)
        if (cells.at((left + right) / 2, y) != matFree) {
            floor = y;
            break;
        }
    int cx = (left + right) / 2;
    int halfW = (right - left) / 2;
    int archTop = std::max(top - 14, floor - 44);
    for (int y = archTop - 6; y < floor; ++y)
        for (int x = left - 6; x <= right + 6; ++x) {
            if (cells.at(x, y) != matFree || !inside(image, x, y)) continue;
            float dx = static_cast<float>(x - cx);
            float archY = archTop + halfW - std::sqrt(std::max(0.0f, halfW * halfW - dx * dx));
            float outerY = archTop + halfW - std::sqrt(std::max(0.0f, (halfW + 6.0f) * (halfW + 6.0f) - dx * dx)) - 6;
            Rgba& p = pixelAt(image, x, y);
            if (std::fabs(dx) <= halfW && y >= archY) {
                float glow = 1.0f - std::fabs(dx) / (halfW + 1.0f);
                float rise = (y - archY) / std::max(1.0f, floor - archY);
                p = toRgba(mix({255, 190, 60}, {255, 250, 200}, glow * (0.4f + 0.6f * rise)), p.a);
            } else if (std::fabs(dx) <= halfW + 6 && y >= outerY) {
                bool joint = ((y - archTop) % 9 == 0) || (x == left - 6 || x == right + 6);
                Colour stone = mix({110, 104, 98}, {160, 152, 140}, hashNoise(x / 3, y / 3, 77));
                p = toRgba(joint ? scale(stone, 0.6f) : stone, p.a);
            }
        }
}

void shadeBands(Image& image) {
    // The HUD and panel print white on the top strip: keep it dark and calm.
    for (int y = 0; y < 92; ++y) {
        float k = y < 80 ? 0.42f : 0.42f + (y - 80) / 12.0f * 0.58f;
        for (int x = 0; x < image.width; ++x) {
            Rgba& p = pixelAt(image, x, y);
            p.r = static_cast<uint8_t>(p.r * k);
            p.g = static_cast<uint8_t>(p.g * k);
            p.b = static_cast<uint8_t>(p.b * k);
        }
    }
    // A faint frame around each panel button shows where to click.
    for (int k = 0; k < panelAreaCount; ++k) {
        int x0 = panelAreaLeft(k), x1 = panelAreaLeft(k) + panelButtonWidth - 1;
        for (int x = x0; x <= x1; ++x)
            for (int y : {panelTop, panelBottom}) {
                Rgba& p = pixelAt(image, x, y);
                p.r = static_cast<uint8_t>(std::min(255, p.r + 40));
                p.g = static_cast<uint8_t>(std::min(255, p.g + 40));
                p.b = static_cast<uint8_t>(std::min(255, p.b + 48));
            }
        for (int y = panelTop; y <= panelBottom; ++y)
            for (int x : {x0, x1}) {
                Rgba& p = pixelAt(image, x, y);
                p.r = static_cast<uint8_t>(std::min(255, p.r + 40));
                p.g = static_cast<uint8_t>(std::min(255, p.g + 40));
                p.b = static_cast<uint8_t>(std::min(255, p.b + 48));
            }
    }
}

// For every solid cell, how far it lies from the nearest free cell (a 3-4
// chamfer distance in pixels; the field's edges count as ground). The painter
// darkens ground with it, so a slab that one digger or tunneler run (30
// pixels) cannot get through has a dark core and looks as thick as it is,
// while a floor thin enough to dig stays light all through.
std::vector<float> distanceToAir(const MapCanvas& cells) {
    const float far = 1e6f;
    std::vector<float> d(static_cast<size_t>(mapWidth) * mapHeight);
    auto at = [&d](int x, int y) -> float& { return d[static_cast<size_t>(y) * mapWidth + x]; };
    for (int y = 0; y < mapHeight; ++y)
        for (int x = 0; x < mapWidth; ++x) at(x, y) = cells.at(x, y) == matFree ? 0.0f : far;
    auto relax = [&](int x, int y, int dx, int dy, float step) {
        int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= mapWidth || ny >= mapHeight) return;
        at(x, y) = std::min(at(x, y), at(nx, ny) + step);
    };
    for (int y = 0; y < mapHeight; ++y)
        for (int x = 0; x < mapWidth; ++x) {
            relax(x, y, -1, 0, 1.0f);
            relax(x, y, 0, -1, 1.0f);
            relax(x, y, -1, -1, 1.4f);
            relax(x, y, 1, -1, 1.4f);
        }
    for (int y = mapHeight - 1; y >= 0; --y)
        for (int x = mapWidth - 1; x >= 0; --x) {
            relax(x, y, 1, 0, 1.0f);
            relax(x, y, 0, 1, 1.0f);
            relax(x, y, 1, 1, 1.4f);
            relax(x, y, -1, 1, 1.4f);
        }
    return d;
}

// Light on ground within a few pixels of air, falling off toward the core of
// anything thicker than one dig.
float thicknessShade(float distance) {
    float t = std::clamp((distance - 4.0f) / 14.0f, 0.0f, 1.0f);
    return 1.0f - 0.38f * t * t * (3 - 2 * t);
}

}  // namespace

Image paintMap(const MapCanvas& cells, const LevelDesign& level, int seed) {
    Image image = makeImage(mapWidth, mapHeight);
    const std::vector<float> air = distanceToAir(cells);
    for (int x = 0; x < mapWidth; ++x) {
        int depth = 0;
        bool roofed = false;
        for (int y = 0; y < mapHeight; ++y) {
            uint8_t m = cells.at(x, y);
            if (m == matFree) {
                depth = 0;
                bool hall = roofed && x >= level.interior[0] && y >= level.interior[1] && x <= level.interior[2] &&
                            y <= level.interior[3];
                Colour c = paintBackdrop(hall ? backdropCave : level.backdrop, x, y, seed);
                // A hall is a hollow, darker and cooler than any ground, so a
                // floor over one never reads as ground all the way down.
                if (hall) c = mix(scale(c, 0.5f), {20, 22, 34}, 0.45f);
                pixelAt(image, x, y) = toRgba(c, 0);
                continue;
            }
            roofed = true;
            bool edge = cells.at(x - 1, y) == matFree || cells.at(x + 1, y) == matFree || cells.at(x, y + 1) == matFree;
            bool openAbove = y == 0 ? false : cells.at(x, y - 1) == matFree;
            if (openAbove) depth = 0;
            CellContext ctx{depth, edge};
            Colour ground = paintGround(m, x, y, ctx, seed);
            ground = scale(ground, thicknessShade(air[static_cast<size_t>(y) * mapWidth + x]));
            pixelAt(image, x, y) = toRgba(ground, 255);
            ++depth;
        }
    }
    // Grass blades stand in the free cells over earth; they stay walk-through.
    for (int x = 0; x < mapWidth; ++x)
        for (int y = 1; y < mapHeight; ++y) {
            if (cells.at(x, y) != matEarth || cells.at(x, y - 1) != matFree) continue;
            bool inHall = x >= level.interior[0] && y >= level.interior[1] && x <= level.interior[2] && y <= level.interior[3] + 1;
            if (inHall) continue;
            float h = hashNoise(x, y, seed + 71);
            int blade = h > 0.55f ? 1 + static_cast<int>((h - 0.55f) * 9) : 0;
            for (int k = 1; k <= blade && cells.at(x, y - k) == matFree; ++k) {
                Rgba& p = pixelAt(image, x, y - k);
                p = toRgba(mix({60, 150, 50}, {120, 200, 80}, k / 4.0f), p.a);
            }
        }
    drawEntrance(image, cells, level.startX, level.startY);
    drawExit(image, cells, level.exitLeft, level.exitTop, level.exitRight, level.exitBottom);
    shadeBands(image);
    paintPanelPictograms(image);
    return image;
}
