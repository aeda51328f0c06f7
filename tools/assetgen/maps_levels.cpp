// maps_levels.cpp -- the shipped levels: for each, the numbers of its level
// file and the shape of its terrain. Rows grow downward; a Wibbo walks on the
// row above a floor's first solid row. The paths are plain rectangles so that
// every step, wall and drop is exactly as high as the puzzle needs.
#include <algorithm>
#include <vector>

#include "maps_canvas.h"

namespace {

// The skill stocks, Trainee and Expert, in panel order.
struct Stock {
    int builder[2], blocker[2], tunneler[2], bomber[2], digger[2], floater[2], climber[2];
};

// 1: a ledge 12 rows up; one builder. The stair rises 30 rows, so it clears
// the ledge from anywhere between 60 and 20 columns before its face: too
// close and the builder bumps into the face, too far and it ends short.
void shapeFirstSteps(MapCanvas& c) {
    fillRect(c, matEarth, 0, 400, 399, 479);
    fillRect(c, matEarth, 400, 388, 639, 479);
    fillRaggedTop(c, matRock, 0, 29, 250, 399, 12, 11);
    fillRaggedTop(c, matRock, 615, 639, 300, 387, 10, 12);
    fillBlob(c, matRock, 470, 170, 60, 18, 13);
    fillRect(c, matEarth, 420, 150, 520, 165);
}

// 2: the Wibbos face a fatal drop; one stands in the way, the rest go back.
void shapeTurnBack(MapCanvas& c) {
    fillRect(c, matRock, 30, 300, 430, 320);
    fillRaggedBottom(c, matRock, 30, 430, 321, 345, 14, 21);
    fillRaggedTop(c, matRock, 0, 39, 140, 479, 8, 22);
    fillRaggedTop(c, matRock, 431, 639, 463, 479, 4, 23);
    fillRaggedTop(c, matRock, 560, 639, 250, 479, 30, 24);
    fillPolygon(c, matRock, {{40, 346}, {110, 346}, {90, 479}, {55, 479}});
}

// 3: two thin rock walls reaching the cave roof; a tunnel through each. A
// run cuts 30 columns, so a wall 6 thick is cut from 25 columns before it.
void shapeRockTunnel(MapCanvas& c) {
    fillRaggedBottom(c, matRock, 0, 639, 0, 100, 14, 31);
    fillRect(c, matRock, 0, 380, 639, 479);
    fillRect(c, matRock, 0, 0, 24, 379);
    fillRect(c, matRock, 240, 60, 245, 379);
    fillRect(c, matRock, 420, 60, 425, 379);
    fillRect(c, matRock, 615, 0, 639, 379);
    for (int i = 0; i < 9; ++i) {
        int x = 40 + i * 70 + static_cast<int>(hashNoise(i, 3, 32) * 30);
        if (x > 230 && x < 265) x += 40;
        fillPolygon(c, matRock, {{x - 7, 100}, {x + 7, 100}, {x, 125 + static_cast<int>(hashNoise(i, 4, 32) * 25)}});
    }
}

// 4: three earth floors over one another; a digger through each.
void shapeDigDown(MapCanvas& c) {
    fillRect(c, matEarth, 0, 250, 639, 264);
    fillRect(c, matEarth, 0, 295, 639, 309);
    fillRect(c, matEarth, 0, 340, 639, 354);
    fillRect(c, matEarth, 0, 385, 639, 479);
    fillRect(c, matEarth, 0, 265, 49, 384);
    fillRect(c, matEarth, 590, 265, 639, 384);
    fillRaggedTop(c, matRock, 0, 49, 190, 249, 10, 41);
    fillRaggedTop(c, matRock, 590, 639, 190, 249, 10, 42);
}

// Side walls from the top of the field to the floor: a climber that turns
// at either side climbs out at the top, in plain sight, and never walks off.
void sideWalls(MapCanvas& c, int seed) {
    fillRect(c, matRock, 0, 0, 24, 479);
    fillRect(c, matRock, 615, 0, 639, 479);
    fillRaggedBottom(c, matRock, 25, 40, 0, 300, 6, seed);
    fillRaggedBottom(c, matRock, 600, 614, 0, 300, 6, seed + 1);
}

// The bottom of a pit too deep to fall into alive.
void pitFloor(MapCanvas& c, int x0, int x1, int seed) { fillRaggedTop(c, matRock, x0, x1, 464, 479, 4, seed); }

// 5: a cliff 280 rows high; only an umbrella brings a Wibbo down alive.
void shapeSoftLanding(MapCanvas& c) {
    fillRect(c, matRock, 0, 160, 259, 479);
    fillRaggedTop(c, matRock, 0, 24, 115, 159, 6, 51);
    fillRect(c, matEarth, 260, 440, 639, 479);
    fillRaggedTop(c, matRock, 610, 639, 300, 439, 12, 52);
    fillPolygon(c, matRock, {{200, 260}, {259, 240}, {259, 300}});
    fillPolygon(c, matRock, {{150, 380}, {259, 350}, {259, 420}});
}

// 6: a sheer brick face between two full-height walls; climbers go up and
// over, the steps on the far side lead down to the exit.
void shapeOverTheTop(MapCanvas& c) {
    sideWalls(c, 61);
    fillRect(c, matEarth, 25, 400, 614, 479);
    fillRect(c, matBrick, 300, 260, 339, 399);
    for (int i = 0; i < 6; ++i) fillRect(c, matBrick, 340 + 20 * i, 280 + 20 * i, 359 + 20 * i, 399);
}

// 7: the exit hall lies under a thick brick floor with one thin stretch; the
// bomb's fuse has to run out while its carrier walks over that stretch.
void shapeBlastThrough(MapCanvas& c) {
    fillRect(c, matBrick, 80, 150, 99, 340);
    fillRect(c, matBrick, 500, 150, 519, 340);
    fillRect(c, matBrick, 100, 250, 279, 294);
    fillRect(c, matBrick, 280, 250, 360, 253);
    fillRect(c, matBrick, 361, 250, 499, 257);
    fillRect(c, matBrick, 80, 295, 519, 340);
    fillRect(c, matRock, 0, 430, 639, 479);
    fillRect(c, matRock, 260, 341, 339, 429);
}

// 8: a fatal gap two stairs wide; hold the crowd back while the bridge gets
// ahead of it: a blocker whose fuse was lit first holds for the rest of its
// five seconds, long enough to send the crowd the long way round.
void shapeHoldAndBuild(MapCanvas& c) {
    sideWalls(c, 81);
    fillRect(c, matEarth, 25, 300, 320, 479);
    fillRaggedTop(c, matRock, 321, 400, 462, 479, 4, 82);
    fillRect(c, matEarth, 401, 258, 614, 479);
}

// 9: the crowd turns at a wall and walks back towards a fatal drop, under a
// shelf 44 rows up with the exit. A Wibbo walking back builds up onto the
// shelf, two runs from 90 to 119 columns before its end; the walkers that
// overtake the builder fall off its stair, and a blocker before the drop
// sends them round again.
void shapeBackwardsStair(MapCanvas& c) {
    sideWalls(c, 91);
    fillRect(c, matEarth, 60, 380, 420, 479);
    fillRect(c, matRock, 421, 100, 614, 479);
    fillRect(c, matRock, 100, 344, 199, 349);
    pitFloor(c, 25, 59, 92);
}

// 10: the grand tour, one Wibbo ahead of the crowd: tunnel through a thin
// brick wall, build up onto a ledge 12 rows high, then dig down through its
// roof into the exit hall. A fatal drop waits behind for whoever turns back.
void shapeGrandTour(MapCanvas& c) {
    fillRect(c, matRock, 100, 240, 420, 259);
    fillRaggedBottom(c, matRock, 100, 420, 260, 280, 10, 101);
    fillRaggedBottom(c, matRock, 170, 470, 0, 100, 8, 103);
    fillRect(c, matBrick, 260, 60, 265, 239);
    fillRect(c, matRock, 421, 228, 639, 479);
    clearRect(c, 470, 244, 610, 270);
    fillRect(c, matRock, 615, 150, 639, 227);
    fillRaggedTop(c, matRock, 0, 99, 466, 479, 3, 102);
}

// 11: an ice shelf over a low cavern; dig down where the cavern lies, then
// tunnel through the rock, 4 thick, that shuts the exit chamber off: from up
// to 28 columns before it. In the cavern the Wibbos walk to and fro until
// the way is open; on the shelf, whoever walks back walks into the pit.
void shapeFrozenDepths(MapCanvas& c) {
    sideWalls(c, 111);
    fillRect(c, matIce, 120, 180, 439, 199);
    fillRect(c, matRock, 440, 120, 614, 479);
    clearRect(c, 444, 200, 600, 224);
    fillRect(c, matRock, 120, 200, 135, 479);
    fillRect(c, matRock, 136, 225, 439, 479);
    pitFloor(c, 25, 119, 172);
    for (int i = 0; i < 9; ++i) {
        int x = 150 + i * 32 + static_cast<int>(hashNoise(i, 1, 111) * 16);
        int len = 5 + static_cast<int>(hashNoise(i, 2, 111) * 8);
        fillPolygon(c, matIce, {{x - 3, 200}, {x + 3, 200}, {x, 200 + len}});
    }
}

// 12: a fatal drop ahead and the exit behind a rock wall, 4 thick, at the
// back; turn the crowd, then tunnel the wall from a Wibbo walking back. The
// floor before the wall is a row of knobs that slows the walk to two thirds,
// and the long way down to the drop slopes, which slows the walk there as
// much, while the walk back up goes at full pace: so when the blocker comes a
// second early or late, the Wibbos walking back reach the 28 columns from
// which a tunnel gets through the wall only a little earlier or later.
void shapeOtherWay(MapCanvas& c) {
    sideWalls(c, 121);
    fillRect(c, matEarth, 25, 320, 239, 479);
    for (int x = 104; x <= 163; x += 2) fillRect(c, matEarth, x, 319, x, 319);
    for (int x = 240; x <= 420; ++x) fillRect(c, matEarth, x, std::min(400, 320 + (x - 238) / 2), x, 479);
    fillRect(c, matRock, 100, 80, 103, 319);
    fillRaggedTop(c, matRock, 421, 614, 464, 479, 4, 122);
}

// 13: a thin rock wall, then a fatal gap 30 wide before a floor 16 rows up.
// The Wibbos walk to and fro between the side wall and the rock wall until a
// tunnel, from up to 28 columns before the wall, lets them on; a stair from
// the last 26 columns before the gap lands on the far floor.
void shapeTunnelAndBridge(MapCanvas& c) {
    sideWalls(c, 131);
    fillRect(c, matEarth, 25, 380, 300, 479);
    fillRect(c, matRock, 200, 100, 203, 379);
    fillRaggedTop(c, matRock, 301, 330, 462, 479, 4, 132);
    fillRect(c, matEarth, 331, 364, 614, 479);
}

// 14: a fatal drop ahead; behind the entrance a thin stretch of floor over
// the exit hall. Turn the crowd, then time a bomb over the thin stretch.
void shapeShortFuse(MapCanvas& c) {
    sideWalls(c, 141);
    fillRect(c, matBrick, 25, 300, 420, 330);
    clearRect(c, 120, 304, 170, 330);
    fillRect(c, matRock, 25, 331, 59, 479);
    fillRect(c, matRock, 60, 340, 170, 479);
    fillRect(c, matRock, 171, 331, 420, 479);
    fillRaggedTop(c, matRock, 421, 614, 464, 479, 4, 142);
}

// 15: a thin floor over a gallery with a fatal gap 30 wide before a floor 16
// rows up; dig down anywhere, then bridge the gap with a stair from its last
// 26 columns. In the gallery the Wibbos walk to and fro until the stair is
// there; on the floor above, whoever walks back walks into the pit.
void shapeDigAndBridge(MapCanvas& c) {
    sideWalls(c, 151);
    fillRect(c, matEarth, 60, 200, 339, 209);
    fillRect(c, matRock, 340, 140, 614, 215);
    fillRect(c, matRock, 60, 210, 70, 479);
    fillRect(c, matRock, 71, 246, 359, 479);
    pitFloor(c, 25, 59, 153);
    fillRaggedTop(c, matRock, 360, 389, 462, 479, 4, 152);
    fillRect(c, matRock, 390, 230, 614, 479);
}

// 16: a floor 34 rows thick over a low crawlway with the exit. One digger's
// run opens 33 rows, so the last needs a second dig or a bomb, in either
// order, in the same shaft; wherever the shaft stands over the crawlway, the
// Wibbos find the exit. Walkers that are not stopped walk off into the pit.
void shapeThickFloor(MapCanvas& c) {
    sideWalls(c, 161);
    fillRect(c, matEarth, 60, 300, 430, 333);
    fillRect(c, matRock, 60, 346, 430, 479);
    fillRect(c, matRock, 60, 334, 149, 345);
    fillRect(c, matRock, 421, 334, 430, 345);
    pitFloor(c, 25, 59, 162);
    pitFloor(c, 431, 614, 163);
}

// 17: a thin rock wall, then a floor over the exit hall, with a fatal drop
// waiting for whoever walks on. The Wibbos walk to and fro between the side
// wall and the rock wall until a tunnel, from up to 25 columns before the
// wall, lets them on; then a dig anywhere over the hall opens it. A tunnel
// started further back only scratches the floor.
void shapeTunnelDown(MapCanvas& c) {
    sideWalls(c, 171);
    fillRect(c, matEarth, 25, 300, 450, 326);
    fillRect(c, matRock, 180, 100, 183, 299);
    fillRect(c, matRock, 25, 327, 300, 479);
    fillRect(c, matRock, 300, 348, 450, 479);
    fillRaggedTop(c, matRock, 451, 614, 464, 479, 4, 172);
}

// 18: the Wibbos drop 5 rows into a pen before a ledge 16 rows up and walk
// to and fro there, safe. A stair from anywhere about 30 to 60 columns before
// the ledge's face lands on it; one that starts further back ends in the air
// and its walkers drop into the pen again. On the ledge they step down into
// a pocket 6 wide before a thin brick wall and wait there; a bomb on any of
// them opens the wall to the exit chamber.
void shapeBuildAndBlast(MapCanvas& c) {
    sideWalls(c, 181);
    fillRect(c, matEarth, 60, 395, 249, 479);
    fillRect(c, matEarth, 250, 400, 614, 479);
    fillRect(c, matRock, 340, 384, 614, 399);
    clearRect(c, 500, 384, 505, 388);
    clearRect(c, 509, 300, 614, 388);
    fillRect(c, matBrick, 506, 300, 508, 388);
    fillRect(c, matRock, 340, 290, 614, 299);
    pitFloor(c, 25, 59, 183);
}

// 19: a rock block 32 rows up with a hall inside it and a fatal drop beyond
// it, and before it a platform 16 rows up; the Wibbos walk to and fro
// between the side wall and the platform. One stair from about 30 to 60
// columns before the platform lands on it, a second from as far before the
// block lands on the block, and a digger anywhere over the hall opens it.
// A stair started too close to a face is stopped short and does no harm.
void shapeOverAndIn(MapCanvas& c) {
    sideWalls(c, 191);
    fillRect(c, matEarth, 25, 400, 400, 479);
    fillRect(c, matRock, 210, 384, 299, 399);
    fillRect(c, matRock, 300, 368, 400, 399);
    clearRect(c, 320, 378, 390, 394);
    fillRect(c, matEarth, 401, 460, 614, 479);
}

// 20: a thin rock wall, then a fatal gap two stairs wide with a pillar 16
// rows up in it, and the far floor 16 rows higher again: tunnel, hold the
// crowd, bridge the gap from the near floor to the pillar and from the
// pillar to the far floor, each stair from the last 26 columns before its
// gap, then let the crowd go. Until the tunnel, the Wibbos walk to and fro
// between the side wall and the rock wall.
void shapeLongWayHome(MapCanvas& c) {
    sideWalls(c, 201);
    fillRect(c, matEarth, 25, 300, 320, 479);
    fillRect(c, matRock, 150, 100, 153, 299);
    fillRaggedTop(c, matRock, 321, 350, 462, 479, 4, 203);
    fillRect(c, matRock, 351, 284, 420, 479);
    fillRaggedTop(c, matRock, 421, 450, 462, 479, 4, 204);
    fillRect(c, matEarth, 451, 268, 614, 479);
}

const std::vector<LevelDesign> designs = [] {
    auto level = [](const char* name, Backdrop backdrop, float t1, float t2, int count, int quota, int sx, int sy,
                    int dir, int el, int et, int er, int eb, int ax, int ay, Stock s, void (*shape)(MapCanvas&)) {
        LevelDesign d{name, backdrop, t1, t2, count, quota, sx, sy, dir, el, et, er, eb, ax, ay, {}, shape};
        const int* parts[7] = {s.builder, s.blocker, s.tunneler, s.bomber, s.digger, s.floater, s.climber};
        for (int k = 0; k < 7; ++k) {
            d.stock[k][0] = parts[k][0];
            d.stock[k][1] = parts[k][1];
        }
        return d;
    };
    // Each level: name, backdrop, time Trainee and Expert, count, quota; start x, y,
    // direction, exit left, top, right, bottom, arrow x, y; the stocks; the shape.
    // Each level: name, backdrop, time at Trainee and Expert, count, quota; start x, y,
    // direction; exit left, top, right, bottom; arrow x, y; the stocks; the shape.
    std::vector<LevelDesign> list;
    list.push_back(level("First_Steps", backdropDay, 240, 150, 10, 7,
                         75, 362, 2, 565, 350, 605, 390, 75, 318,
                         {{3, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, shapeFirstSteps));
    list.push_back(level("Turn_Back", backdropSunset, 150, 100, 20, 14,
                         300, 262, 2, 45, 270, 95, 310, 300, 218,
                         {{0, 0}, {3, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, shapeTurnBack));
    list.push_back(level("Rock_Tunnel", backdropCave, 220, 160, 15, 10,
                         70, 345, 2, 560, 350, 600, 390, 70, 300,
                         {{0, 0}, {0, 0}, {5, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, shapeRockTunnel));
    list.push_back(level("Dig_Down", backdropDay, 240, 180, 15, 10,
                         100, 215, 2, 530, 355, 575, 395, 100, 172,
                         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {6, 3}, {0, 0}, {0, 0}}, shapeDigDown));
    list.push_back(level("Soft_Landing", backdropDay, 120, 80, 8, 6,
                         60, 130, 2, 400, 410, 440, 450, 60, 92,
                         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {8, 6}, {0, 0}}, shapeSoftLanding));
    list.push_back(level("Over_The_Top", backdropDusk, 150, 100, 8, 6,
                         80, 365, 2, 560, 370, 600, 410, 80, 322,
                         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {8, 6}}, shapeOverTheTop));
    list.push_back(level("Blast_Through", backdropFactory, 180, 120, 15, 10,
                         160, 215, 2, 430, 265, 480, 300, 160, 172,
                         {{0, 0}, {0, 0}, {0, 0}, {4, 1}, {0, 0}, {0, 0}, {0, 0}}, shapeBlastThrough));
    list.push_back(level("Hold_And_Build", backdropDay, 200, 135, 16, 13,
                         70, 262, 2, 540, 220, 580, 262, 70, 222,
                         {{3, 2}, {2, 1}, {0, 0}, {2, 1}, {0, 0}, {0, 0}, {0, 0}}, shapeHoldAndBuild));
    list.push_back(level("Backwards_Stair", backdropSunset, 200, 100, 14, 12,
                         320, 340, 2, 120, 305, 180, 346, 320, 300,
                         {{3, 2}, {2, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, shapeBackwardsStair));
    list.push_back(level("Grand_Tour", backdropSunset, 220, 100, 20, 15,
                         150, 205, 2, 530, 245, 580, 272, 150, 162,
                         {{3, 1}, {0, 0}, {2, 1}, {0, 0}, {2, 1}, {0, 0}, {0, 0}}, shapeGrandTour));
    list.push_back(level("Frozen_Depths", backdropNight, 200, 75, 14, 11,
                         330, 150, 2, 530, 190, 580, 226, 330, 110,
                         {{0, 0}, {0, 0}, {2, 1}, {0, 0}, {2, 1}, {0, 0}, {0, 0}}, shapeFrozenDepths));
    list.push_back(level("Other_Way", backdropDusk, 160, 65, 12, 10,
                         200, 280, 2, 40, 280, 80, 322, 200, 240,
                         {{0, 0}, {2, 1}, {2, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, shapeOtherWay));
    list.push_back(level("Tunnel_And_Bridge", backdropDay, 200, 90, 14, 10,
                         100, 340, 2, 540, 324, 580, 366, 100, 300,
                         {{2, 1}, {0, 0}, {2, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, shapeTunnelAndBridge));
    list.push_back(level("Short_Fuse", backdropFactory, 180, 60, 12, 9,
                         250, 262, 2, 65, 300, 100, 342, 250, 222,
                         {{0, 0}, {2, 1}, {0, 0}, {3, 1}, {0, 0}, {0, 0}, {0, 0}}, shapeShortFuse));
    list.push_back(level("Dig_And_Bridge", backdropDusk, 200, 80, 14, 10,
                         250, 160, 2, 540, 214, 590, 231, 250, 120,
                         {{2, 1}, {0, 0}, {0, 0}, {0, 0}, {2, 1}, {0, 0}, {0, 0}}, shapeDigAndBridge));
    list.push_back(level("Thick_Floor", backdropDay, 160, 100, 14, 11,
                         120, 262, 2, 340, 334, 400, 346, 120, 222,
                         {{0, 0}, {0, 0}, {0, 0}, {1, 1}, {2, 1}, {0, 0}, {0, 0}}, shapeThickFloor));
    list.push_back(level("Tunnel_Down", backdropSunset, 200, 80, 14, 10,
                         100, 262, 2, 380, 320, 430, 349, 100, 222,
                         {{0, 0}, {0, 0}, {2, 1}, {0, 0}, {2, 1}, {0, 0}, {0, 0}}, shapeTunnelDown));
    list.push_back(level("Build_And_Blast", backdropNight, 200, 100, 14, 10,
                         160, 362, 2, 540, 349, 590, 390, 160, 322,
                         {{2, 1}, {0, 0}, {0, 0}, {2, 1}, {0, 0}, {0, 0}, {0, 0}}, shapeBuildAndBlast));
    list.push_back(level("Over_And_In", backdropDay, 200, 100, 14, 10,
                         120, 362, 2, 340, 370, 380, 396, 120, 322,
                         {{3, 2}, {0, 0}, {0, 0}, {0, 0}, {2, 1}, {0, 0}, {0, 0}}, shapeOverAndIn));
    list.push_back(level("Long_Way_Home", backdropSunset, 240, 115, 16, 12,
                         100, 262, 2, 540, 228, 580, 270, 100, 222,
                         {{3, 2}, {2, 1}, {2, 1}, {2, 1}, {0, 0}, {0, 0}, {0, 0}}, shapeLongWayHome));
    auto hall = [&](int number, int l, int t, int r, int b) {
        int* box = list[number - 1].interior;
        box[0] = l, box[1] = t, box[2] = r, box[3] = b;
    };
    hall(4, 50, 265, 589, 384);
    hall(7, 280, 254, 499, 294);
    hall(10, 470, 244, 610, 270);
    hall(11, 136, 200, 600, 224);
    hall(14, 60, 304, 170, 339);
    hall(15, 71, 210, 614, 245);
    hall(16, 150, 334, 420, 345);
    hall(17, 300, 327, 450, 347);
    hall(18, 509, 300, 614, 388);
    hall(19, 320, 378, 390, 394);
    return list;
}();

}  // namespace

const std::vector<LevelDesign>& levelDesigns() { return designs; }
