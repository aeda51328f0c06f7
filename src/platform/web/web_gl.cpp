// web_gl.cpp -- the GL 1.1 calls the game makes, over WebGL. The game draws
// in immediate mode, one glBegin/glEnd per quad or point, binding a texture
// for each; sent to WebGL one by one, each would be a draw call of its own.
// Here the vertices go into one buffer, already moved by the model-view
// matrix, each with the texture unit it is to be sampled from: a batch
// holds the textures of up to as many units as WebGL has (16 at most), each
// sampled as its own texture object with its own filters and mipmaps. The
// batch is drawn when something is about to change that alters how its
// vertices look: blending, the projection, the point size, the kind of
// primitive, a texture's pictures or filters, a clear, a texture that finds
// no free unit, or the depth test where it matters (below). What the frame
// shows is what the same calls show on a desktop GL.
//
// The depth test matters only where a fragment could fail it. While every
// vertex since the last clear lies at one depth that the depth function
// passes over the clear value and over itself (GL_LEQUAL or GL_ALWAYS; the
// game draws everything at depth 0 this way), switching the test on and off
// changes no pixel, so it does not end a batch. The depth buffer may then
// hold that depth where GL would have kept the clear value, which no vertex
// at that depth can tell; once a vertex at another depth comes, every switch
// is honoured again, exactly from the next clear.
#include <GL/gl.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/web/web_backend.h"
#include "platform/web/web_gl_layer.h"
#include "platform/web/web_webgl.h"

namespace {
struct Vertex {
    float x, y, z;
    float s, t;
    float unit;  // the texture unit sampled, -1 for none
    uint8_t red, green, blue, alpha;
};

// WebGL 1 draws with 16-bit indices: a batch holds at most 65536 vertices.
constexpr int maxQuads = 16384;
constexpr int maxVertices = maxQuads * 4;
constexpr int mostUnits = 16;

// Attribute slots of the one program.
constexpr GLuint positionSlot = 0, texCoordSlot = 1, unitSlot = 2, colourSlot = 3;

const char* const vertexShaderSource = R"(
attribute vec3 position;
attribute vec2 texCoord;
attribute float unit;
attribute vec4 colour;
uniform mat4 projection;
uniform float pointSize;
uniform bool points;
uniform vec2 viewportSize;
varying vec2 fragmentTexCoord;
varying float fragmentUnit;
varying vec4 fragmentColour;
void main() {
    gl_Position = projection * vec4(position, 1.0);
    gl_PointSize = pointSize;
    if (points) {
        // GL 1.1 puts a point of odd size on the centre of the pixel it
        // falls in, its window position first snapped to the rasteriser's
        // grid of 1/256 pixel, so a point on a pixel's edge (the game's
        // particles start on whole pixels) lights the pixel a desktop GL
        // lights, whatever the rounding of the matrices.
        vec2 window = (gl_Position.xy / gl_Position.w * 0.5 + 0.5) * viewportSize;
        window = floor(floor(window * 256.0 + 0.5) / 256.0) + 0.5;
        gl_Position.xy = (window / viewportSize * 2.0 - 1.0) * gl_Position.w;
    }
    fragmentTexCoord = texCoord;
    fragmentUnit = unit;
    fragmentColour = colour;
}
)";

// The texture environment is GL's default, modulate: the texel times the
// current colour. A primitive samples one unit throughout, so the branch is
// the same for all its fragments and their mipmap levels are GL's. The
// branches are written out once the number of units is known.
std::string fragmentShaderSource(int units) {
    std::string source = "precision highp float;\nuniform sampler2D pictures[" + std::to_string(units) +
                         "];\nvarying vec2 fragmentTexCoord;\nvarying float fragmentUnit;\n"
                         "varying vec4 fragmentColour;\nvoid main() {\n    vec4 texel = vec4(1.0);\n"
                         "    if (fragmentUnit < -0.5) texel = vec4(1.0);\n";
    for (int unit = 0; unit < units; ++unit)
        source += "    else if (fragmentUnit < " + std::to_string(unit) + ".5) texel = texture2D(pictures[" +
                  std::to_string(unit) + "], fragmentTexCoord);\n";
    source += "    gl_FragColor = texel * fragmentColour;\n}\n";
    return source;
}

