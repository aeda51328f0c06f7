// textures.cpp -- (being written) TGA textures and the rendering set-up.
#include "render/textures.h"

TgaTexture textureSet[textureSlotCount];

bool loadTgaTexture(TgaTexture*, const char*) { return false; }
bool initRendering() { return false; }
