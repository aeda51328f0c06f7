// font.cpp -- (being written) the bitmap font.
#include "render/font.h"

unsigned fontListBase = 0;

void createFontLists() {}
void drawText(int, int, const char*) {}
void releaseFontLists() {}
