// web_gl_recorder.cpp -- WebGL as the web backend's GL layer tests see it:
// every emscripten_gl* and emscripten_webgl_* call the layer makes, kept as
// records (draws with the vertices and textures they drew with, texture
// uploads), in place of the browser's WebGL, so the layer runs under Node.
#include "web_gl_recorder.h"

#include <cstring>
#include <map>
#include <string>

// Plays WebGL with plain memory. State calls update recorder and the tables below, while a draw or
// a texture upload copies the state of that moment into a new record, so later calls can't change
// it. Vertex bytes, attribute layouts and attribute slots arrive through separate calls, and
// keepDraw joins them to rebuild the vertices; all three must be in place before the first draw.
// Calls whose effect is not recorded have empty bodies.
Recorder recorder;

namespace {
// Keyed by name alone, so programs share a location for the same uniform. uniformNames is the way
// back, since the glUniform calls bring only a location.
std::map<std::string, GLint> uniformIds;
std::map<GLint, std::string> uniformNames;
std::map<std::string, GLuint> attributeSlots;

struct Attribute {
    GLint size = 0;
    GLenum type = 0;
    GLsizei stride = 0;
    size_t offset = 0;
};
// Indexed by attribute slot, so slots must stay below 8.
Attribute attributes[8];
// Buffer names are not tracked: there is one store, and each draw reads what was put there last.
std::vector<unsigned char> vertexBuffer;
// One count serves shaders, programs, buffers and textures; it starts at 1 because 0 means no
// object in GL.
GLuint nextName = 1;

GLuint boundOn(int unit) { return recorder.unitTexture[unit]; }

void keepDraw(GLenum mode, int vertices, int first) {
    RecordedDraw draw;
    draw.mode = mode;
    draw.depthTest = recorder.depthTest;
    draw.blend = recorder.blend;
    // A uniform that was never set reads as 0 here, so the draw counts as not being points.
    draw.points = recorder.uniforms["points"] != 0;
    for (int unit = 0; unit < 16; ++unit) draw.unitTexture[unit] = boundOn(unit);
    auto slot = [](const char* name) { return attributeSlots.at(name); };
    const Attribute& position = attributes[slot("position")];
    const Attribute& unit = attributes[slot("unit")];
    const Attribute& colour = attributes[slot("colour")];
    for (int i = first; i < first + vertices; ++i) {
        // The position's stride steps all three attributes, so they must be interleaved in one
        // buffer: with stride 20, vertex 4 starts at byte 80. The buffer must already reach the
        // last vertex.
        const unsigned char* at = vertexBuffer.data() + static_cast<size_t>(i) * position.stride;
        RecordedVertex vertex;
        std::memcpy(&vertex.x, at + position.offset, sizeof(float));
        std::memcpy(&vertex.y, at + position.offset + sizeof(float), sizeof(float));
        std::memcpy(&vertex.z, at + position.offset + 2 * sizeof(float), sizeof(float));
        std::memcpy(&vertex.unit, at + unit.offset, sizeof(float));
        std::memcpy(vertex.colour, at + colour.offset, 4);
        draw.vertices.push_back(vertex);
    }
    recorder.draws.push_back(draw);
}
}  // namespace

// The fresh Recorder also puts textureUnits back to 16, so a test that wants fewer sets it
// afterwards. Names and locations start from 1 again.
void Recorder::reset() {
    *this = Recorder{};
    uniformIds.clear();
    uniformNames.clear();
    attributeSlots.clear();
    vertexBuffer.clear();
    nextName = 1;
}

