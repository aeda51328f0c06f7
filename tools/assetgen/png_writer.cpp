// png_writer.cpp -- PNG encoding: one IDAT chunk deflated by zlib, no
// filtering beyond "none"; enough for the pictures made for people to look at.
#include <zlib.h>

#include <fstream>

#include "image.h"

namespace {

// Encodes an image as a complete PNG byte string in memory, which writePng then saves. encodePng
// gathers the rows, deflates them in one call and has chunk wrap header, pixels and end mark in
// the order PNG demands. An empty string means that compression failed.
void put32(std::string& s, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void chunk(std::string& out, const char* type, const std::string& data) {
    // The checksum covers the type and the data, whereas the length counts the data alone.
    std::string c(type, 4);
    c += data;
    std::string length;
    put32(length, static_cast<uint32_t>(data.size()));
    std::string crc;
    put32(crc, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(c.data()), static_cast<uInt>(c.size()))));
    out += length + c + crc;
}

}  // namespace

std::string encodePng(const Image& image) {
    std::string raw;
    raw.reserve(static_cast<size_t>(image.width * 4 + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Each row starts with its filter byte, 0 for none, hence the + 1 in the reserve.
        raw.push_back(0);
        for (int x = 0; x < image.width; ++x) {
            Rgba p = pixelAt(image, x, y);
            raw.push_back(static_cast<char>(p.r));
            raw.push_back(static_cast<char>(p.g));
            raw.push_back(static_cast<char>(p.b));
            raw.push_back(static_cast<char>(p.a));
        }
    }
    // Worst-case size; compress2 replaces it with the real one, to which packed is then cut.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 9) != Z_OK)
        return {};
    packed.resize(size);

    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    put32(header, static_cast<uint32_t>(image.width));
    put32(header, static_cast<uint32_t>(image.height));
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", "");
    return out;
}

bool writePng(const std::string& path, const Image& image) {
    std::string png = encodePng(image);
    // Checked before opening, so a failed encoding leaves an existing file untouched.
    if (png.empty()) return false;
    makeParentFolders(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << png;
    return static_cast<bool>(out);
}
