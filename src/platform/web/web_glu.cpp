// web_glu.cpp -- gluBuild2DMipmaps over WebGL, with GLU's rules: a picture
// whose sides are not powers of two is first scaled to the nearest powers of
// two (each output texel the area-weighted mean of the input texels it
// covers), then every smaller level down to 1 x 1 is made by halving (the
// rounded mean of each 2 x 2 block, or of each pair once one side is 1). The
// 640 x 480 map picture thus becomes a 512 x 512 texture, as on the desktop.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/web/web_gl_layer.h"
#include "platform/web/web_webgl.h"

namespace {
// GLU's nearest power: 3 x 2^k rounds up to 4 x 2^k, anything else down.
int nearestPower(int value) {
    int power = 1;
    for (;;) {
        if (value == 1) return power;
        if (value == 3) return power * 4;
        value >>= 1;
        power *= 2;
    }
}

// Which input texels one output texel covers, with their weights.
struct Span {
    int first, last;
    float firstWeight, lastWeight;  // the share of the first and last texel covered
};

std::vector<Span> spans(int in, int out) {
    std::vector<Span> result(static_cast<size_t>(out));
    float step = static_cast<float>(in) / static_cast<float>(out);
    for (int i = 0; i < out; ++i) {
        float low = step * static_cast<float>(i), high = step * static_cast<float>(i + 1);
        if (high > static_cast<float>(in)) high = static_cast<float>(in);
        Span& span = result[static_cast<size_t>(i)];
        span.first = static_cast<int>(low);
        span.last = static_cast<int>(high);
        if (span.last >= in || static_cast<float>(span.last) == high) span.last = span.last - 1;
        if (span.last < span.first) span.last = span.first;
        if (span.first == span.last) {
            span.firstWeight = span.lastWeight = high - low;
        } else {
            span.firstWeight = static_cast<float>(span.first + 1) - low;
            span.lastWeight = high - static_cast<float>(span.last);
        }
    }
    return result;
}

float weightOf(const Span& span, int index) {
    if (index == span.first) return span.firstWeight;
    if (index == span.last) return span.lastWeight;
    return 1.0f;
}

// The box filter of the whole picture; the result is truncated to a byte, as
// GLU stores it.
void scale(int components, int inWidth, int inHeight, const uint8_t* in, int outWidth, int outHeight,
           uint8_t* out) {
    std::vector<Span> columns = spans(inWidth, outWidth), rows = spans(inHeight, outHeight);
    float area = (static_cast<float>(inWidth) / static_cast<float>(outWidth)) *
                 (static_cast<float>(inHeight) / static_cast<float>(outHeight));
    for (int y = 0; y < outHeight; ++y) {
        const Span& row = rows[static_cast<size_t>(y)];
        for (int x = 0; x < outWidth; ++x) {
            const Span& column = columns[static_cast<size_t>(x)];
            float totals[4] = {0, 0, 0, 0};
            for (int sy = row.first; sy <= row.last; ++sy) {
                float wy = weightOf(row, sy);
                const uint8_t* line = in + (static_cast<size_t>(sy) * static_cast<size_t>(inWidth)) * components;
                for (int sx = column.first; sx <= column.last; ++sx) {
                    float w = wy * weightOf(column, sx);
                    const uint8_t* texel = line + static_cast<size_t>(sx) * components;
                    for (int k = 0; k < components; ++k) totals[k] += static_cast<float>(texel[k]) * w;
                }
            }
            uint8_t* target = out + (static_cast<size_t>(y) * static_cast<size_t>(outWidth) + x) * components;
            for (int k = 0; k < components; ++k) {
                float value = totals[k] / area;
                target[k] = static_cast<uint8_t>(value >= 255.0f ? 255.0f : value);
            }
        }
    }
}

// The next level down: each side halved, a side of 1 stays 1.
void halve(int components, int width, int height, const uint8_t* in, uint8_t* out) {
    int outWidth = width > 1 ? width / 2 : 1, outHeight = height > 1 ? height / 2 : 1;
    size_t stride = static_cast<size_t>(width) * components;
    for (int y = 0; y < outHeight; ++y)
        for (int x = 0; x < outWidth; ++x) {
            uint8_t* target = out + (static_cast<size_t>(y) * outWidth + x) * components;
            for (int k = 0; k < components; ++k) {
                if (width > 1 && height > 1) {
                    const uint8_t* a = in + (static_cast<size_t>(2 * y) * stride) + (2 * x) * components + k;
                    target[k] = static_cast<uint8_t>((a[0] + a[components] + a[stride] + a[stride + components] + 2) / 4);
                } else if (width > 1) {
                    const uint8_t* a = in + static_cast<size_t>(2 * x) * components + k;
                    target[k] = static_cast<uint8_t>((a[0] + a[components]) / 2);
                } else {
                    const uint8_t* a = in + static_cast<size_t>(2 * y) * stride + k;
                    target[k] = static_cast<uint8_t>((a[0] + a[stride]) / 2);
                }
            }
        }
}

int componentsOf(GLenum format) {
    switch (format) {
    case GL_RGB: return 3;
    case GL_RGBA: return 4;
    case GL_LUMINANCE: return 1;
    case GL_LUMINANCE_ALPHA: return 2;
    case GL_ALPHA: return 1;
    default: return 0;
    }
}
}  // namespace

