// textures.cpp -- the TGA texture loader, the set of 20 textures and the
// rendering set-up of each new rendering context. Writes textureSet and the
// fixed drawing state.
#include "render/textures.h"

#include <GL/glu.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "level/game_state.h"
#include "level/level_file.h"
#include "platform/platform.h"
#include "render/font.h"
#include "services/event_log.h"

TgaTexture textureSet[textureSlotCount];

namespace {
const unsigned char tgaFixedHeader[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Slot 1, the map picture, has its name made from the map number.
const char* const texturePaths[textureSlotCount] = {
    "Data/Textures/font.TGA",     nullptr,
    "Data/Textures/Arrow_down.TGA", "Data/Textures/wibbo_01.TGA",
    "Data/Textures/wibbo_02.TGA", "Data/Textures/wibbo_marker.TGA",
    "Data/Textures/stair.TGA",    "Data/Textures/wibbo_03.TGA",
    "Data/Textures/wibbo_04.TGA", "Data/Textures/wibbo_05.TGA",
    "Data/Textures/wibbo_06.TGA", "Data/Textures/hole.TGA",
    "Data/Textures/wibbo_07.TGA", "Data/Textures/wibbo_08.TGA",
    "Data/Textures/wibbo_09.TGA", "Data/Textures/wibbo_10.TGA",
    "Data/Textures/wibbo_11.TGA", "Data/Textures/wibbo_12.TGA",
    "Data/Textures/wibbo_13.TGA", "Data/Textures/wibbo_14.TGA",
};

// Bytes left from the current position to the end of the file.
long bytesLeft(FILE* file) {
    long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    long end = std::ftell(file);
    if (std::fseek(file, here, SEEK_SET) != 0) return -1;
    return end - here;
}

// Reads and checks the header and the pixel block; the pixels come back in
// red-green-blue order, rows as stored (the bottom row first).
bool readTga(FILE* file, TgaTexture* texture) {
    unsigned char header[12];
    if (std::fread(header, 1, sizeof header, file) != sizeof header) return false;
    if (std::memcmp(header, tgaFixedHeader, sizeof header) != 0) return false;
    unsigned char info[6];
    if (std::fread(info, 1, sizeof info, file) != sizeof info) return false;
    uint32_t width = info[0] + 256u * info[1];
    uint32_t height = info[2] + 256u * info[3];
    if (width == 0 || height == 0 || (info[4] != 24 && info[4] != 32)) return false;
    texture->width = width;
    texture->height = height;
    texture->bitsPerPixel = info[4];

    size_t depth = texture->bitsPerPixel / 8;
    size_t size = static_cast<size_t>(width) * height * depth;
    // A header that promises more than the file holds is refused before any
    // memory is asked for.
    long left = bytesLeft(file);
    if (left < 0 || static_cast<unsigned long>(left) < size) return false;
    texture->pixels = new (std::nothrow) unsigned char[size];
    if (!texture->pixels) return false;
    if (std::fread(texture->pixels, 1, size, file) != size) return false;
    for (size_t i = 0; i < size; i += depth) {
        unsigned char blue = texture->pixels[i];
        texture->pixels[i] = texture->pixels[i + 2];
        texture->pixels[i + 2] = blue;
    }
    return true;
}

void releasePixels(TgaTexture* texture) {
    delete[] texture->pixels;
    texture->pixels = nullptr;
}
}  // namespace

bool loadTgaTexture(TgaTexture* texture, const char* path) {
    texture->pixels = nullptr;
    FILE* file = platOpenFile(path, "rb");
    if (!file) return false;
    bool read = readTga(file, texture);
    std::fclose(file);
    if (!read) {
        releasePixels(texture);
        return false;
    }

    glGenTextures(1, &texture->textureId);
    glBindTexture(GL_TEXTURE_2D, texture->textureId);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Rows of a 24-bit picture are packed without padding: a width that is no
    // multiple of 4 must not make the upload read past the pixel block.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum format = texture->bitsPerPixel == 24 ? GL_RGB : GL_RGBA;
    GLint built = gluBuild2DMipmaps(GL_TEXTURE_2D, static_cast<GLint>(format), static_cast<GLint>(texture->width),
                                    static_cast<GLint>(texture->height), format, GL_UNSIGNED_BYTE, texture->pixels);
    releasePixels(texture);
    if (built != 0) {
        // Out of memory while scaling: the picture never reached the texture.
        glDeleteTextures(1, &texture->textureId);
        texture->textureId = 0;
        return false;
    }
    logAppend("Texture Loaded successfully");
    return true;
}

bool initRendering() {
    char mapPath[64];
    mapPictureName(game.mapNumber, mapPath, sizeof mapPath);
    for (int slot = 0; slot < textureSlotCount; ++slot) {
        const char* path = slot == slotMap ? mapPath : texturePaths[slot];
        if (!loadTgaTexture(&textureSet[slot], path)) return false;
    }
    createFontLists();

    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glPointSize(1.0f);
    return true;
}

// Called by the window's creation and by every new client size.
void projectPlayfield(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, width, height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
