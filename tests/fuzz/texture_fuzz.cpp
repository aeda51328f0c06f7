// texture_fuzz.cpp -- a texture file read by the texture loader. The upload
// goes to stand-ins of the few GL calls it makes, defined here ahead of the
// system's libraries: there is no rendering context, and the stand-in of
// the mipmap builder reads every pixel byte the loader claims to hand over,
// so a pixel block shorter than its header says shows as a bad read.
#include <GL/gl.h>
#include <GL/glu.h>

#include "fuzz_support.h"
#include "platform/fake/fake_platform.h"
#include "render/textures.h"

namespace {
GLuint nextTexture = 1;
volatile unsigned pixelSum = 0;
}  // namespace

extern "C" {
void glGenTextures(GLsizei n, GLuint* textures) {
    for (GLsizei i = 0; i < n; ++i) textures[i] = nextTexture++;
}
void glBindTexture(GLenum, GLuint) {}
void glTexParameteri(GLenum, GLenum, GLint) {}
void glPixelStorei(GLenum, GLint) {}
void glDeleteTextures(GLsizei, const GLuint*) {}
GLint gluBuild2DMipmaps(GLenum, GLint, GLsizei width, GLsizei height, GLenum format, GLenum, const void* data) {
    size_t depth = format == GL_RGB ? 3 : 4;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    unsigned sum = 0;
    for (size_t i = 0, n = static_cast<size_t>(width) * static_cast<size_t>(height) * depth; i < n; ++i) sum += bytes[i];
    pixelSum = sum;
    return 0;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputFolder folder;
    fakeReset();
    fake.recordCalls = false;
    writeInput("Data/Textures/font.TGA", data, size);
    TgaTexture texture{};
    loadTgaTexture(&texture, "Data/Textures/font.TGA");
    return 0;
}
