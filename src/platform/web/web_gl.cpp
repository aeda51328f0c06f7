// web_gl.cpp -- the GL 1.1 calls the game makes, over WebGL. The game draws
// in immediate mode, one glBegin/glEnd per quad or point; sent to WebGL one
// by one, each would be a draw call of its own. Here the vertices go into one
// buffer, already moved by the model-view matrix, and are drawn together
// only when something that changes how they look is about to change: the
// texture, texturing, blending, the depth test, the projection, the point
// size, the kind of primitive, or a clear. What the frame shows is what the
// same calls show on a desktop GL.
#include <GL/gl.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/web/web_backend.h"
#include "platform/web/web_gl_layer.h"
#include "platform/web/web_webgl.h"

namespace {
struct Vertex {
    float x, y, z;
    float s, t;
    uint8_t red, green, blue, alpha;
};

// WebGL 1 draws with 16-bit indices: a batch holds at most 65536 vertices.
constexpr int maxQuads = 16384;
constexpr int maxVertices = maxQuads * 4;

// Attribute slots of the one program.
constexpr GLuint positionSlot = 0, texCoordSlot = 1, colourSlot = 2;

const char* const vertexShaderSource = R"(
attribute vec3 position;
attribute vec2 texCoord;
attribute vec4 colour;
uniform mat4 projection;
uniform float pointSize;
varying vec2 fragmentTexCoord;
varying vec4 fragmentColour;
void main() {
    gl_Position = projection * vec4(position, 1.0);
    gl_PointSize = pointSize;
    fragmentTexCoord = texCoord;
    fragmentColour = colour;
}
)";

// The texture environment is GL's default, modulate: the texel times the
// current colour.
const char* const fragmentShaderSource = R"(
precision highp float;
uniform sampler2D picture;
uniform bool textured;
varying vec2 fragmentTexCoord;
varying vec4 fragmentColour;
void main() {
    gl_FragColor = textured ? texture2D(picture, fragmentTexCoord) * fragmentColour : fragmentColour;
}
)";

struct Layer {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    bool resourcesMade = false;
    GLuint program = 0, vertexBuffer = 0, indexBuffer = 0;
    GLint projectionUniform = -1, texturedUniform = -1, pointSizeUniform = -1;

    // What the game has set, as GL keeps it.
    GLenum matrixMode = GL_MODELVIEW;
    float projection[16];
    float modelview[16];
    bool projectionSent = false;
    GLuint boundTexture = 0;
    bool texturing = false;
    bool blending = false, depthTest = false;
    float pointSize = 1.0f;
    float pointSizeSent = -1.0f;
    int texturedSent = -1;
    uint8_t colour[4] = {255, 255, 255, 255};
    float texCoord[2] = {0.0f, 0.0f};
    GLint unpackAlignment = 4;
    std::vector<GLuint> textures;  // every live texture name, freed with the context

    // Between glBegin and glEnd.
    GLenum begun = 0;  // 0 outside
    int quadCorner = 0;
    Vertex quad[4];

    // The batch: vertices of one kind of primitive, drawn with the state as
    // it was when they were sent.
    GLenum batchMode = GL_QUADS;
    int batchCount = 0;
    Vertex batch[maxVertices];
};
Layer layer;

void identity(float* m) {
    std::memset(m, 0, 16 * sizeof(float));
    m[0] = m[5] = m[10] = m[15] = 1.0f;
}

// m = m * other, column-major as GL keeps its matrices.
void multiply(float* m, const float* other) {
    float result[16];
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * other[column * 4 + k];
            result[column * 4 + row] = sum;
        }
    std::memcpy(m, result, sizeof result);
}

uint8_t colourByte(float value) {
    if (value <= 0.0f) return 0;
    if (value >= 1.0f) return 255;
    return static_cast<uint8_t>(value * 255.0f + 0.5f);
}

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = emscripten_glCreateShader(kind);
    emscripten_glShaderSource(shader, 1, &source, nullptr);
    emscripten_glCompileShader(shader);
    return shader;
}

