// contact_sheet.cpp -- one PNG for reviewing the content of a game folder:
// every texture enlarged over a checkerboard, the sprites also as the game
// shows them (16 x 18 over light and dark ground), the font in use, and
// every map picture in small; the panel pictograms as a map shows them, and
// the hole as tunnels, shafts and craters show it over light and dark ground.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>

#include "content.h"
#include "image.h"

namespace {

constexpr int sheetWidth = 1064, margin = 20;
constexpr Rgba paper = {0x2A, 0x2A, 0x30, 0xFF};

Rgba over(Rgba top, Rgba under) {
    int a = top.a;
    return {static_cast<uint8_t>((top.r * a + under.r * (255 - a)) / 255),
            static_cast<uint8_t>((top.g * a + under.g * (255 - a)) / 255),
            static_cast<uint8_t>((top.b * a + under.b * (255 - a)) / 255), 255};
}

Rgba checker(int x, int y) {
    return ((x / 8 + y / 8) % 2) ? Rgba{0x9A, 0x9A, 0xA2, 0xFF} : Rgba{0x6E, 0x6E, 0x78, 0xFF};
}

// Bilinear sample with wrap-around, the way the game's textures are filtered.
Rgba sample(const Image& image, float s, float t) {
    float x = s * image.width - 0.5f, y = t * image.height - 0.5f;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    auto at = [&](int u, int v) {
        return pixelAt(image, ((u % image.width) + image.width) % image.width,
                       ((v % image.height) + image.height) % image.height);
    };
    float out[4] = {};
    for (int k = 0; k < 4; ++k) {
        int u = x0 + (k & 1), v = y0 + (k >> 1);
        float w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
        Rgba p = at(u, v);
        out[0] += p.r * p.a * w;
        out[1] += p.g * p.a * w;
        out[2] += p.b * p.a * w;
        out[3] += p.a * w;
    }
    if (out[3] <= 0) return {0, 0, 0, 0};
    return {static_cast<uint8_t>(out[0] / out[3]), static_cast<uint8_t>(out[1] / out[3]),
            static_cast<uint8_t>(out[2] / out[3]), static_cast<uint8_t>(out[3] + 0.5f)};
}

struct Sheet {
    Image image;
    const Image* font = nullptr;
    int cursorX = margin, cursorY = margin, rowHeight = 0;
};

void grow(Sheet& sheet, int bottom) {
    if (bottom <= sheet.image.height) return;
    sheet.image.pixels.resize(static_cast<size_t>(sheet.image.width) * bottom, paper);
    sheet.image.height = bottom;
}

// Prints with the game's own glyph sheet: 16 x 16 cells, 10-pixel advance.
void text(Sheet& sheet, int x, int y, const std::string& s, Rgba tint = {255, 255, 255, 255}) {
    if (!sheet.font) return;
    grow(sheet, y + 16);
    for (unsigned char ch : s) {
        if (ch >= 32 && ch < 128) {
            int cell = ch - 32, cx = (cell % 16) * 16, cy = (cell / 16) * 16;
            for (int v = 0; v < 16; ++v)
                for (int u = 0; u < 16; ++u) {
                    Rgba g = pixelAt(*sheet.font, cx + u, cy + v);
                    g = {static_cast<uint8_t>(g.r * tint.r / 255), static_cast<uint8_t>(g.g * tint.g / 255),
                         static_cast<uint8_t>(g.b * tint.b / 255), g.a};
                    if (inside(sheet.image, x + u, y + v)) pixelAt(sheet.image, x + u, y + v) = over(g, pixelAt(sheet.image, x + u, y + v));
                }
        }
        x += 10;
    }
}

void newRow(Sheet& sheet, int gap = 12) {
    sheet.cursorX = margin;
    sheet.cursorY += sheet.rowHeight + gap;
    sheet.rowHeight = 0;
}

// Places a box of w x h at the cursor with a caption under it; returns its top-left.
std::pair<int, int> place(Sheet& sheet, int w, int h, const std::string& caption) {
    int captionWidth = caption.empty() ? 0 : 10 * static_cast<int>(caption.size()) + 6;
    int boxWidth = std::max(w, captionWidth);
    if (sheet.cursorX + boxWidth > sheetWidth - margin && sheet.cursorX > margin) newRow(sheet);
    int x = sheet.cursorX, y = sheet.cursorY;
    grow(sheet, y + h + 20);
    if (!caption.empty()) text(sheet, x, y + h + 2, caption, {0xD0, 0xD0, 0xD8, 0xFF});
    sheet.cursorX += boxWidth + 14;
    sheet.rowHeight = std::max(sheet.rowHeight, h + 20);
    return {x, y};
}

// The texture enlarged texel by texel over a checkerboard.
void enlarged(Sheet& sheet, const Image& image, int scale, const std::string& caption) {
    auto [x0, y0] = place(sheet, image.width * scale, image.height * scale, caption);
    for (int y = 0; y < image.height * scale; ++y)
        for (int x = 0; x < image.width * scale; ++x)
            pixelAt(sheet.image, x0 + x, y0 + y) = over(pixelAt(image, x / scale, y / scale), checker(x, y));
}

// A sprite as the game draws it: the whole texture on a 16 x 18 quad,
// filtered, over a strip of sky and a strip of earth, then enlarged.
void asShown(Sheet& sheet, const Image& image, int scale, const std::string& caption) {
    constexpr int w = 16, h = 18;
    auto [x0, y0] = place(sheet, w * 2 * scale + scale * 2, h * scale, caption);
    for (int half = 0; half < 2; ++half) {
        Rgba ground = half ? Rgba{0x8C, 0x5A, 0x34, 0xFF} : Rgba{0xC8, 0xE4, 0xF4, 0xFF};
        int left = x0 + half * (w * scale + scale * 2);
        for (int y = 0; y < h * scale; ++y)
            for (int x = 0; x < w * scale; ++x) {
                float s = ((x / scale) + 0.5f) / w, t = 1 - ((y / scale) + 0.5f) / h;
                // Texture rows are stored from the bottom, as the game uploads them.
                Rgba p = sample(image, s, 1 - t);
                pixelAt(sheet.image, left + x, y0 + y) = over(p, ground);
            }
    }
}

Image shrink(const Image& image, int w, int h) {
    Image out = makeImage(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx0 = x * image.width / w, sx1 = std::max(sx0 + 1, (x + 1) * image.width / w);
            int sy0 = y * image.height / h, sy1 = std::max(sy0 + 1, (y + 1) * image.height / h);
            long r = 0, g = 0, b = 0, n = 0;
            for (int v = sy0; v < sy1; ++v)
                for (int u = sx0; u < sx1; ++u) {
                    Rgba p = pixelAt(image, u, v);
                    // Free cells (alpha 0) are dimmed so the solid ground stands out.
                    Rgba q = p.a ? Rgba{p.r, p.g, p.b, 255} : Rgba{static_cast<uint8_t>(p.r / 3), static_cast<uint8_t>(p.g / 3), static_cast<uint8_t>(p.b / 3), 255};
                    r += q.r;
                    g += q.g;
                    b += q.b;
                    ++n;
                }
            pixelAt(out, x, y) = {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n), 255};
        }
    return out;
}