extern "C" GLint gluBuild2DMipmaps(GLenum target, GLint internalFormat, GLsizei width, GLsizei height, GLenum format,
                                   GLenum type, const void* data) {
    (void)internalFormat;  // WebGL 1 keeps a texture in the format it is given
    if (width < 1 || height < 1) return GLU_INVALID_VALUE;
    int components = componentsOf(format);
    if (target != GL_TEXTURE_2D || type != GL_UNSIGNED_BYTE || components == 0 || !data) return GLU_INVALID_ENUM;

    // The game's rows, tightly packed whatever alignment it gave. Memory
    // that cannot be had is GLU's out-of-memory answer, never a crash.
    int alignment = webGlUnpackAlignment();
    size_t rowBytes = static_cast<size_t>(width) * components;
    size_t stride = (rowBytes + alignment - 1) / alignment * alignment;
    int levelWidth = nearestPower(width), levelHeight = nearestPower(height);
    size_t levelBytes = static_cast<size_t>(levelWidth) * levelHeight * components;
    std::unique_ptr<uint8_t[]> packed(new (std::nothrow) uint8_t[rowBytes * static_cast<size_t>(height)]);
    std::unique_ptr<uint8_t[]> level(new (std::nothrow) uint8_t[levelBytes]);
    std::unique_ptr<uint8_t[]> next(new (std::nothrow) uint8_t[levelBytes]);
    if (!packed || !level || !next) return GLU_OUT_OF_MEMORY;
    for (int y = 0; y < height; ++y)
        std::memcpy(packed.get() + rowBytes * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(data) + stride * static_cast<size_t>(y), rowBytes);
    if (levelWidth == width && levelHeight == height)
        std::memcpy(level.get(), packed.get(), levelBytes);
    else
        scale(components, width, height, packed.get(), levelWidth, levelHeight, level.get());

    webGlBeforeTextureChange();
    for (int levelNumber = 0;; ++levelNumber) {
        emscripten_glTexImage2D(GL_TEXTURE_2D, levelNumber, static_cast<GLint>(format), levelWidth, levelHeight, 0,
                                format, GL_UNSIGNED_BYTE, level.get());
        if (levelWidth == 1 && levelHeight == 1) break;
        halve(components, levelWidth, levelHeight, level.get(), next.get());
        level.swap(next);
        levelWidth = levelWidth > 1 ? levelWidth / 2 : 1;
        levelHeight = levelHeight > 1 ? levelHeight / 2 : 1;
    }
    return 0;
}