bool makeResources() {
    layer.program = emscripten_glCreateProgram();
    emscripten_glAttachShader(layer.program, compile(webglVertexShader, vertexShaderSource));
    emscripten_glAttachShader(layer.program, compile(webglFragmentShader, fragmentShaderSource));
    emscripten_glBindAttribLocation(layer.program, positionSlot, "position");
    emscripten_glBindAttribLocation(layer.program, texCoordSlot, "texCoord");
    emscripten_glBindAttribLocation(layer.program, colourSlot, "colour");
    emscripten_glLinkProgram(layer.program);
    GLint linked = 0;
    emscripten_glGetProgramiv(layer.program, webglLinkStatus, &linked);
    if (!linked) return false;
    emscripten_glUseProgram(layer.program);
    layer.projectionUniform = emscripten_glGetUniformLocation(layer.program, "projection");
    layer.texturedUniform = emscripten_glGetUniformLocation(layer.program, "textured");
    layer.pointSizeUniform = emscripten_glGetUniformLocation(layer.program, "pointSize");
    emscripten_glUniform1i(emscripten_glGetUniformLocation(layer.program, "picture"), 0);

    // Quads are drawn as the two triangles (0 1 2) and (0 2 3), the split a
    // desktop GL makes of them too.
    std::vector<uint16_t> indices(static_cast<size_t>(maxQuads) * 6);
    for (int q = 0; q < maxQuads; ++q) {
        uint16_t first = static_cast<uint16_t>(q * 4);
        uint16_t* out = &indices[static_cast<size_t>(q) * 6];
        out[0] = first;
        out[1] = static_cast<uint16_t>(first + 1);
        out[2] = static_cast<uint16_t>(first + 2);
        out[3] = first;
        out[4] = static_cast<uint16_t>(first + 2);
        out[5] = static_cast<uint16_t>(first + 3);
    }
    emscripten_glGenBuffers(1, &layer.indexBuffer);
    emscripten_glBindBuffer(webglElementArrayBuffer, layer.indexBuffer);
    emscripten_glBufferData(webglElementArrayBuffer, static_cast<long>(indices.size() * sizeof(uint16_t)),
                            indices.data(), webglStaticDraw);
    emscripten_glGenBuffers(1, &layer.vertexBuffer);
    emscripten_glBindBuffer(webglArrayBuffer, layer.vertexBuffer);
    emscripten_glBufferData(webglArrayBuffer, static_cast<long>(sizeof layer.batch), nullptr, webglStreamDraw);
    const GLsizei stride = sizeof(Vertex);
    emscripten_glVertexAttribPointer(positionSlot, 3, GL_FLOAT, GL_FALSE, stride,
                                     reinterpret_cast<const void*>(offsetof(Vertex, x)));
    emscripten_glVertexAttribPointer(texCoordSlot, 2, GL_FLOAT, GL_FALSE, stride,
                                     reinterpret_cast<const void*>(offsetof(Vertex, s)));
    emscripten_glVertexAttribPointer(colourSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                     reinterpret_cast<const void*>(offsetof(Vertex, red)));
    emscripten_glEnableVertexAttribArray(positionSlot);
    emscripten_glEnableVertexAttribArray(texCoordSlot);
    emscripten_glEnableVertexAttribArray(colourSlot);
    // The layer reads the game's pixels itself and hands WebGL tight rows.
    emscripten_glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    layer.resourcesMade = true;
    return true;
}

// A fresh context starts with GL's defaults.
void resetState() {
    layer.matrixMode = GL_MODELVIEW;
    identity(layer.projection);
    identity(layer.modelview);
    layer.projectionSent = false;
    layer.boundTexture = 0;
    layer.texturing = false;
    layer.blending = layer.depthTest = false;
    layer.pointSize = 1.0f;
    layer.pointSizeSent = -1.0f;
    layer.texturedSent = -1;
    std::memset(layer.colour, 255, sizeof layer.colour);
    layer.texCoord[0] = layer.texCoord[1] = 0.0f;
    layer.unpackAlignment = 4;
    layer.textures.clear();
    layer.begun = 0;
    layer.quadCorner = 0;
    layer.batchCount = 0;
    listsForgetAll();
}