struct Layer {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    bool resourcesMade = false;
    GLuint program = 0, vertexBuffer = 0, indexBuffer = 0;
    GLint projectionUniform = -1, pointSizeUniform = -1, pointsUniform = -1, viewportUniform = -1;
    int pointsSent = -1;
    bool viewportSent = false;
    float viewport[2] = {1.0f, 1.0f};
    int units = 1;                   // texture units a batch may use
    GLuint unitBound[mostUnits];     // what WebGL has bound on each unit
    int activeUnit = 0;

    // What the game has set, as GL keeps it.
    GLenum matrixMode = GL_MODELVIEW;
    float projection[16];
    float modelview[16];
    bool projectionSent = false;
    GLuint boundTexture = 0;
    bool texturing = false;
    bool blending = false;
    bool depthTest = false, depthTestSent = false;
    GLenum depthFunction = GL_LESS;
    float clearDepth = 1.0f;
    float pointSize = 1.0f, pointSizeSent = -1.0f;
    uint8_t colour[4] = {255, 255, 255, 255};
    float texCoord[2] = {0.0f, 0.0f};
    GLint unpackAlignment = 4;
    std::vector<GLuint> textures;  // every live texture name, freed with the context

    // The one depth of every vertex since the last clear, while there is one.
    bool oneDepth = false, depthSeen = false;
    float depth = 0.0f;

    // Between glBegin and glEnd (GL_POINTS is 0, so a flag of its own).
    bool inside = false;
    GLenum begun = GL_QUADS;
    int quadCorner = 0;
    Vertex quad[4];

