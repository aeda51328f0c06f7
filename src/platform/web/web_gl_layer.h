// web_gl_layer.h -- the inside of the GL 1.1 layer over WebGL, shared by its
// files: the immediate-mode calls (web_gl.cpp) and the display lists
// (web_gl_lists.cpp). The game calls the GL names themselves; nothing
// outside the layer includes this.
#pragma once

#include <GL/gl.h>

// The immediate-mode calls that a display list records and plays back; a
// list played back runs exactly these, so it batches like any other drawing.
void layerBegin(GLenum mode);
void layerEnd();
void layerTexCoord(float s, float t);
void layerVertex(float x, float y);
void layerColour(float red, float green, float blue, float alpha);
void layerTranslate(float x, float y, float z);
void layerBindTexture(GLuint texture);

// Whether glNewList is compiling a list; the recorded calls then go into it
// instead of being drawn (GL_COMPILE).
bool listCompiling();
void listRecordBegin(GLenum mode);
void listRecordEnd();
void listRecordTexCoord(float s, float t);
void listRecordVertex(float x, float y);
void listRecordColour(float red, float green, float blue, float alpha);
void listRecordTranslate(float x, float y, float z);
void listRecordBindTexture(GLuint texture);
// Forgets every list, as a deleted context does.
void listsForgetAll();

// What gluBuild2DMipmaps (web_glu.cpp) needs of the layer: the row alignment
// the game gave for its pixels, and the batch drawn before a texture's
// pictures change under it.
GLint webGlUnpackAlignment();
void webGlBeforeTextureChange();
