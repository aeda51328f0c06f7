// font.h -- the bitmap font: 128 display lists cut from the glyph sheet.
#pragma once

extern unsigned fontListBase;

void createFontLists();
// Draws text with the top-left corner of its first glyph at (x, y).
void drawText(int x, int y, const char* text);
void releaseFontLists();