// Stretches a texture over a quad of the playfield (x0..x1, y0..y1), blended
// by its alpha as the game draws it; texture rows are stored from the bottom.
void drawQuad(Image& target, const Image& texture, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (!inside(target, x, y)) continue;
            float s = (x - x0 + 0.5f) / (x1 - x0), t = (y - y0 + 0.5f) / (y1 - y0);
            pixelAt(target, x, y) = over(sample(texture, s, t), pixelAt(target, x, y));
        }
}

// The hole where diggers and bombs leave it: across each of four grounds
// (free cells above, solid below) a tunneler's run along the floor, a
// digger's shaft and a crater, drawn in the records' order and sizes.
void holesAsShown(Sheet& sheet, const Image& hole) {
    struct Ground {
        Rgba air, solid;
        const char* caption;
    };
    const Ground grounds[] = {{{0xA8, 0xCC, 0xEE, 0xFF}, {0x7C, 0x54, 0x30, 0xFF}, "sky over earth"},
                              {{0x26, 0x20, 0x22, 0xFF}, {0x70, 0x6E, 0x78, 0xFF}, "cave over rock"},
                              {{0x12, 0x18, 0x3A, 0xFF}, {0x9C, 0xC8, 0xE8, 0xFF}, "night over ice"},
                              {{0xD8, 0x78, 0x60, 0xFF}, {0x52, 0x2E, 0x46, 0xFF}, "sunset over hills"}};
    constexpr int w = 110, h = 60, floor = 24, scale = 2;
    for (const Ground& g : grounds) {
        Image field = makeImage(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixelAt(field, x, y) = y < floor ? g.air : g.solid;
        // Feet on the row above the floor: tunnel bites x-5..x+5, y-10..y+1.
        for (int k = 0; k < 10; ++k) drawQuad(field, hole, 8 + 3 * k - 5, floor - 1 - 10, 8 + 3 * k + 5, floor - 1 + 1);
        for (int k = 0; k < 10; ++k) drawQuad(field, hole, 60 - 5, floor - 1 + 3 * k - 5, 60 + 5, floor - 1 + 3 * k + 6);
        drawQuad(field, hole, 90 - 8, floor - 1 - 10, 90 + 8, floor - 1 + 6);
        auto [x0, y0] = place(sheet, w * scale, h * scale, g.caption);
        for (int y = 0; y < h * scale; ++y)
            for (int x = 0; x < w * scale; ++x) pixelAt(sheet.image, x0 + x, y0 + y) = pixelAt(field, x / scale, y / scale);
    }
}

// The panel strip of a map picture, buttons and pictograms, at play size and
// twice enlarged.
void panelAsShown(Sheet& sheet, const Image& map) {
    constexpr int left = 196, top = 4, w = 400, h = 72;
    for (int scale : {1, 2}) {
        auto [x0, y0] = place(sheet, w * scale, h * scale, scale == 1 ? "panel, as shown" : "enlarged");
        for (int y = 0; y < h * scale; ++y)
            for (int x = 0; x < w * scale; ++x) {
                Rgba p = pixelAt(map, left + x / scale, top + y / scale);
                pixelAt(sheet.image, x0 + x, y0 + y) = {p.r, p.g, p.b, 255};
            }
    }
}

}  // namespace

