// creature.cpp -- the Wibbo's body parts.
#include "creature.h"

namespace wibbo {

// Builds the creature from overlapping ellipses and capsules. Within a part the order of the calls
// matters, since a later shape covers an earlier one: the shade crescent is what a second ellipse
// of body colour leaves showing.
void drawBody(Canvas& c, float cx, float cy, float rx, float ry) {
    fillEllipse(c, cx, cy, rx, ry, body);
    fillEllipse(c, cx - rx * 0.18f, cy + ry * 0.22f, rx * 0.78f, ry * 0.72f, mix(body, shade, 0.35f));
    fillEllipse(c, cx + rx * 0.1f, cy + ry * 0.12f, rx * 0.72f, ry * 0.68f, body);
    fillEllipse(c, cx + rx * 0.32f, cy + ry * 0.38f, rx * 0.5f, ry * 0.45f, belly);
}

void drawEye(Canvas& c, float x, float y, float rx, float ry, float lookX, float lookY) {
    fillEllipse(c, x, y, rx, ry, eyeWhite);
    float pr = rx * 0.62f;
    // With rx 2, pr is 1.24, and lookX 1 shifts the pupil by 0.76 * 0.9 = 0.684, so sideways it
    // stays inside the white.
    fillEllipse(c, x + lookX * (rx - pr) * 0.9f, y + lookY * (ry - pr) * 0.9f, pr, pr * 1.1f, pupil);
}

void drawAntenna(Canvas& c, Point base, Point tip, float bulbRadius) {
    fillCapsule(c, base, tip, 0.42f, shade);
    fillEllipse(c, tip.x, tip.y, bulbRadius, bulbRadius, bulb);
}

void drawFoot(Canvas& c, float x, float y) { fillEllipse(c, x, y, 1.75f, 1.05f, feet); }

void drawArm(Canvas& c, Point shoulder, Point hand) {
    fillCapsule(c, shoulder, hand, 0.62f, shade);
    fillEllipse(c, hand.x, hand.y, 0.95f, 0.95f, feet);
}

}  // namespace wibbo
