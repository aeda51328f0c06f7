// sprites.cpp -- Data/Textures/wibbo_01..14.TGA: the Wibbo in its seven poses,
// two frames each. Drawn on the 16 x 18 quad the game shows, facing right with
// the feet on the bottom row, and stored as 16 x 16 textures: the mipmap
// builder would scale any other height to 16 anyway, and this way every
// column stays one texel wide on screen.
#include <cmath>
#include <cstdio>

#include "content.h"
#include "creature.h"

using namespace wibbo;

namespace {

constexpr float quadWidth = 16, quadHeight = 18;
constexpr int textureSide = 16;

const Colour brick = hex(0xD8643C);
const Colour mortar = hex(0xF2C7A0);
const Colour helmet = hex(0xFFC21E);
const Colour wood = hex(0x9A6232);
const Colour metal = hex(0xDCE0EA);
const Colour shovelBlade = hex(0x98A2B2);
const Colour dirt = hex(0x7A4A24);
const Colour canopy = hex(0xE8384C);
const Colour canopyStripe = hex(0xFFF4F0);

Point rotate(Point p, Point centre, float degrees) {
    float a = degrees * 3.14159265f / 180.0f, s = std::sin(a), co = std::cos(a);
    float x = p.x - centre.x, y = p.y - centre.y;
    return {centre.x + x * co - y * s, centre.y + x * s + y * co};
}

// Upper half of an ellipse as a polygon, tilted about its centre.
std::vector<Point> dome(float cx, float cy, float rx, float ry, float fromDeg, float toDeg, float tilt) {
    std::vector<Point> points;
    if (toDeg - fromDeg < 180) points.push_back({cx, cy});
    for (int i = 0; i <= 24; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * i / 24.0f) * 3.14159265f / 180.0f;
        points.push_back(rotate({cx - rx * std::cos(a), cy - ry * std::sin(a)}, {cx, cy}, tilt));
    }
    return points;
}

void walker(Canvas& c, int frame) {
    float bob = frame ? -0.4f : 0.0f;
    drawFoot(c, frame ? 7.0f : 5.4f, 16.9f);
    drawFoot(c, frame ? 9.6f : 10.8f, 16.9f);
    drawAntenna(c, {7.0f, 7.4f + bob}, {frame ? 6.2f : 5.3f, 3.0f + bob}, 1.3f);
    drawBody(c, 8.0f, 11.3f + bob, 4.6f, 4.7f);
    drawEye(c, 10.3f, 10.0f + bob, 1.55f, 1.95f, 0.8f, 0.1f);
    drawArm(c, {7.4f, 12.6f + bob}, {frame ? 5.8f : 9.4f, 13.9f + bob});
}

void builder(Canvas& c, int frame) {
    float bob = frame ? 0.5f : 0.0f;
    drawFoot(c, 5.8f, 16.9f);
    drawFoot(c, 10.2f, 16.9f);
    drawAntenna(c, {7.6f, 7.0f}, {7.0f, 3.4f + bob}, 1.1f);
    drawBody(c, 7.4f, 11.4f + bob, 4.5f, 4.6f);
    fillPolygon(c, dome(7.4f, 8.6f + bob, 4.9f, 3.4f, 0, 180, 0), helmet);
    fillRect(c, 2.2f, 8.1f + bob, 13.4f, 9.1f + bob, helmet);
    drawEye(c, 9.6f, 10.7f + bob, 1.4f, 1.6f, 0.8f, 0.3f);
    // The brick: held up in front, then laid down.
    float top = frame ? 12.8f : 10.2f;
    fillRect(c, 10.4f, top, 15.6f, top + 2.9f, brick);
    fillRect(c, 10.4f, top + 1.2f, 15.6f, top + 1.7f, mortar);
    fillRect(c, 12.8f, top, 13.3f, top + 1.2f, mortar);
    drawArm(c, {8.8f, 12.6f + bob}, {11.2f, top + 1.9f});
}

void blocker(Canvas& c, int frame) {
    float lift = frame ? -1.8f : 0.0f;
    drawFoot(c, 4.6f, 16.9f);
    drawFoot(c, 11.4f, 16.9f);
    drawAntenna(c, {8.0f, 7.2f}, {8.0f, 3.0f}, 1.35f);
    drawArm(c, {5.6f, 11.6f}, {1.3f, 9.6f + lift});
    drawArm(c, {10.4f, 11.6f}, {14.7f, 9.6f + lift});
    fillEllipse(c, 8.0f, 11.4f, 4.6f, 4.7f, body);
    fillEllipse(c, 8.0f, 12.9f, 3.1f, 2.9f, belly);
    // Facing the others square on: both eyes, a frown.
    drawEye(c, 6.4f, 9.8f, 1.35f, 1.8f, 0, 0.2f);
    drawEye(c, 9.6f, 9.8f, 1.35f, 1.8f, 0, 0.2f);
    fillRect(c, 5.1f, 7.6f, 7.4f, 8.1f, rim);
    fillRect(c, 8.6f, 7.6f, 10.9f, 8.1f, rim);
    fillCapsule(c, {6.9f, 13.4f}, {9.1f, 13.4f}, 0.35f, rim);
}