void append(const Vertex* vertices, int count) {
    if (layer.batchCount + count > maxVertices) webGlFlush();
    std::memcpy(&layer.batch[layer.batchCount], vertices, static_cast<size_t>(count) * sizeof(Vertex));
    layer.batchCount += count;
}

// Called before a change that would alter how the batched vertices look.
void beforeChange() {
    if (layer.batchCount > 0) webGlFlush();
}

float* currentMatrix() { return layer.matrixMode == GL_PROJECTION ? layer.projection : layer.modelview; }

// A change of the projection is sent with the next batch; the model-view
// matrix never is, since the vertices are moved by it as they come.
void changeMatrix(const float* by, bool load) {
    if (layer.matrixMode == GL_PROJECTION) {
        beforeChange();
        layer.projectionSent = false;
    }
    if (load)
        std::memcpy(currentMatrix(), by, 16 * sizeof(float));
    else
        multiply(currentMatrix(), by);
}
}  // namespace

// ---- the context --------------------------------------------------------------
bool webGlCreateContext() {
    if (layer.context) return false;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // The window's pixel format: RGB with a depth buffer, nothing else. The
    // clear colour's alpha of 0.5 must not let the page show through.
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    attributes.preserveDrawingBuffer = false;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    layer.context = emscripten_webgl_create_context("#canvas", &attributes);
    if (layer.context <= 0) {
        layer.context = 0;
        return false;
    }
    layer.resourcesMade = false;
    resetState();
    return true;
}

bool webGlMakeCurrent() {
    if (!layer.context) return false;
    if (emscripten_webgl_make_context_current(layer.context) != EMSCRIPTEN_RESULT_SUCCESS) return false;
    return layer.resourcesMade || makeResources();
}

void webGlReleaseCurrent() {
    webGlFlush();
    emscripten_webgl_make_context_current(0);
}

// The context's textures go with it, as a desktop context takes its own.
void webGlDeleteContext() {
    if (!layer.context) return;
    if (emscripten_webgl_make_context_current(layer.context) == EMSCRIPTEN_RESULT_SUCCESS) {
        if (!layer.textures.empty())
            emscripten_glDeleteTextures(static_cast<GLsizei>(layer.textures.size()), layer.textures.data());
    }
    resetState();
    emscripten_webgl_make_context_current(0);
    emscripten_webgl_destroy_context(layer.context);
    layer.context = 0;
    layer.resourcesMade = false;
}

