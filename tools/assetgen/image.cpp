// image.cpp -- RGBA pictures and the TGA writer.
#include "image.h"

#include <filesystem>
#include <fstream>

Image makeImage(int width, int height, Rgba fill) {
    Image image;
    image.width = width;
    image.height = height;
    // The cast comes first so that the product is worked out in size_t and not in int.
    image.pixels.assign(static_cast<size_t>(width) * height, fill);
    return image;
}

void putPixel(Image& image, int x, int y, Rgba colour) {
    if (inside(image, x, y)) pixelAt(image, x, y) = colour;
}

void blendPixel(Image& image, int x, int y, Rgba colour) {
    if (!inside(image, x, y)) return;
    Rgba& p = pixelAt(image, x, y);
    int a = colour.a;
    // Whole-number mix in 255ths: red 200 at alpha 128 over red 100 gives (25600 + 12700) / 255 =
    // 150. Alpha 0 leaves the channel as it was and 255 replaces it.
    p.r = static_cast<uint8_t>((colour.r * a + p.r * (255 - a)) / 255);
    p.g = static_cast<uint8_t>((colour.g * a + p.g * (255 - a)) / 255);
    p.b = static_cast<uint8_t>((colour.b * a + p.b * (255 - a)) / 255);
    if (colour.a > p.a) p.a = colour.a;
}

// A folder that cannot be made shows as the failed open of its file right
// after, which every writer reports.
void makeParentFolders(const std::string& path) {
    std::filesystem::path p(path);
    std::error_code failed;
    // A bare file name has no parent, so there is nothing to make. Passing the error code keeps
    // create_directories from throwing when the system refuses.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), failed);
}

bool writeTga(const std::string& path, const Image& image, int bitsPerPixel) {
    makeParentFolders(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    unsigned char header[18] = {};
    // Type 2 is uncompressed true colour. The bytes left at zero say that there is no ID field and
    // no colour map, and readTga insists on the same first twelve bytes.
    header[2] = 2;
    // Sizes go low byte first: a width of 640 is stored as 128 and 2.
    header[12] = static_cast<unsigned char>(image.width & 0xFF);
    header[13] = static_cast<unsigned char>(image.width >> 8);
    header[14] = static_cast<unsigned char>(image.height & 0xFF);
    header[15] = static_cast<unsigned char>(image.height >> 8);
    header[16] = static_cast<unsigned char>(bitsPerPixel);
    header[17] = bitsPerPixel == 32 ? 8 : 0;  // alpha bits; origin bottom-left
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    std::vector<unsigned char> row(static_cast<size_t>(image.width) * (bitsPerPixel / 8));
    // The header puts the origin at the bottom left, so the picture's last row must go out first.
    for (int y = image.height - 1; y >= 0; --y) {
        size_t o = 0;
        for (int x = 0; x < image.width; ++x) {
            Rgba p = pixelAt(image, x, y);
            // TGA keeps its channels in the order blue, green, red, alpha.
            row[o++] = p.b;
            row[o++] = p.g;
            row[o++] = p.r;
            if (bitsPerPixel == 32) row[o++] = p.a;
        }
        out.write(reinterpret_cast<const char*>(row.data()), static_cast<std::streamsize>(row.size()));
    }
    return static_cast<bool>(out);
}

bool readTga(const std::string& path, Image& image) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[18];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    // A file with an ID field, a colour map, compression or a shifted origin differs somewhere in
    // these bytes and is refused.
    const unsigned char fixed[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i)
        if (header[i] != fixed[i]) return false;
    int width = header[12] | header[13] << 8, height = header[14] | header[15] << 8, bits = header[16];
    if (width == 0 || height == 0 || (bits != 24 && bits != 32)) return false;
    std::vector<unsigned char> data(static_cast<size_t>(width) * height * (bits / 8));
    // The pixels are read in full before image is touched, so a file that ends early leaves the
    // caller's picture unchanged.
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) return false;
    image = makeImage(width, height);
    size_t o = 0;
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) {
            Rgba& p = pixelAt(image, x, y);
            p.b = data[o++];
            p.g = data[o++];
            p.r = data[o++];
            // The offset moves on only when the file has an alpha byte; at 24 bits the next byte
            // is already the next pixel's blue.
            p.a = bits == 32 ? data[o++] : 255;
        }
    return true;
}