bool writeContactSheet(const std::string& pngPath, const std::string& gameDir) {
    namespace fs = std::filesystem;
    const std::string textures = gameDir + "/Data/Textures/";
    Sheet sheet;
    sheet.image = makeImage(sheetWidth, margin, paper);
    Image font;
    if (readTga(textures + "font.TGA", font) && font.width == 256 && font.height == 128) sheet.font = &font;

    text(sheet, margin, sheet.cursorY, "Wibbos content: " + gameDir);
    sheet.rowHeight = 16;
    newRow(sheet, 14);

    static const char* jobs[] = {"walker", "builder", "blocker", "tunneler", "digger", "floater", "climber"};
    std::vector<Image> sprites;
    for (int i = 1; i <= 14; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "wibbo_%02d", i);
        Image image;
        if (!readTga(textures + name + ".TGA", image)) {
            std::fprintf(stderr, "assetgen: %s%s.TGA is missing or unreadable\n", textures.c_str(), name);
            return false;
        }
        enlarged(sheet, image, 4, std::string(name + 6) + " " + jobs[(i - 1) / 2]);
        sprites.push_back(image);
    }
    newRow(sheet);
    text(sheet, margin, sheet.cursorY, "as shown, 16 x 18 on sky and on earth:", {0xD0, 0xD0, 0xD8, 0xFF});
    sheet.rowHeight = 16;
    newRow(sheet, 8);
    for (int i = 0; i < 14; ++i) asShown(sheet, sprites[i], 3, "");
    newRow(sheet);

    Image hole;
    for (const char* name : {"Arrow_down", "wibbo_marker", "hole", "stair"}) {
        Image image;
        if (!readTga(textures + name + ".TGA", image)) {
            std::fprintf(stderr, "assetgen: %s%s.TGA is missing or unreadable\n", textures.c_str(), name);
            return false;
        }
        enlarged(sheet, image, image.width <= 4 ? 16 : 4, name);
        if (std::string(name) == "hole") hole = image;
    }
    newRow(sheet);
    text(sheet, margin, sheet.cursorY, "the hole as shown: a tunnel along the floor, a shaft, a crater:", {0xD0, 0xD0, 0xD8, 0xFF});
    sheet.rowHeight = 16;
    newRow(sheet, 8);
    holesAsShown(sheet, hole);
    newRow(sheet);
    if (sheet.font) {
        enlarged(sheet, font, 4, "font");
        newRow(sheet);
        // The HUD lines as the game prints them, over light and dark ground.
        auto [x0, y0] = place(sheet, 1024, 60, "");
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 1024; ++x)
                pixelAt(sheet.image, x0 + x, y0 + y) = x < 512 ? Rgba{0xE8, 0xE0, 0xC0, 0xFF} : Rgba{0x30, 0x48, 0x30, 0xFF};
        for (int half = 0; half < 2; ++half) {
            text(sheet, x0 + 10 + half * 512, y0 + 4, "Time Left: 123  XX");
            text(sheet, x0 + 10 + half * 512, y0 + 22, "Rescued:  5/ 3/20");
            text(sheet, x0 + 10 + half * 512, y0 + 40, "10", {255, 0, 0, 255});
            text(sheet, x0 + 60 + half * 512, y0 + 40, "The quick brown fox 0123456789!");
        }
        newRow(sheet);
    }

    std::vector<std::pair<int, fs::path>> maps;
    std::error_code error;
    const std::regex mapName("map([0-9]+)\\.tga", std::regex::icase);
    for (const auto& entry : fs::directory_iterator(gameDir + "/Data/Maps", error)) {
        std::smatch m;
        std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, mapName)) maps.push_back({std::stoi(m[1]), entry.path()});
    }
    std::sort(maps.begin(), maps.end());
    Image first;
    if (!maps.empty() && readTga(maps.front().second.string(), first) && first.width == 640 && first.height == 480) {
        panelAsShown(sheet, first);
        newRow(sheet);
    }
    if (!maps.empty()) {
        text(sheet, margin, sheet.cursorY, "maps, free cells dimmed:", {0xD0, 0xD0, 0xD8, 0xFF});
        sheet.rowHeight = 16;
        newRow(sheet, 8);
    }
    for (const auto& [number, path] : maps) {
        Image map;
        if (!readTga(path.string(), map)) continue;

        Image small = shrink(map, 160, 120);
        auto [x0, y0] = place(sheet, 160, 120, "map" + std::to_string(number));
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) pixelAt(sheet.image, x0 + x, y0 + y) = pixelAt(small, x, y);
    }
    newRow(sheet, 0);
    grow(sheet, sheet.cursorY + margin);
    return writePng(pngPath, sheet.image);
}
