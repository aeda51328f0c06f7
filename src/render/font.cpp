// font.cpp -- the bitmap font: one display list per cell of the 16 x 8 glyph
// sheet (texture slot 0), each drawing a 16 x 16 quad and moving the pen 10
// pixels on. Writes fontListBase, the list base and, while printing, the
// model-view matrix and the depth test.
#include "render/font.h"

#include <GL/gl.h>

#include <cstring>

#include "render/textures.h"

unsigned fontListBase = 0;

namespace {
constexpr int fontCells = 128;
constexpr float cellWidth = 0.0625f;  // 1/16 of the sheet
constexpr float cellHeight = 0.125f;  // 1/8 of the sheet
}  // namespace

// Called by the rendering set-up in every new rendering context.
void createFontLists() {
    fontListBase = glGenLists(fontCells);
    glBindTexture(GL_TEXTURE_2D, textureSet[slotFont].textureId);
    for (int i = 0; i < fontCells; ++i) {
        float sx = static_cast<float>(i % 16) / 16.0f;
        float ty = 1.0f - static_cast<float>(i / 16) / 8.0f;
        glNewList(fontListBase + static_cast<unsigned>(i), GL_COMPILE);
        glBegin(GL_QUADS);
        glTexCoord2f(sx, ty);
        glVertex2i(0, 0);
        glTexCoord2f(sx + cellWidth, ty);
        glVertex2i(16, 0);
        glTexCoord2f(sx + cellWidth, ty - cellHeight);
        glVertex2i(16, 16);
        glTexCoord2f(sx, ty - cellHeight);
        glVertex2i(0, 16);
        glEnd();
        glTranslated(10, 0, 0);
        glEndList();
    }
    // Nothing else in the game calls lists, so the base that turns a byte
    // into its glyph's list is set once with the lists, not per text.
    glListBase(fontListBase - 32);
}

void beginText() { glDisable(GL_DEPTH_TEST); }

// Leaves the model-view matrix at the pen position behind the last glyph.
// Bytes below 32 and above 127 name no list (the base is 32 below the first
// glyph and the bytes are signed), so they draw nothing and keep the pen.
void printTextFromIdentity(int x, int y, const char* text) {
    glBindTexture(GL_TEXTURE_2D, textureSet[slotFont].textureId);
    glTranslated(x, y, 0);
    glCallLists(static_cast<GLsizei>(std::strlen(text)), GL_BYTE, text);
}

void printText(int x, int y, const char* text) {
    glLoadIdentity();
    printTextFromIdentity(x, y, text);
}

void endText() { glEnable(GL_DEPTH_TEST); }

void drawText(int x, int y, const char* text) {
    beginText();
    printText(x, y, text);
    endText();
}

// Called by the level's teardown while its rendering context is current.
void releaseFontLists() {
    if (fontListBase == 0) return;  // never built: there is nothing of ours to delete
    glDeleteLists(fontListBase, fontCells);
    fontListBase = 0;
}
