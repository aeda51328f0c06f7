// pictures.cpp -- the dialog pictures (103 title, 106 won, 107 lost) and the
// program icon (128): as BMP files for people and as a C++ source of pixel
// arrays that the SDL program embeds.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>

#include "content.h"
#include "creature.h"
#include "font.h"
#include "icons.h"
#include "image.h"

namespace {

// Draws four pictures in memory and sends them out in two forms: BMP files, and a generated C++
// source holding the same pixels as arrays. Both writers call dialogPictures, which draws the
// whole list afresh each time, so they share no state and can run in either order. The title and
// the two reports begin as opaque black images that letter and paste blend onto. The channels
// value of each entry tells both writers whether to store alpha.
struct Picture {
    int resourceId;
    const char* file;
    Image image;
    int channels;  // 3: opaque on black, 4: with alpha
};

// Lays the text's ink over the picture, coloured per pixel, with its pen start at (x, baseline).
void letter(Image& image, const Coverage& text, int x, int baseline, const std::function<Rgba(int, int)>& colourAt) {
    for (int y = 0; y < text.height; ++y)
        for (int u = 0; u < text.width; ++u) {
            float a = coverageAt(text, u, y);
            if (a <= 0) continue;
            // penX and baseline give the pen's place inside the coverage grid. A caller that wants
            // the grid's left edge at a certain column therefore has to add text.penX to x, as the
            // calls below do.
            int px = x - text.penX + u, py = baseline - text.baseline + y;
            Rgba c = colourAt(px, py);
            // Coverage replaces whatever alpha colourAt returned: 0.5 becomes 128.
            c.a = static_cast<uint8_t>(a * 255 + 0.5f);
            blendPixel(image, px, py, c);
        }
}

int textWidth(const Coverage& c) { return c.width; }

Rgba lerp(Rgba a, Rgba b, float t) {
    // Callers may pass t beyond 1, as wonPicture does; without the clamp a channel could leave
    // 0..255 and its conversion to uint8_t would be undefined.
    t = std::clamp(t, 0.0f, 1.0f);
    return {static_cast<uint8_t>(a.r + (b.r - a.r) * t), static_cast<uint8_t>(a.g + (b.g - a.g) * t),
            static_cast<uint8_t>(a.b + (b.b - a.b) * t), 255};
}

// Canvas pixels laid over an opaque picture at (x, y).
void paste(Image& image, const Image& art, int x, int y) {
    for (int v = 0; v < art.height; ++v)
        for (int u = 0; u < art.width; ++u) blendPixel(image, x + u, y + v, pixelAt(art, u, v));
}

// The Wibbo walking, at any size: the walker sprite's shapes on a bigger canvas.
Image creature(float scale) {
    // Only the pixel size follows the scale, while the shapes keep their 16 x 18 units: a scale of
    // 2.5 gives 40 x 45 pixels.
    int w = static_cast<int>(std::ceil(16 * scale)), h = static_cast<int>(std::ceil(18 * scale));
    Canvas c = makeCanvas(16, 18, w, h, 6);
    using namespace wibbo;
    drawFoot(c, 5.4f, 16.9f);
    drawFoot(c, 10.8f, 16.9f);
    drawAntenna(c, {7.0f, 7.4f}, {5.3f, 3.0f}, 1.3f);
    drawBody(c, 8.0f, 11.3f, 4.6f, 4.7f);
    drawEye(c, 10.3f, 10.0f, 1.55f, 1.95f, 0.8f, 0.1f);
    drawArm(c, {7.4f, 12.6f}, {9.4f, 13.9f});
    outline(c, 0.5f, rim);
    return resolve(c, rim);
}

Image titlePicture() {
    Image image = makeImage(250, 100, {0, 0, 0, 255});
    Typeface* big = openTypeface(sansBoldFont, 46, 46);
    Typeface* small = openTypeface(sansBoldFont, 11, 11);
    if (!big || !small) {
        // At least one of the two is null here, so closeTypeface has to accept null. The caller
        // still gets a picture, plain black.
        closeTypeface(big);
        closeTypeface(small);
        return image;
    }
    Coverage title = rasteriseText(big, "Wibbos", 1);
    Coverage credit = rasteriseText(small, "a puzzle of small walkers", 1);
    closeTypeface(big);
    closeTypeface(small);

    Image hero = creature(2.5f);
    int gap = 8, total = textWidth(title) + gap + hero.width;
    // Title, gap and creature are centred as one block: a title 150 wide with a creature 40 wide
    // totals 198, so x is 26.
    int x = (250 - total) / 2, baseline = 62;
    // Light lettering: white at the top, a pale sky blue at the foot.
    letter(image, title, x + title.penX, baseline, [&](int, int y) {
        // baseline - title.baseline is the top row of the lettering, so t runs from 0 there to
        // just under 1 at the bottom row.
        return lerp({255, 255, 255, 255}, {150, 222, 250, 255}, (y - (baseline - title.baseline)) / float(title.height));
    });
    paste(image, hero, x + textWidth(title) + gap, baseline - hero.height + 3);
    letter(image, credit, (250 - textWidth(credit)) / 2 + credit.penX, 86,
           [](int, int) { return Rgba{200, 200, 210, 255}; });
    return image;
}

Image reportPicture(const std::string& words, const std::function<Rgba(float, float)>& shade) {
    Image image = makeImage(200, 50, {0, 0, 0, 255});
    // The largest lettering that leaves a margin of 12 pixels each side.
    Coverage text;
    // Tries 34, 32 and so on down to 12 and stops at the first width of at most 176. If even 12 is
    // too wide, that last lettering is used as it is.
    for (int size = 34; size >= 12; size -= 2) {
        Typeface* face = openTypeface(sansBoldFont, size, size);
        if (!face) return image;
        text = rasteriseText(face, words, 2);
        closeTypeface(face);
        if (text.width <= 200 - 24) break;
    }
    int x = (200 - text.width) / 2, top = (50 - text.height) / 2;
    letter(image, text, x + text.penX, top + text.baseline, [&](int px, int py) {
        return shade((px - x) / float(text.width), (py - top) / float(text.height));
    });
    return image;
}

Image wonPicture() {
    // Green at the left shading into yellow at the right, lit from above.
    return reportPicture("YOU WIN", [](float u, float v) {
        Rgba across = lerp({40, 200, 60, 255}, {250, 230, 40, 255}, u);
        // The whitening starts at 35 percent on the top row and is gone at v = 0.625, where v *
        // 1.6 reaches 1; below that lerp's clamp holds the plain colour.
        return lerp(lerp(across, {255, 255, 255, 255}, 0.35f), across, v * 1.6f);
    });
}

Image lostPicture() {
    return reportPicture("YOU LOSE", [](float, float v) { return lerp({170, 24, 24, 255}, {110, 8, 12, 255}, v); });
}

std::vector<Picture> dialogPictures() {
    return {{103, "title_103.bmp", titlePicture(), 3},
            {106, "won_106.bmp", wonPicture(), 3},
            {107, "lost_107.bmp", lostPicture(), 3},
            {128, "icon_128.bmp", programIcon(32), 4}};
}

// BMP, bottom-up rows: 24 bits for opaque pictures; 32 bits with an alpha
// mask (a version 4 header) for the icon.
bool writeBmp(const std::string& path, const Image& image, int channels) {
    makeParentFolders(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const uint32_t headerSize = channels == 4 ? 108 : 40;
    // BMP rows are padded to a multiple of four bytes: 250 opaque pixels take 750 bytes, stored as
    // 752.
    const uint32_t rowBytes = (static_cast<uint32_t>(image.width) * channels + 3) & ~3u;
    const uint32_t dataBytes = rowBytes * static_cast<uint32_t>(image.height);
    out.write("BM", 2);
    putLittle32(out, 14 + headerSize + dataBytes);
    putLittle32(out, 0);
    // Offset of the first pixel byte, 54 or 122. It relies on exactly headerSize bytes being
    // written after the 14-byte file header.
    putLittle32(out, 14 + headerSize);
    putLittle32(out, headerSize);
    putLittle32(out, static_cast<uint32_t>(image.width));
    // A positive height declares bottom-up rows, so the loop below has to start at the last row.
    putLittle32(out, static_cast<uint32_t>(image.height));
    putLittle16(out, 1);
    putLittle16(out, static_cast<uint32_t>(channels * 8));
    putLittle32(out, channels == 4 ? 3 : 0);  // BI_BITFIELDS or BI_RGB
    putLittle32(out, dataBytes);
    putLittle32(out, 2835);  // 72 dpi
    putLittle32(out, 2835);
    putLittle32(out, 0);
    putLittle32(out, 0);
    if (channels == 4) {
        // The masks, colour space and zeros add 68 bytes, which bring the 40 written so far to the
        // announced 108. Read as little-endian words, the masks match the blue, green, red, alpha
        // byte order used below.
        putLittle32(out, 0x00FF0000);
        putLittle32(out, 0x0000FF00);
        putLittle32(out, 0x000000FF);
        putLittle32(out, 0xFF000000);
        putLittle32(out, 0x73524742);  // 'sRGB'
        for (int i = 0; i < 12; ++i) putLittle32(out, 0);  // end points and gamma, unused for sRGB
    }
    // One buffer serves every row; the padding bytes at its end are never written to and stay
    // zero.
    std::vector<char> row(rowBytes, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        size_t o = 0;
        for (int x = 0; x < image.width; ++x) {
            Rgba p = pixelAt(image, x, y);
            row[o++] = static_cast<char>(p.b);
            row[o++] = static_cast<char>(p.g);
            row[o++] = static_cast<char>(p.r);
            if (channels == 4) row[o++] = static_cast<char>(p.a);
        }
        out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
    return static_cast<bool>(out);
}

}  // namespace

bool writeDialogPictures(const std::string& dir) {
    bool ok = true;
    // writeBmp stands before && ok so that one failed file doesn't keep the others from being
    // written.
    for (const Picture& p : dialogPictures()) ok = writeBmp(dir + "/" + p.file, p.image, p.channels) && ok;
    return ok;
}

bool writeEmbeddedPicturesSource(const std::string& path) {
    makeParentFolders(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    std::vector<Picture> pictures = dialogPictures();
    out << "// embedded_pictures.cpp -- written by tools/assetgen at build time: the dialog\n"
           "// pictures and the program icon as pixel rows, top to bottom.\n"
           "#include \"platform/sdl/embedded_pictures.h\"\n\nnamespace {\n\n";
    for (const Picture& p : pictures) {
        // The resource id becomes part of the array's name, which the table below repeats, so ids
        // must be distinct or the generated source won't compile.
        out << "const unsigned char picture" << p.resourceId << "[] = {";
        int column = 0;
        char number[8];
        for (const Rgba& px : p.image.pixels) {
            const uint8_t bytes[4] = {px.r, px.g, px.b, px.a};
            for (int k = 0; k < p.channels; ++k) {
                // Breaks the line after 24 values, which is 8 opaque pixels or 6 with alpha, so no
                // pixel is split. Line breaks don't follow picture rows.
                if (column++ % 24 == 0) out << "\n   ";
                std::snprintf(number, sizeof number, " %u,", static_cast<unsigned>(bytes[k]));
                out << number;
            }
        }
        out << "\n};\n\n";
    }
    out << "const EmbeddedPicture pictures[] = {\n";
    // The values are positional: their order has to match the fields of EmbeddedPicture in the
    // included header.
    for (const Picture& p : pictures)
        out << "    {" << p.resourceId << ", " << p.image.width << ", " << p.image.height << ", " << p.channels
            << ", picture" << p.resourceId << "},\n";
    out << "};\n\n}  // namespace\n\n"
           "const EmbeddedPicture* findEmbeddedPicture(int resourceId) {\n"
           "    for (const EmbeddedPicture& p : pictures)\n"
           "        if (p.resourceId == resourceId) return &p;\n"
           "    return nullptr;\n"
           "}\n";
    return static_cast<bool>(out);
}