    // The batch: vertices of one kind of primitive, and the texture of each
    // unit they sample.
    GLenum batchMode = GL_QUADS;
    int batchCount = 0;
    GLuint batchUnits[mostUnits];
    int batchUnitCount = 0;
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

// The shader is attached, then flagged for deletion: it goes with its program.
void attachShader(GLuint program, GLenum kind, const char* source) {
    GLuint shader = emscripten_glCreateShader(kind);
    emscripten_glShaderSource(shader, 1, &source, nullptr);
    emscripten_glCompileShader(shader);
    emscripten_glAttachShader(program, shader);
    emscripten_glDeleteShader(shader);
}

void selectUnit(int unit) {
    if (layer.activeUnit == unit) return;
    emscripten_glActiveTexture(webglTexture0 + static_cast<GLenum>(unit));
    layer.activeUnit = unit;
}

void bindOnUnit(int unit, GLuint texture) {
    if (layer.unitBound[unit] == texture) return;
    selectUnit(unit);
    emscripten_glBindTexture(GL_TEXTURE_2D, texture);
    layer.unitBound[unit] = texture;
}

bool makeResources() {
    GLint units = 0;
    emscripten_glGetIntegerv(webglMaxTextureImageUnits, &units);
    layer.units = units < 1 ? 1 : units > mostUnits ? mostUnits : units;
    std::string fragmentSource = fragmentShaderSource(layer.units);
    layer.program = emscripten_glCreateProgram();
    attachShader(layer.program, webglVertexShader, vertexShaderSource);
    attachShader(layer.program, webglFragmentShader, fragmentSource.c_str());
    emscripten_glBindAttribLocation(layer.program, positionSlot, "position");
    emscripten_glBindAttribLocation(layer.program, texCoordSlot, "texCoord");
    emscripten_glBindAttribLocation(layer.program, unitSlot, "unit");
    emscripten_glBindAttribLocation(layer.program, colourSlot, "colour");
    emscripten_glLinkProgram(layer.program);
    GLint linked = 0;
    emscripten_glGetProgramiv(layer.program, webglLinkStatus, &linked);
    if (!linked) return false;
    emscripten_glUseProgram(layer.program);
    layer.projectionUniform = emscripten_glGetUniformLocation(layer.program, "projection");
    layer.pointSizeUniform = emscripten_glGetUniformLocation(layer.program, "pointSize");
    layer.pointsUniform = emscripten_glGetUniformLocation(layer.program, "points");
    layer.viewportUniform = emscripten_glGetUniformLocation(layer.program, "viewportSize");
    GLint samplers[mostUnits];
    for (int unit = 0; unit < mostUnits; ++unit) samplers[unit] = unit;
    emscripten_glUniform1iv(emscripten_glGetUniformLocation(layer.program, "pictures"), layer.units, samplers);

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
    emscripten_glVertexAttribPointer(unitSlot, 1, GL_FLOAT, GL_FALSE, stride,
                                     reinterpret_cast<const void*>(offsetof(Vertex, unit)));
    emscripten_glVertexAttribPointer(colourSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                     reinterpret_cast<const void*>(offsetof(Vertex, red)));
    emscripten_glEnableVertexAttribArray(positionSlot);
    emscripten_glEnableVertexAttribArray(texCoordSlot);
    emscripten_glEnableVertexAttribArray(unitSlot);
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
    std::memset(layer.unitBound, 0, sizeof layer.unitBound);
    layer.activeUnit = 0;
    layer.texturing = false;
    layer.blending = false;
    layer.depthTest = layer.depthTestSent = false;
    layer.depthFunction = GL_LESS;
    layer.clearDepth = 1.0f;
    layer.pointSize = 1.0f;
    layer.pointSizeSent = -1.0f;
    layer.pointsSent = -1;
    layer.viewportSent = false;
    std::memset(layer.colour, 255, sizeof layer.colour);
    layer.texCoord[0] = layer.texCoord[1] = 0.0f;
    layer.unpackAlignment = 4;
    layer.textures.clear();
    layer.oneDepth = true;
    layer.depthSeen = false;
    layer.inside = false;
    layer.quadCorner = 0;
    layer.batchCount = 0;
    layer.batchUnitCount = 0;
    listsForgetAll();
}

// Called before a change that would alter how the batched vertices look.
void beforeChange() {
    if (layer.batchCount > 0) webGlFlush();
}

// The unit the current texture is sampled from in this batch; a texture
// that finds none free starts a new batch.
float unitForVertex() {
    if (!layer.texturing || layer.boundTexture == 0) return -1.0f;  // as if texturing were off, as in GL 1.1
    for (int unit = 0; unit < layer.batchUnitCount; ++unit)
        if (layer.batchUnits[unit] == layer.boundTexture) return static_cast<float>(unit);
    if (layer.batchUnitCount == layer.units) webGlFlush();
    layer.batchUnits[layer.batchUnitCount] = layer.boundTexture;
    return static_cast<float>(layer.batchUnitCount++);
}

// Whether switching the depth test now could change a pixel (see the top).
bool depthTestMatters() {
    if (!layer.oneDepth) return true;
    if (!layer.depthSeen) return false;
    if (layer.depthFunction == GL_ALWAYS) return false;
    return !(layer.depthFunction == GL_LEQUAL && layer.clearDepth >= layer.depth);
}

// The window depth of a vertex, kept while all share one; an orthographic
// projection is the only kind the game uses, anything else counts as many.
void noteDepth(float x, float y, float z) {
    if (!layer.oneDepth) return;
    const float* p = layer.projection;
    if (p[3] != 0.0f || p[7] != 0.0f || p[11] != 0.0f || p[15] != 1.0f) {
        layer.oneDepth = false;
        return;
    }
    float depth = 0.5f * (p[2] * x + p[6] * y + p[10] * z + p[14]) + 0.5f;
    if (!layer.depthSeen) {
        layer.depthSeen = true;
        layer.depth = depth;
    } else if (depth != layer.depth) {
        layer.oneDepth = false;
    }
}

void append(const Vertex* vertices, int count) {
    if (layer.batchCount + count > maxVertices) {
        GLuint units[mostUnits];
        int unitCount = layer.batchUnitCount;
        std::memcpy(units, layer.batchUnits, sizeof units);
        webGlFlush();
        // The vertices keep their units in the next batch.
        std::memcpy(layer.batchUnits, units, sizeof units);
        layer.batchUnitCount = unitCount;
    }
    std::memcpy(&layer.batch[layer.batchCount], vertices, static_cast<size_t>(count) * sizeof(Vertex));
    layer.batchCount += count;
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

// Blending is WebGL's own switch; the depth test is sent with the batch.
void switchCapability(GLenum capability, bool on) {
    if (capability == GL_BLEND) {
        if (layer.blending == on) return;
        beforeChange();
        layer.blending = on;
        if (on)
            emscripten_glEnable(GL_BLEND);
        else
            emscripten_glDisable(GL_BLEND);
        return;
    }
    if (layer.depthTest == on) return;
    if (depthTestMatters()) beforeChange();
    layer.depthTest = on;
}

// A texture's pictures or filters change where the game has it bound; WebGL
// changes the texture bound on its active unit, here unit 0.
void bindForChange() {
    beforeChange();
    bindOnUnit(0, layer.boundTexture);
    selectUnit(0);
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
        if (layer.resourcesMade) {
            GLuint buffers[2] = {layer.vertexBuffer, layer.indexBuffer};
            emscripten_glDeleteBuffers(2, buffers);
            emscripten_glDeleteProgram(layer.program);
        }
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
        layer.batchUnitCount = 0;
        return;
    }
    if (!layer.projectionSent) {
        emscripten_glUniformMatrix4fv(layer.projectionUniform, 1, GL_FALSE, layer.projection);
        layer.projectionSent = true;
    }
    if (layer.depthTest != layer.depthTestSent) {
        if (layer.depthTest)
            emscripten_glEnable(GL_DEPTH_TEST);
        else
            emscripten_glDisable(GL_DEPTH_TEST);
        layer.depthTestSent = layer.depthTest;
    }
    int points = layer.batchMode == GL_POINTS ? 1 : 0;
    if (points != layer.pointsSent) {
        emscripten_glUniform1i(layer.pointsUniform, points);
        layer.pointsSent = points;
    }
    if (points && layer.pointSize != layer.pointSizeSent) {
        emscripten_glUniform1f(layer.pointSizeUniform, layer.pointSize);
        layer.pointSizeSent = layer.pointSize;
    }
    if (points && !layer.viewportSent) {
        emscripten_glUniform2f(layer.viewportUniform, layer.viewport[0], layer.viewport[1]);
        layer.viewportSent = true;
    }
    for (int unit = 0; unit < layer.batchUnitCount; ++unit) bindOnUnit(unit, layer.batchUnits[unit]);
    emscripten_glBufferSubData(webglArrayBuffer, 0, static_cast<long>(layer.batchCount * sizeof(Vertex)),
                               layer.batch);
    if (layer.batchMode == GL_QUADS)
        emscripten_glDrawElements(GL_TRIANGLES, layer.batchCount / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
    else
        emscripten_glDrawArrays(GL_POINTS, 0, layer.batchCount);
    layer.batchCount = 0;
    layer.batchUnitCount = 0;
}

// ---- immediate mode, also what display lists play back ---------------------------
void layerBegin(GLenum mode) {
    if (mode != GL_QUADS && mode != GL_POINTS) return;  // the game draws nothing else
    if (layer.batchMode != mode) beforeChange();
    layer.batchMode = mode;
    layer.begun = mode;
    layer.inside = true;
    layer.quadCorner = 0;
}

// An unfinished quad is dropped, as GL drops it.
void layerEnd() {
    layer.inside = false;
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
    if (!layer.inside) return;
    const float* m = layer.modelview;
    Vertex vertex;
    vertex.x = m[0] * x + m[4] * y + m[12];
    vertex.y = m[1] * x + m[5] * y + m[13];
    vertex.z = m[2] * x + m[6] * y + m[14];
    vertex.s = layer.texCoord[0];
    vertex.t = layer.texCoord[1];
    vertex.unit = unitForVertex();
    vertex.red = layer.colour[0];
    vertex.green = layer.colour[1];
    vertex.blue = layer.colour[2];
    vertex.alpha = layer.colour[3];
    noteDepth(vertex.x, vertex.y, vertex.z);
    if (layer.begun == GL_POINTS) {
        append(&vertex, 1);
        return;
    }
    layer.quad[layer.quadCorner++] = vertex;
    if (layer.quadCorner == 4) {
        // A quad whose corners were given with different textures bound
        // samples the last one, as it would in GL.
        for (Vertex& corner : layer.quad) corner.unit = vertex.unit;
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

// Binding does not end a batch: the texture takes a unit of its own in it.
void layerBindTexture(GLuint texture) { layer.boundTexture = texture; }

// What gluBuild2DMipmaps needs of the layer (web_glu.cpp).
GLint webGlUnpackAlignment() { return layer.unpackAlignment; }
void webGlBeforeTextureChange() { bindForChange(); }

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

// Texturing is a property of each vertex, so switching it ends no batch.
void glEnable(GLenum capability) {
    if (capability == GL_TEXTURE_2D) layer.texturing = true;
    if (capability == GL_BLEND || capability == GL_DEPTH_TEST) switchCapability(capability, true);
}
void glDisable(GLenum capability) {
    if (capability == GL_TEXTURE_2D) layer.texturing = false;
    if (capability == GL_BLEND || capability == GL_DEPTH_TEST) switchCapability(capability, false);
}
void glBlendFunc(GLenum source, GLenum destination) {
    beforeChange();
    emscripten_glBlendFunc(source, destination);
}
void glDepthFunc(GLenum function) {
    if (function == layer.depthFunction) return;
    beforeChange();
    layer.depthFunction = function;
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
void glClearDepth(GLclampd depth) {
    beforeChange();
    layer.clearDepth = depth < 0.0 ? 0.0f : depth > 1.0 ? 1.0f : static_cast<float>(depth);
    emscripten_glClearDepthf(layer.clearDepth);
}
void glClear(GLbitfield mask) {
    webGlFlush();
    emscripten_glClear(mask);
    if (mask & GL_DEPTH_BUFFER_BIT) {
        layer.oneDepth = true;
        layer.depthSeen = false;
    }
}
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    beforeChange();
    emscripten_glViewport(x, y, width, height);
    layer.viewport[0] = width > 0 ? static_cast<float>(width) : 1.0f;
    layer.viewport[1] = height > 0 ? static_cast<float>(height) : 1.0f;
    layer.viewportSent = false;
}

void glGenTextures(GLsizei count, GLuint* textures) {
    emscripten_glGenTextures(count, textures);
    for (GLsizei i = 0; i < count; ++i) layer.textures.push_back(textures[i]);
}
void glDeleteTextures(GLsizei count, const GLuint* textures) {
    beforeChange();
    for (GLsizei i = 0; i < count; ++i) {
        if (textures[i] == layer.boundTexture) layer.boundTexture = 0;
        for (GLuint& bound : layer.unitBound)
            if (bound == textures[i]) bound = 0;
        for (size_t k = 0; k < layer.textures.size(); ++k)
            if (layer.textures[k] == textures[i]) {
                layer.textures.erase(layer.textures.begin() + static_cast<long>(k));
                break;
            }
    }
    emscripten_glDeleteTextures(count, textures);
}
void glTexParameteri(GLenum target, GLenum name, GLint value) {
    bindForChange();
    emscripten_glTexParameteri(target, name, value);
}
void glPixelStorei(GLenum name, GLint value) {
    if (name == GL_UNPACK_ALIGNMENT && (value == 1 || value == 2 || value == 4 || value == 8))
        layer.unpackAlignment = value;
}
}  // extern "C"
