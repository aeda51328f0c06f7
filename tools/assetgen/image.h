// image.h -- the RGBA picture every generator draws into, and its writers.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct Rgba {
    uint8_t r, g, b, a;
};

// Rows top to bottom, pixels left to right.
struct Image {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;
};

Image makeImage(int width, int height, Rgba fill = {0, 0, 0, 0});
inline bool inside(const Image& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height;
}
inline Rgba& pixelAt(Image& image, int x, int y) { return image.pixels[static_cast<size_t>(y) * image.width + x]; }
inline Rgba pixelAt(const Image& image, int x, int y) { return image.pixels[static_cast<size_t>(y) * image.width + x]; }
// Sets a pixel when it lies inside the picture.
void putPixel(Image& image, int x, int y, Rgba colour);
// Blends colour over the pixel by colour's alpha (the pixel keeps the larger alpha).
void blendPixel(Image& image, int x, int y, Rgba colour);

// Uncompressed true-colour TGA, rows stored bottom-up as the game reads them:
// 32 bits with alpha, or 24 bits without.
bool writeTga(const std::string& path, const Image& image, int bitsPerPixel);
// Little-endian numbers, as the TGA, BMP and WAV headers hold them.
inline void putLittle16(std::ostream& out, uint32_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>((v >> 8) & 0xFF));
}
inline void putLittle32(std::ostream& out, uint32_t v) {
    putLittle16(out, v & 0xFFFF);
    putLittle16(out, v >> 16);
}
// Makes the folders of a path.
void makeParentFolders(const std::string& path);

// Reads an uncompressed true-colour TGA of 24 or 32 bits (rows bottom-up on
// disk, returned top to bottom; 24 bits read as opaque). False on any other file.
bool readTga(const std::string& path, Image& image);
// RGBA PNG, for pictures people look at (the contact sheet, the help page);
// encodePng gives the file's bytes, empty on failure.
std::string encodePng(const Image& image);
bool writePng(const std::string& path, const Image& image);
