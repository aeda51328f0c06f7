// web_gl_lists.cpp -- GL display lists: glNewList records the immediate-mode
// calls of a list, glCallLists plays them back through the same calls, so
// the font's glyphs batch like every other quad. Lists live with the context.
#include <GL/gl.h>

#include <vector>

#include "platform/web/web_gl_layer.h"

namespace {
enum class Op : unsigned char { begin, end, texCoord, vertex, colour, translate, bindTexture };

struct Call {
    Op op;
    float a, b, c, d;
    GLenum name;  // the mode of a begin, the texture of a bind
};

struct DisplayList {
    bool reserved = false;
    std::vector<Call> calls;
};

// By list name; name 0 is never handed out.
std::vector<DisplayList> lists(1);
GLuint compiling = 0;  // the list being recorded, 0 when none
GLuint listBase = 0;

void record(const Call& call) { lists[compiling].calls.push_back(call); }

void play(GLuint name) {
    if (name == 0 || name >= lists.size() || !lists[name].reserved) return;
    for (const Call& call : lists[name].calls) {
        switch (call.op) {
        case Op::begin: layerBegin(call.name); break;
        case Op::end: layerEnd(); break;
        case Op::texCoord: layerTexCoord(call.a, call.b); break;
        case Op::vertex: layerVertex(call.a, call.b); break;
        case Op::colour: layerColour(call.a, call.b, call.c, call.d); break;
        case Op::translate: layerTranslate(call.a, call.b, call.c); break;
        case Op::bindTexture: layerBindTexture(call.name); break;
        }
    }
}
}  // namespace

bool listCompiling() { return compiling != 0; }
void listRecordBegin(GLenum mode) { record({Op::begin, 0, 0, 0, 0, mode}); }
void listRecordEnd() { record({Op::end, 0, 0, 0, 0, 0}); }
void listRecordTexCoord(float s, float t) { record({Op::texCoord, s, t, 0, 0, 0}); }
void listRecordVertex(float x, float y) { record({Op::vertex, x, y, 0, 0, 0}); }
void listRecordColour(float red, float green, float blue, float alpha) {
    record({Op::colour, red, green, blue, alpha, 0});
}
void listRecordTranslate(float x, float y, float z) { record({Op::translate, x, y, z, 0, 0}); }
void listRecordBindTexture(GLuint texture) { record({Op::bindTexture, 0, 0, 0, 0, texture}); }

void listsForgetAll() {
    lists.assign(1, DisplayList{});
    compiling = 0;
    listBase = 0;
}

extern "C" {
// A range of free names, one after the other: past the last reserved one.
GLuint glGenLists(GLsizei range) {
    if (range <= 0) return 0;
    GLuint first = static_cast<GLuint>(lists.size());
    while (first > 1 && !lists[first - 1].reserved) --first;
    lists.resize(first + static_cast<size_t>(range));
    for (GLsizei i = 0; i < range; ++i) {
        lists[first + static_cast<GLuint>(i)].reserved = true;
        lists[first + static_cast<GLuint>(i)].calls.clear();
    }
    return first;
}

void glDeleteLists(GLuint first, GLsizei range) {
    for (GLsizei i = 0; i < range; ++i) {
        GLuint name = first + static_cast<GLuint>(i);
        if (name == 0 || name >= lists.size()) continue;
        lists[name].reserved = false;
        lists[name].calls.clear();
    }
}

// Only compiling is asked for (GL_COMPILE); a name not reserved yet is
// reserved by being compiled, as in GL.
void glNewList(GLuint name, GLenum) {
    if (compiling || name == 0) return;
    if (name >= lists.size()) lists.resize(name + 1);
    lists[name].reserved = true;
    lists[name].calls.clear();
    compiling = name;
}

void glEndList() { compiling = 0; }

void glListBase(GLuint base) { listBase = base; }

void glCallLists(GLsizei count, GLenum type, const GLvoid* names) {
    if (compiling || count <= 0 || !names) return;
    for (GLsizei i = 0; i < count; ++i) {
        GLuint offset = 0;
        switch (type) {
        case GL_BYTE: offset = static_cast<GLuint>(static_cast<const signed char*>(names)[i]); break;
        case GL_UNSIGNED_BYTE: offset = static_cast<const unsigned char*>(names)[i]; break;
        case GL_UNSIGNED_INT: offset = static_cast<const GLuint*>(names)[i]; break;
        default: return;
        }
        play(listBase + offset);
    }
}

void glCallList(GLuint name) {
    if (!compiling) play(name);
}
}  // extern "C"
