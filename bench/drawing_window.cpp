// drawing_window.cpp -- the frame programs' window and floor frame, on the
// backend each is linked with (SDL2, Win32 or the browser's).
#include "drawing_window.h"

#include <GL/gl.h>

#include "platform/platform.h"
#include "render/textures.h"

bool openDrawingWindow(const char* title) {
    if (!platRegisterWindowClass() || !platCreateWindow(title, 640, 480, false)) return false;
    if (!platGetDeviceContext()) return false;
    int format = platChoosePixelFormat(16, 16);
    return format > 0 && platSetPixelFormat(format) && platCreateGlContext() && platMakeGlContextCurrent();
}

void floorFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glBindTexture(GL_TEXTURE_2D, textureSet[slotMap].textureId);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2i(0, 480);
    glTexCoord2f(1, 0);
    glVertex2i(640, 480);
    glTexCoord2f(1, 1);
    glVertex2i(640, 0);
    glTexCoord2f(0, 1);
    glVertex2i(0, 0);
    glEnd();
}
