// web_webgl.h -- the WebGL calls the GL layer draws with. Emscripten's WebGL
// library offers every one of them under an emscripten_ name as well, which
// leaves the plain GL names free for the game's own GL 1.1 calls that the
// layer implements (web_gl.cpp).
#pragma once

#include <GL/gl.h>

extern "C" {
// The texture argument is webglTexture0 plus the unit number, whereas a sampler uniform set
// through emscripten_glUniform1i takes the bare number: unit 2 is 0x84C2 here and 2 there.
void emscripten_glActiveTexture(GLenum texture);
void emscripten_glAttachShader(GLuint program, GLuint shader);
// Takes effect at the next emscripten_glLinkProgram, so it has to come before the link; binding
// afterwards leaves a linked program's attribute numbers as they were.
void emscripten_glBindAttribLocation(GLuint program, GLuint index, const char* name);
void emscripten_glBindBuffer(GLenum target, GLuint buffer);
void emscripten_glBindTexture(GLenum target, GLuint texture);
void emscripten_glBlendFunc(GLenum source, GLenum destination);
// Replaces the bound buffer's whole store with size bytes; null data only reserves the space. With
// C linkage the parameter types are not part of the symbol, so these hand-written signatures must
// agree with the library's own.
void emscripten_glBufferData(GLenum target, long size, const void* data, GLenum usage);
// Writes inside the existing store and cannot enlarge it: offset plus size, both in bytes, must
// stay within what emscripten_glBufferData reserved.
void emscripten_glBufferSubData(GLenum target, long offset, long size, const void* data);
void emscripten_glClear(GLbitfield mask);
void emscripten_glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha);
void emscripten_glClearDepthf(GLclampf depth);
void emscripten_glCompileShader(GLuint shader);
GLuint emscripten_glCreateProgram();
GLuint emscripten_glCreateShader(GLenum type);
void emscripten_glDeleteBuffers(GLsizei count, const GLuint* buffers);
void emscripten_glDeleteProgram(GLuint program);
void emscripten_glDeleteShader(GLuint shader);
void emscripten_glDeleteTextures(GLsizei count, const GLuint* textures);
void emscripten_glDepthFunc(GLenum function);
void emscripten_glDisable(GLenum capability);
void emscripten_glDrawArrays(GLenum mode, GLint first, GLsizei count);
// With an element buffer bound, offset is a byte position in it dressed as a pointer: to start at
// the sixth index of GL_UNSIGNED_SHORT data, pass 10.
void emscripten_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* offset);
void emscripten_glEnable(GLenum capability);
void emscripten_glEnableVertexAttribArray(GLuint index);
void emscripten_glGenBuffers(GLsizei count, GLuint* buffers);
void emscripten_glGenTextures(GLsizei count, GLuint* textures);
void emscripten_glGetIntegerv(GLenum name, GLint* value);
void emscripten_glGetProgramiv(GLuint program, GLenum name, GLint* value);
void emscripten_glGetShaderiv(GLuint shader, GLenum name, GLint* value);
// Gives -1 for a name the linked program does not use, which includes uniforms the compiler
// dropped; setting a uniform at -1 is silently ignored.
GLint emscripten_glGetUniformLocation(GLuint program, const char* name);
void emscripten_glLinkProgram(GLuint program);
// Rows are taken as 4-byte aligned by default: a GL_RGB row 3 pixels wide holds 9 bytes but is
// stepped over as 12 unless GL_UNPACK_ALIGNMENT is set to 1.
void emscripten_glPixelStorei(GLenum name, GLint value);
void emscripten_glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels);
void emscripten_glShaderSource(GLuint shader, GLsizei count, const char* const* sources, const GLint* lengths);
void emscripten_glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                             GLint border, GLenum format, GLenum type, const void* pixels);
void emscripten_glTexParameteri(GLenum target, GLenum name, GLint value);
void emscripten_glUniform1f(GLint location, GLfloat value);
void emscripten_glUniform1i(GLint location, GLint value);
void emscripten_glUniform2f(GLint location, GLfloat x, GLfloat y);
void emscripten_glUniform1iv(GLint location, GLsizei count, const GLint* values);
void emscripten_glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* value);
void emscripten_glUseProgram(GLuint program);
// Remembers the buffer bound to webglArrayBuffer at the moment of the call, so bind first; binding
// another one later does not redirect the attribute.
void emscripten_glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                                      const void* offset);
void emscripten_glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
}

// WebGL names the GL 1.1 headers do not have.
constexpr GLenum webglArrayBuffer = 0x8892;
constexpr GLenum webglElementArrayBuffer = 0x8893;
constexpr GLenum webglStreamDraw = 0x88E0;
constexpr GLenum webglStaticDraw = 0x88E4;
constexpr GLenum webglFragmentShader = 0x8B30;
constexpr GLenum webglVertexShader = 0x8B31;
constexpr GLenum webglCompileStatus = 0x8B81;
constexpr GLenum webglLinkStatus = 0x8B82;
constexpr GLenum webglMaxTextureImageUnits = 0x8872;
constexpr GLenum webglTexture0 = 0x84C0;