extern "C" {
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE emscripten_webgl_create_context(const char*, const EmscriptenWebGLContextAttributes*) {
    return 1;
}
void emscripten_webgl_init_context_attributes(EmscriptenWebGLContextAttributes* attributes) {
    std::memset(attributes, 0, sizeof *attributes);
}
EMSCRIPTEN_RESULT emscripten_webgl_make_context_current(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE) {
    return EMSCRIPTEN_RESULT_SUCCESS;
}
EMSCRIPTEN_RESULT emscripten_webgl_destroy_context(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE) { return EMSCRIPTEN_RESULT_SUCCESS; }

// The unit is the distance from 0x84C0: 0x84C2 makes unit 2 active. unitTexture has 16 entries, so
// the unit must be 0 to 15.
void emscripten_glActiveTexture(GLenum texture) { recorder.activeUnit = static_cast<int>(texture - 0x84C0); }
void emscripten_glAttachShader(GLuint, GLuint) {}
void emscripten_glBindAttribLocation(GLuint, GLuint index, const char* name) { attributeSlots[name] = index; }
void emscripten_glBindBuffer(GLenum, GLuint) {}
void emscripten_glBindTexture(GLenum, GLuint texture) { recorder.unitTexture[recorder.activeUnit] = texture; }
void emscripten_glBlendFunc(GLenum, GLenum) {}
void emscripten_glBufferData(GLenum target, long size, const void* data, GLenum) {
    // Only this target feeds vertexBuffer; data for others is dropped so that it can't overwrite
    // the vertices.
    if (target != 0x8892) return;
    vertexBuffer.assign(static_cast<size_t>(size), 0);
    if (data) std::memcpy(vertexBuffer.data(), data, static_cast<size_t>(size));
}
void emscripten_glBufferSubData(GLenum target, long offset, long size, const void* data) {
    if (target != 0x8892) return;
    // A write past the end grows the store and keeps what is there: 80 bytes with 40 written at 60
    // become 100.
    if (vertexBuffer.size() < static_cast<size_t>(offset + size)) vertexBuffer.resize(static_cast<size_t>(offset + size));
    std::memcpy(vertexBuffer.data() + offset, data, static_cast<size_t>(size));
}
void emscripten_glClear(GLbitfield) { ++recorder.clears; }
void emscripten_glClearColor(GLclampf, GLclampf, GLclampf, GLclampf) {}
void emscripten_glClearDepthf(GLclampf) {}
void emscripten_glCompileShader(GLuint) {}
GLuint emscripten_glCreateProgram() { return nextName++; }
GLuint emscripten_glCreateShader(GLenum) { return nextName++; }
void emscripten_glDeleteBuffers(GLsizei, const GLuint*) {}
void emscripten_glDeleteProgram(GLuint) {}
void emscripten_glDeleteShader(GLuint) {}
void emscripten_glDeleteTextures(GLsizei, const GLuint*) {}
void emscripten_glDepthFunc(GLenum) {}
void emscripten_glDisable(GLenum capability) {
    if (capability == GL_DEPTH_TEST) recorder.depthTest = false;
    if (capability == GL_BLEND) recorder.blend = false;
}
void emscripten_glDrawArrays(GLenum mode, GLint first, GLsizei count) { keepDraw(mode, count, first); }
// The indices themselves are not read. 12 of them give 12 / 6 * 4 = 8 vertices, taken from the
// start of the buffer, so the quads must lie there in order.
void emscripten_glDrawElements(GLenum mode, GLsizei count, GLenum, const void*) {
    // The layer's indices draw each quad as two triangles: 6 indices, 4 vertices.
    keepDraw(mode, count / 6 * 4, 0);
}
void emscripten_glEnable(GLenum capability) {
    if (capability == GL_DEPTH_TEST) recorder.depthTest = true;
    if (capability == GL_BLEND) recorder.blend = true;
}
void emscripten_glEnableVertexAttribArray(GLuint) {}
void emscripten_glGenBuffers(GLsizei count, GLuint* buffers) {
    for (GLsizei i = 0; i < count; ++i) buffers[i] = nextName++;
}
void emscripten_glGenTextures(GLsizei count, GLuint* textures) {
    for (GLsizei i = 0; i < count; ++i) textures[i] = nextName++;
}
void emscripten_glGetIntegerv(GLenum name, GLint* value) {
    if (name == 0x8872) *value = recorder.textureUnits;
}
void emscripten_glGetProgramiv(GLuint, GLenum, GLint* value) { *value = 1; }
void emscripten_glGetShaderiv(GLuint, GLenum, GLint* value) { *value = 1; }
GLint emscripten_glGetUniformLocation(GLuint, const char* name) {
    auto found = uniformIds.find(name);
    if (found != uniformIds.end()) return found->second;
    // Taken before the insert, so the first name gets 1 and the second 2; asking again returns the
    // same one.
    GLint id = static_cast<GLint>(uniformIds.size()) + 1;
    uniformIds[name] = id;
    uniformNames[id] = name;
    return id;
}
void emscripten_glLinkProgram(GLuint) {}
void emscripten_glPixelStorei(GLenum, GLint) {}
void emscripten_glReadPixels(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*) {}
void emscripten_glShaderSource(GLuint, GLsizei, const char* const*, const GLint*) {}
void emscripten_glTexImage2D(GLenum, GLint level, GLint, GLsizei width, GLsizei height, GLint, GLenum format,
                             GLenum, const void* pixels) {
    RecordedUpload upload;
    upload.texture = recorder.unitTexture[recorder.activeUnit];
    upload.level = level;
    upload.width = width;
    upload.height = height;
    upload.format = format;
    // Rows are taken as tightly packed: 16 x 16 in GL_RGBA is 1024 bytes, and any other format
    // counts 3 a pixel. pixels must point to that many.
    size_t bytes = static_cast<size_t>(width) * height * (format == GL_RGBA ? 4 : 3);
    upload.pixels.assign(static_cast<const unsigned char*>(pixels), static_cast<const unsigned char*>(pixels) + bytes);
    recorder.uploads.push_back(upload);
}
void emscripten_glTexParameteri(GLenum, GLenum, GLint) {}
void emscripten_glUniform1f(GLint location, GLfloat value) { recorder.uniforms[uniformNames[location]] = value; }
void emscripten_glUniform1i(GLint location, GLint value) {
    recorder.uniforms[uniformNames[location]] = static_cast<float>(value);
}
void emscripten_glUniform1iv(GLint, GLsizei, const GLint*) {}
void emscripten_glUniform2f(GLint, GLfloat, GLfloat) {}
void emscripten_glUniformMatrix4fv(GLint, GLsizei, GLboolean, const GLfloat* value) {
    std::memcpy(recorder.projection, value, sizeof recorder.projection);
}
void emscripten_glUseProgram(GLuint) {}
void emscripten_glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean, GLsizei stride,
                                      const void* offset) {
    // With a buffer bound, GL passes a byte offset in the pointer argument, hence the cast to a
    // number.
    attributes[index] = Attribute{size, type, stride, reinterpret_cast<size_t>(offset)};
}
void emscripten_glViewport(GLint, GLint, GLsizei, GLsizei) {}
}  // extern "C"
