// textures.h -- TGA textures, the fixed set of 20, and the rendering set-up
// that every new rendering context runs.
#pragma once

#include <GL/gl.h>

#include <cstdint>

#include "render/render.h"

struct TgaTexture {
    unsigned char* pixels;  // held only until uploaded
    uint32_t bitsPerPixel;  // 24 or 32
    uint32_t width;
    uint32_t height;
    GLuint textureId;
};

constexpr int textureSlotCount = 20;
// Slots, in loading order.
enum TextureSlot {
    slotFont = 0, slotMap = 1, slotArrow = 2, slotWalker0 = 3, slotWalker1 = 4, slotMarker = 5, slotStair = 6,
    slotBuilder0 = 7, slotBuilder1 = 8, slotBlocker0 = 9, slotBlocker1 = 10, slotHole = 11, slotTunneler0 = 12,
    slotTunneler1 = 13, slotDigger0 = 14, slotDigger1 = 15, slotFloater0 = 16, slotFloater1 = 17, slotClimber0 = 18,
    slotClimber1 = 19,
};

extern TgaTexture textureSet[textureSlotCount];

// Loads one TGA file into a new texture object with mipmaps; logs a line.
// On failure nothing is logged and no texture object is made.
bool loadTgaTexture(TgaTexture* texture, const char* path);
// The rendering set-up (initRendering) and the projection are declared
// with the rest of what the game asks of the drawing, in render.h.
