// web_gl_recorder.h -- what the recording WebGL (web_gl_recorder.cpp) kept
// of the GL layer's calls, for the web backend's GL layer tests.
#pragma once

#include <GL/gl.h>
#include <emscripten/html5.h>

#include <map>
#include <string>
#include <vector>

struct RecordedVertex {
    float x, y, z;
    float unit;
    unsigned char colour[4];
};

// One draw call, with the state WebGL had when it was made.
struct RecordedDraw {
    GLenum mode;
    std::vector<RecordedVertex> vertices;
    GLuint unitTexture[16];
    bool depthTest, blend, points;
    // The texture a vertex samples, 0 for none.
    GLuint textureOf(const RecordedVertex& vertex) const {
        return vertex.unit < 0 ? 0 : unitTexture[static_cast<int>(vertex.unit + 0.5f)];
    }
};

struct RecordedUpload {
    GLuint texture;
    GLint level;
    GLsizei width, height;
    GLenum format;
    std::vector<unsigned char> pixels;
};

struct Recorder {
    int textureUnits = 16;  // what the "browser" offers
    std::vector<RecordedDraw> draws;
    std::vector<RecordedUpload> uploads;
    int clears = 0;
    GLuint unitTexture[16] = {};
    int activeUnit = 0;
    bool depthTest = false, blend = false;
    float projection[16] = {};
    std::map<std::string, float> uniforms;

    void reset();
};
extern Recorder recorder;
