// font.h -- the bitmap font: 128 display lists cut from the glyph sheet.
#pragma once

#include "render/render.h"

extern unsigned fontListBase;

void createFontLists();
// Draws text with the top-left corner of its first glyph at (x, y), with
// the depth test off while it prints.
void drawText(int x, int y, const char* text);
// The same for several texts in a row: the depth test goes off at
// beginText, stays off for every printText and comes on again at endText.
void beginText();
void printText(int x, int y, const char* text);
// printText for a caller whose model-view matrix is the identity already,
// so that it is not loaded again.
void printTextFromIdentity(int x, int y, const char* text);
void endText();
