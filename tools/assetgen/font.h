// font.h -- lettering from the system's DejaVu fonts through FreeType: used by
// the glyph sheet, the dialog pictures and the contact sheet's captions.
#pragma once

#include <string>
#include <vector>

constexpr const char* sansBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* monoBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";

// Ink coverage of a run of text, 0..1 per pixel, rows top to bottom; the pen
// started at (penX, baseline) inside this box.
struct Coverage {
    int width = 0, height = 0;
    int penX = 0, baseline = 0;
    std::vector<float> alpha;
};

struct Typeface;
// Null when the font file cannot be read. Pixel width and height may differ.
Typeface* openTypeface(const std::string& fontFile, int pixelWidth, int pixelHeight);
void closeTypeface(Typeface* face);
// The whole text in one box (kerned, plus letterSpacing pixels per glyph).
Coverage rasteriseText(Typeface* face, const std::string& text, int letterSpacing = 0);
inline float coverageAt(const Coverage& c, int x, int y) {
    return x < 0 || y < 0 || x >= c.width || y >= c.height ? 0.0f : c.alpha[static_cast<size_t>(y) * c.width + x];
}
