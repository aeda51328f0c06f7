// creature.h -- the Wibbo itself: its colours and body parts, shared by the
// sprites, the dialog pictures and the icon.
#pragma once

#include "canvas.h"

namespace wibbo {

const Colour rim = hex(0x1B1126);
const Colour body = hex(0x38C6EA);
const Colour shade = hex(0x1E88B6);
const Colour belly = hex(0xB4F0FA);
const Colour feet = hex(0xF48C2C);
const Colour bulb = hex(0xFFE04A);
const Colour eyeWhite = hex(0xFFFFFF);
const Colour pupil = hex(0x14142A);

// The round body with its lighter belly towards the front (right).
void drawBody(Canvas& c, float cx, float cy, float rx, float ry);
// One eye; the pupil sits towards (lookX, lookY), each -1..1.
void drawEye(Canvas& c, float x, float y, float rx, float ry, float lookX, float lookY);
// The antenna: a thin stalk from base to tip and its glowing bulb.
void drawAntenna(Canvas& c, Point base, Point tip, float bulbRadius);
void drawFoot(Canvas& c, float x, float y);
// An arm from the shoulder to a round hand.
void drawArm(Canvas& c, Point shoulder, Point hand);

}  // namespace wibbo
