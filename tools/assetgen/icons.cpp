// icons.cpp -- draws the program icon at every size it is shown at (no
// picture is scaled from another) and writes the icon theme's PNGs and the
// Windows icon file.
#include "icons.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "canvas.h"
#include "creature.h"

Image programIcon(int size) {
    // Shapes are placed on a 32 x 32 grid and land in size x size texels;
    // big pictures need fewer sub-samples per texel for the same smoothness.
    Canvas c = makeCanvas(32, 32, size, size, size >= 128 ? 3 : 6);
    using namespace wibbo;
    fillCapsule(c, {15.0f, 9.0f}, {10.5f, 3.6f}, 0.9f, shade);
    fillEllipse(c, 10.0f, 3.6f, 2.8f, 2.8f, bulb);
    drawBody(c, 16.0f, 19.0f, 12.5f, 11.6f);
    drawEye(c, 20.5f, 17.0f, 4.6f, 5.6f, 0.7f, 0.1f);
    if (size >= 48) {
        // Room for light: a glint on the bulb and in the eye, a sheen on the crown.
        fillEllipse(c, 9.1f, 2.7f, 0.9f, 0.8f, hex(0xFFFFFF, 0.8f));
        fillEllipse(c, 22.9f, 15.2f, 0.9f, 1.0f, hex(0xFFFFFF, 0.95f));
        fillEllipse(c, 11.0f, 11.2f, 3.2f, 1.5f, hex(0xFFFFFF, 0.22f));
    }
    // The rim stays about a pixel wide at 16 and does not swell into a band
    // at 256; at 32 it is the dialogs' icon as it always was.
    float rim32 = 1.2f;
    float radius = size <= 32 ? rim32 * 32.0f / static_cast<float>(size)
                              : std::max(0.8f, rim32 * std::sqrt(32.0f / static_cast<float>(size)));
    outline(c, radius, rim);
    return resolve(c, rim);
}

namespace {

// A picture inside an .ico as the classic device-independent bitmap: the
// header with twice the height (colour rows, then the transparency mask),
// BGRA rows bottom-up, then one bit per pixel set where it is clear.
std::string icoBitmap(const Image& image) {
    std::ostringstream out;
    putLittle32(out, 40);
    putLittle32(out, static_cast<uint32_t>(image.width));
    putLittle32(out, static_cast<uint32_t>(image.height * 2));
    putLittle16(out, 1);
    putLittle16(out, 32);
    putLittle32(out, 0);  // uncompressed
    const uint32_t maskRow = ((static_cast<uint32_t>(image.width) + 31) / 32) * 4;
    putLittle32(out, static_cast<uint32_t>(image.width * 4 * image.height) + maskRow * image.height);
    for (int i = 0; i < 4; ++i) putLittle32(out, 0);
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = 0; x < image.width; ++x) {
            Rgba p = pixelAt(image, x, y);
            out.put(static_cast<char>(p.b)).put(static_cast<char>(p.g)).put(static_cast<char>(p.r));
            out.put(static_cast<char>(p.a));
        }
    for (int y = image.height - 1; y >= 0; --y) {
        std::string row(maskRow, '\0');
        for (int x = 0; x < image.width; ++x)
            if (pixelAt(image, x, y).a == 0) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out << row;
    }
    return out.str();
}

}  // namespace

std::string encodeIco(const std::vector<Image>& pictures) {
    // The 256 picture is kept as PNG, as Windows expects of that size; the
    // small ones as bitmaps, which every version reads.
    std::vector<std::string> bodies;
    for (const Image& p : pictures) bodies.push_back(p.width >= 256 ? encodePng(p) : icoBitmap(p));
    std::ostringstream out;
    putLittle16(out, 0);
    putLittle16(out, 1);  // an icon, not a cursor
    putLittle16(out, static_cast<uint32_t>(pictures.size()));
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        out.put(static_cast<char>(pictures[i].width & 0xFF));  // 256 is written as 0
        out.put(static_cast<char>(pictures[i].height & 0xFF));
        out.put(0).put(0);
        putLittle16(out, 1);
        putLittle16(out, 32);
        putLittle32(out, static_cast<uint32_t>(bodies[i].size()));
        putLittle32(out, offset);
        offset += static_cast<uint32_t>(bodies[i].size());
    }
    for (const std::string& body : bodies) out << body;
    return out.str();
}

bool writeIcons(const std::string& dir) {
    bool ok = true;
    std::vector<Image> pictures;
    for (int size : iconSizes) {
        pictures.push_back(programIcon(size));
        std::string square = std::to_string(size) + "x" + std::to_string(size);
        std::string path = dir + "/hicolor/" + square + "/apps/wibbos.png";
        makeParentFolders(path);
        ok = writePng(path, pictures.back()) && ok;
    }
    std::string ico = encodeIco(pictures);
    makeParentFolders(dir + "/wibbos.ico");
    std::ofstream out(dir + "/wibbos.ico", std::ios::binary | std::ios::trunc);
    out.write(ico.data(), static_cast<std::streamsize>(ico.size()));
    return ok && static_cast<bool>(out);
}
