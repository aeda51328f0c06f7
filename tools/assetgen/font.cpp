// font.cpp -- FreeType rasterising of text into coverage boxes.
#include "font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>

// Turns a string into one box of ink coverage through FreeType. A Typeface pairs a library
// instance with the face opened from it; the caller owns it and ends it with closeTypeface.
// rasteriseText renders and copies the glyphs while the pen advances, then measures their common
// bounds, then merges them into the box.
struct Typeface {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Typeface* openTypeface(const std::string& fontFile, int pixelWidth, int pixelHeight) {
    Typeface* t = new Typeface;
    if (FT_Init_FreeType(&t->library) != 0) {
        delete t;
        return nullptr;
    }
    if (FT_New_Face(t->library, fontFile.c_str(), 0, &t->face) != 0 ||
        FT_Set_Pixel_Sizes(t->face, static_cast<FT_UInt>(pixelWidth), static_cast<FT_UInt>(pixelHeight)) != 0) {
        // If FT_New_Face failed, face is still null and closeTypeface releases only the library.
        closeTypeface(t);
        return nullptr;
    }
    return t;
}

void closeTypeface(Typeface* face) {
    if (!face) return;
    // The face goes first, because FT_Done_FreeType also destroys the faces that belong to the
    // library.
    if (face->face) FT_Done_Face(face->face);
    if (face->library) FT_Done_FreeType(face->library);
    delete face;
}

namespace {

struct PlacedGlyph {
    int x, top;  // bitmap's left column and top row relative to the pen's start on the baseline
    int width, rows, pitch;
    std::vector<unsigned char> bits;
};

}  // namespace

Coverage rasteriseText(Typeface* face, const std::string& text, int letterSpacing) {
    Coverage out;
    if (!face) return out;
    FT_Face f = face->face;
    std::vector<PlacedGlyph> glyphs;
    long pen = 0;  // 26.6 fixed point
    FT_UInt previous = 0;
    for (unsigned char ch : text) {
        FT_UInt index = FT_Get_Char_Index(f, ch);
        if (previous && index && FT_HAS_KERNING(f)) {
            FT_Vector k;
            if (FT_Get_Kerning(f, previous, index, FT_KERNING_DEFAULT, &k) == 0) pen += k.x;
        }
        if (FT_Load_Glyph(f, index, FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot g = f->glyph;
        PlacedGlyph p;
        // Adding 32 rounds 26.6 units to the nearest pixel: a pen at 100 (1.56 pixels) gives 132
        // >> 6 = 2.
        p.x = static_cast<int>((pen + 32) >> 6) + g->bitmap_left;
        p.top = g->bitmap_top;
        p.width = static_cast<int>(g->bitmap.width);
        p.rows = static_cast<int>(g->bitmap.rows);
        p.pitch = g->bitmap.pitch;
        // Copied because the next FT_Load_Glyph overwrites the slot's bitmap.
        p.bits.assign(g->bitmap.buffer, g->bitmap.buffer + static_cast<size_t>(std::abs(p.pitch)) * p.rows);
        glyphs.push_back(std::move(p));
        pen += g->advance.x + letterSpacing * 64;
        previous = index;
    }
    int left = INT_MAX, right = INT_MIN, top = INT_MIN, bottom = INT_MAX;
    for (const PlacedGlyph& p : glyphs) {
        if (p.width == 0 || p.rows == 0) continue;
        left = std::min(left, p.x);
        right = std::max(right, p.x + p.width);
        top = std::max(top, p.top);
        bottom = std::min(bottom, p.top - p.rows);
    }
    // Without an inked glyph left is still INT_MAX and right INT_MIN, so the box stays 0 x 0.
    if (left > right) return out;  // nothing but blanks
    out.width = right - left;
    out.height = top - bottom;
    out.penX = -left;
    out.baseline = top;
    out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0.0f);
    for (const PlacedGlyph& p : glyphs)
        for (int r = 0; r < p.rows; ++r)
            for (int c = 0; c < p.width; ++c) {
                int x = p.x - left + c, y = top - p.top + r;
                float v = p.bits[static_cast<size_t>(r) * std::abs(p.pitch) + c] / 255.0f;
                float& a = out.alpha[static_cast<size_t>(y) * out.width + x];
                // Where glyphs overlap the stronger coverage wins, which keeps the value within
                // 0..1.
                a = std::max(a, v);
            }
    return out;
}