void webGlFlush() {
    if (layer.batchCount == 0 || !layer.resourcesMade) {
        layer.batchCount = 0;
        return;
    }
    if (!layer.projectionSent) {
        emscripten_glUniformMatrix4fv(layer.projectionUniform, 1, GL_FALSE, layer.projection);
        layer.projectionSent = true;
    }
    // Texturing with no texture bound draws as if it were off, as in GL 1.1.
    int textured = layer.texturing && layer.boundTexture != 0 ? 1 : 0;
    if (textured != layer.texturedSent) {
        emscripten_glUniform1i(layer.texturedUniform, textured);
        layer.texturedSent = textured;
    }
    if (layer.batchMode == GL_POINTS && layer.pointSize != layer.pointSizeSent) {
        emscripten_glUniform1f(layer.pointSizeUniform, layer.pointSize);
        layer.pointSizeSent = layer.pointSize;
    }
    emscripten_glBufferSubData(webglArrayBuffer, 0, static_cast<long>(layer.batchCount * sizeof(Vertex)),
                               layer.batch);
    if (layer.batchMode == GL_QUADS)
        emscripten_glDrawElements(GL_TRIANGLES, layer.batchCount / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
    else
        emscripten_glDrawArrays(GL_POINTS, 0, layer.batchCount);
    layer.batchCount = 0;
}

// ---- immediate mode, also what display lists play back ---------------------------
void layerBegin(GLenum mode) {
    if (mode != GL_QUADS && mode != GL_POINTS) return;  // the game draws nothing else
    if (layer.batchMode != mode) beforeChange();
    layer.batchMode = mode;
    layer.begun = mode;
    layer.quadCorner = 0;
}

// An unfinished quad is dropped, as GL drops it.
void layerEnd() {
    layer.begun = 0;
    layer.quadCorner = 0;
}

void layerTexCoord(float s, float t) {
    layer.texCoord[0] = s;
    layer.texCoord[1] = t;
}

void layerColour(float red, float green, float blue, float alpha) {
    layer.colour[0] = colourByte(red);
    layer.colour[1] = colourByte(green);
    layer.colour[2] = colourByte(blue);
    layer.colour[3] = colourByte(alpha);
}

void layerVertex(float x, float y) {
    if (!layer.begun) return;
    const float* m = layer.modelview;
    Vertex vertex;
    vertex.x = m[0] * x + m[4] * y + m[12];
    vertex.y = m[1] * x + m[5] * y + m[13];
    vertex.z = m[2] * x + m[6] * y + m[14];
    vertex.s = layer.texCoord[0];
    vertex.t = layer.texCoord[1];
    vertex.red = layer.colour[0];
    vertex.green = layer.colour[1];
    vertex.blue = layer.colour[2];
    vertex.alpha = layer.colour[3];
    if (layer.begun == GL_POINTS) {
        append(&vertex, 1);
        return;
    }
    layer.quad[layer.quadCorner++] = vertex;
    if (layer.quadCorner == 4) {
        append(layer.quad, 4);
        layer.quadCorner = 0;
    }
}

void layerTranslate(float x, float y, float z) {
    float by[16];
    identity(by);
    by[12] = x;
    by[13] = y;
    by[14] = z;
    changeMatrix(by, false);
}

// Blending and the depth test are WebGL's own switches.
static void switchCapability(GLenum capability, bool on) {
    bool& now = capability == GL_BLEND ? layer.blending : layer.depthTest;
    if (now == on) return;
    beforeChange();
    now = on;
    if (on)
        emscripten_glEnable(capability);
    else
        emscripten_glDisable(capability);
}

void layerBindTexture(GLuint texture) {
    if (texture == layer.boundTexture) return;
    beforeChange();
    layer.boundTexture = texture;
    emscripten_glBindTexture(GL_TEXTURE_2D, texture);
}

// What gluBuild2DMipmaps needs of the layer (web_glu.cpp).
GLint webGlUnpackAlignment() { return layer.unpackAlignment; }
void webGlBeforeTextureChange() { beforeChange(); }

// ---- the GL entry points the game calls -------------------------------------------
extern "C" {
void glBegin(GLenum mode) {
    if (listCompiling()) return listRecordBegin(mode);
    layerBegin(mode);
}
void glEnd() {
    if (listCompiling()) return listRecordEnd();
    layerEnd();
}
void glTexCoord2f(GLfloat s, GLfloat t) {
    if (listCompiling()) return listRecordTexCoord(s, t);
    layerTexCoord(s, t);
}
void glVertex2f(GLfloat x, GLfloat y) {
    if (listCompiling()) return listRecordVertex(x, y);
    layerVertex(x, y);
}
void glVertex2i(GLint x, GLint y) { glVertex2f(static_cast<float>(x), static_cast<float>(y)); }
void glColor3f(GLfloat red, GLfloat green, GLfloat blue) {
    if (listCompiling()) return listRecordColour(red, green, blue, 1.0f);
    layerColour(red, green, blue, 1.0f);
}
void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    if (listCompiling()) return listRecordColour(red, green, blue, alpha);
    layerColour(red, green, blue, alpha);
}
void glTranslated(GLdouble x, GLdouble y, GLdouble z) {
    if (listCompiling())
        return listRecordTranslate(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    layerTranslate(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { glTranslated(x, y, z); }
void glBindTexture(GLenum target, GLuint texture) {
    if (target != GL_TEXTURE_2D) return;
    if (listCompiling()) return listRecordBindTexture(texture);
    layerBindTexture(texture);
}

void glMatrixMode(GLenum mode) {
    if (mode == GL_PROJECTION || mode == GL_MODELVIEW) layer.matrixMode = mode;
}
void glLoadIdentity() {
    float m[16];
    identity(m);
    changeMatrix(m, true);
}
void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearValue, GLdouble farValue) {
    if (left == right || bottom == top || nearValue == farValue) return;  // GL's invalid value
    float m[16];
    identity(m);
    m[0] = static_cast<float>(2.0 / (right - left));
    m[5] = static_cast<float>(2.0 / (top - bottom));
    m[10] = static_cast<float>(-2.0 / (farValue - nearValue));
    m[12] = static_cast<float>(-(right + left) / (right - left));
    m[13] = static_cast<float>(-(top + bottom) / (top - bottom));
    m[14] = static_cast<float>(-(farValue + nearValue) / (farValue - nearValue));
    changeMatrix(m, false);
}

void glEnable(GLenum capability) {
    switch (capability) {
    case GL_TEXTURE_2D:
        if (layer.texturing) return;
        beforeChange();
        layer.texturing = true;
        return;
    case GL_BLEND:
    case GL_DEPTH_TEST:
        switchCapability(capability, true);
        return;
    default:
        return;
    }
}
void glDisable(GLenum capability) {
    switch (capability) {
    case GL_TEXTURE_2D:
        if (!layer.texturing) return;
        beforeChange();
        layer.texturing = false;
        return;
    case GL_BLEND:
    case GL_DEPTH_TEST:
        switchCapability(capability, false);
        return;
    default:
        return;
    }
}
void glBlendFunc(GLenum source, GLenum destination) {
    beforeChange();
    emscripten_glBlendFunc(source, destination);
}
void glDepthFunc(GLenum function) {
    beforeChange();
    emscripten_glDepthFunc(function);
}
void glPointSize(GLfloat size) {
    if (size <= 0.0f || size == layer.pointSize) return;
    beforeChange();
    layer.pointSize = size;
}
// Smooth shading is what the shaders do; the hints ask for nothing WebGL
// lets a program choose.
void glShadeModel(GLenum) {}
void glHint(GLenum, GLenum) {}

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
    emscripten_glClearColor(red, green, blue, alpha);
}
void glClearDepth(GLclampd depth) { emscripten_glClearDepthf(static_cast<float>(depth)); }
void glClear(GLbitfield mask) {
    webGlFlush();
    emscripten_glClear(mask);
}
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    beforeChange();
    emscripten_glViewport(x, y, width, height);
}

void glGenTextures(GLsizei count, GLuint* textures) {
    emscripten_glGenTextures(count, textures);
    for (GLsizei i = 0; i < count; ++i) layer.textures.push_back(textures[i]);
}
void glDeleteTextures(GLsizei count, const GLuint* textures) {
    beforeChange();
    for (GLsizei i = 0; i < count; ++i) {
        if (textures[i] == layer.boundTexture) layer.boundTexture = 0;
        for (size_t k = 0; k < layer.textures.size(); ++k)
            if (layer.textures[k] == textures[i]) {
                layer.textures.erase(layer.textures.begin() + static_cast<long>(k));
                break;
            }
    }
    emscripten_glDeleteTextures(count, textures);
}
void glTexParameteri(GLenum target, GLenum name, GLint value) {
    beforeChange();
    emscripten_glTexParameteri(target, name, value);
}
void glPixelStorei(GLenum name, GLint value) {
    if (name == GL_UNPACK_ALIGNMENT && (value == 1 || value == 2 || value == 4 || value == 8))
        layer.unpackAlignment = value;
}
}  // extern "C"