void tunneler(Canvas& c, int frame) {
    drawFoot(c, 4.8f, 16.9f);
    drawFoot(c, 9.4f, 16.9f);
    drawAntenna(c, {5.8f, 7.6f}, {3.6f, 3.8f}, 1.2f);
    drawBody(c, 7.0f, 11.6f, 4.5f, 4.6f);
    drawEye(c, 9.4f, 10.4f, 1.45f, 1.85f, 0.9f, 0.2f);
    if (frame == 0) {  // swung back over the shoulder
        fillCapsule(c, {9.6f, 12.8f}, {13.2f, 4.6f}, 0.55f, wood);
        fillPolygon(c, {{9.4f, 3.6f}, {12.2f, 3.0f}, {15.6f, 5.8f}, {12.8f, 4.8f}, {10.2f, 4.6f}}, metal);
        drawArm(c, {7.6f, 12.6f}, {10.4f, 11.4f});
    } else {  // struck sideways into the wall ahead
        fillCapsule(c, {9.4f, 12.6f}, {14.6f, 12.2f}, 0.55f, wood);
        fillPolygon(c, {{13.6f, 8.2f}, {15.4f, 10.2f}, {15.6f, 14.4f}, {14.0f, 16.2f}, {14.6f, 12.2f}}, metal);
        drawArm(c, {7.6f, 12.8f}, {11.0f, 12.6f});
    }
}

void digger(Canvas& c, int frame) {
    float push = frame ? 0.8f : 0.0f;
    drawFoot(c, 4.6f, 16.9f);
    drawFoot(c, 8.4f, 16.9f);
    drawAntenna(c, {5.8f, 7.4f + push}, {3.8f, 3.6f + push}, 1.2f);
    drawBody(c, 6.6f, 11.2f + push, 4.4f, 4.5f);
    drawEye(c, 8.8f, 10.4f + push, 1.45f, 1.85f, 0.7f, 0.9f);
    // The shovel stands upright in front, its blade in the ground at the toes.
    fillCapsule(c, {12.4f, 6.6f + push}, {13.2f, 14.2f + push}, 0.6f, wood);
    fillCapsule(c, {11.4f, 6.4f + push}, {13.4f, 6.4f + push}, 0.55f, wood);
    fillPolygon(c, {{11.2f, 13.4f + push}, {15.4f, 13.0f + push}, {15.6f, 16.4f + push}, {14.2f, 18.6f}, {12.4f, 18.6f}},
                shovelBlade);
    fillPolygon(c, {{11.2f, 13.4f + push}, {15.4f, 13.0f + push}, {15.4f, 14.0f + push}, {11.3f, 14.4f + push}}, metal);
    drawArm(c, {8.6f, 12.2f + push}, {12.6f, 10.8f + push});
    if (frame) {  // earth thrown up behind the blade
        fillEllipse(c, 15.2f, 10.6f, 0.8f, 0.8f, dirt);
        fillEllipse(c, 14.6f, 8.4f, 0.65f, 0.65f, dirt);
    }
}

void floater(Canvas& c, int frame) {
    float tilt = frame ? 9.0f : -5.0f;
    float sway = frame ? 0.5f : 0.0f;
    Point hub = {8.0f, 5.0f};
    drawFoot(c, 6.9f + sway, 16.8f);
    drawFoot(c, 9.5f + sway, 17.1f);
    drawBody(c, 8.0f, 12.4f, 4.2f, 4.2f);
    drawEye(c, 10.1f, 11.6f, 1.4f, 1.75f, 0.6f, -0.8f);
    fillCapsule(c, hub, rotate({8.0f, 10.4f}, hub, tilt), 0.42f, rim);
    // The canopy in wedges of red and white.
    for (int i = 0; i < 4; ++i)
        fillPolygon(c, dome(hub.x, hub.y, 7.4f, 4.6f, i * 45.0f, (i + 1) * 45.0f, tilt), i % 2 ? canopyStripe : canopy);
    fillEllipse(c, rotate({8.0f, 0.5f}, hub, tilt).x, rotate({8.0f, 0.5f}, hub, tilt).y, 0.7f, 0.7f, rim);
    drawArm(c, {9.0f, 11.6f}, rotate({8.3f, 9.4f}, hub, tilt));
}

void climber(Canvas& c, int frame) {
    // Pressed against the wall that begins one column right of the feet,
    // hands reaching above the head and feet braced, each pair alternating.
    float up = frame ? -0.6f : 0.0f;
    float highHand = 2.8f, lowHand = 6.6f, highFoot = 14.0f, lowFoot = 16.9f;
    fillEllipse(c, 8.3f, frame ? highFoot : lowFoot, 1.05f, 1.5f, feet);
    drawArm(c, {6.6f, 9.6f + up}, {8.4f, frame ? highHand : lowHand});
    drawAntenna(c, {3.8f, 7.2f + up}, {1.6f, 4.8f + up}, 1.2f);
    drawBody(c, 5.3f, 11.2f + up, 3.5f, 5.0f);
    drawEye(c, 6.2f, 9.4f + up, 1.5f, 1.9f, 0.7f, -0.9f);
    fillEllipse(c, 8.2f, frame ? lowFoot : highFoot, 1.05f, 1.5f, feet);
    drawArm(c, {8.0f, 11.4f + up}, {8.6f, frame ? lowHand : highHand});
}

using Pose = void (*)(Canvas&, int);

}  // namespace

bool writeCreatureSprites(const std::string& gameDir) {
    const Pose poses[] = {walker, builder, blocker, tunneler, digger, floater, climber};
    bool ok = true;
    int number = 1;
    for (Pose pose : poses)
        for (int frame = 0; frame < 2; ++frame) {
            Canvas c = makeCanvas(quadWidth, quadHeight, textureSide, textureSide);
            pose(c, frame);
            outline(c, 0.85f, rim);
            char path[128];
            std::snprintf(path, sizeof path, "/Data/Textures/wibbo_%02d.TGA", number++);
            ok = writeTga(gameDir + path, resolve(c, rim), 32) && ok;
        }
    return ok;
}
