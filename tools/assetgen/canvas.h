// canvas.h -- supersampled shape drawing for the small pictures: shapes are
// placed in the on-screen size of a quad and land in a texture of any size.
#pragma once

#include <vector>

#include "image.h"

struct Colour {
    float r, g, b, a;
};
// 0xRRGGBB with an alpha of 0..1.
Colour hex(unsigned rgb, float alpha = 1.0f);
Colour mix(Colour a, Colour b, float t);

struct Point {
    float x, y;
};

// A picture shown as a quad of screenWidth x screenHeight pixels and stored
// as a texture of textureWidth x textureHeight texels; every shape is given
// in screen pixels (x right, y down from the top-left corner).
struct Canvas {
    float screenWidth = 0, screenHeight = 0;
    int textureWidth = 0, textureHeight = 0;
    int samples = 8;  // sub-samples per texel side
    std::vector<Colour> cells;  // straight colour, (textureWidth*samples) x (textureHeight*samples)
};

Canvas makeCanvas(float screenWidth, float screenHeight, int textureWidth, int textureHeight, int samples = 8);

// Shapes paint over what is there (their colour's alpha blends).
void fillEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, Colour colour);
void fillRect(Canvas& canvas, float left, float top, float right, float bottom, Colour colour);
// A stroke with round ends.
void fillCapsule(Canvas& canvas, Point a, Point b, float radius, Colour colour);
// Even-odd filled polygon.
void fillPolygon(Canvas& canvas, const std::vector<Point>& points, Colour colour);
// Paints colour where the painted silhouette grows by radius screen pixels,
// under everything painted so far.
void outline(Canvas& canvas, float radius, Colour colour);

// Averages the sub-samples into texels. Texels left fully transparent take
// the colour bleed so that filtering never pulls a light fringe in.
Image resolve(const Canvas& canvas, Colour bleed);
