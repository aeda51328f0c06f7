// image.h -- the RGBA picture every generator draws into, and its writers.
#pragma once

#include <cstdint>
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
// Makes the folders of a path.
void makeParentFolders(const std::string& path);
