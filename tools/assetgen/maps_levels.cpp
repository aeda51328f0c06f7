// maps_levels.cpp -- the shipped levels: for each, the numbers of its level
// file and the shape of its terrain. Rows grow downward; a Wibbo walks on the
// row above a floor's first solid row. The paths are plain rectangles so that
// every step, wall and drop is exactly as high as the puzzle needs.
#include <vector>

#include "maps_canvas.h"

namespace {

// The skill stocks, Trainee and Expert, in panel order.
struct Stock {
    int builder[2], blocker[2], tunneler[2], bomber[2], digger[2], floater[2], climber[2];
};

// 1: a ledge 20 rows up; one builder, started far enough from its face.
void shapeFirstSteps(MapCanvas& c) {
    fillRect(c, matEarth, 0, 400, 399, 479);
    fillRect(c, matEarth, 400, 380, 639, 479);
    fillRaggedTop(c, matRock, 0, 29, 250, 399, 12, 11);
    fillRaggedTop(c, matRock, 615, 639, 300, 379, 10, 12);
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

// 3: two rock walls reaching the cave roof; a tunnel through each.
void shapeRockTunnel(MapCanvas& c) {
    fillRaggedBottom(c, matRock, 0, 639, 0, 100, 14, 31);
    fillRect(c, matRock, 0, 380, 639, 479);
    fillRect(c, matRock, 0, 0, 24, 379);
    fillRect(c, matRock, 240, 60, 255, 379);
    fillRect(c, matRock, 420, 60, 437, 379);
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

// 5: a cliff 280 rows high; every Wibbo needs an umbrella.
void shapeSoftLanding(MapCanvas& c) {
    fillRect(c, matRock, 0, 160, 259, 479);
    fillRaggedTop(c, matRock, 0, 24, 115, 159, 6, 51);
    fillRect(c, matEarth, 260, 440, 639, 479);
    fillRaggedTop(c, matRock, 610, 639, 300, 439, 12, 52);
    fillPolygon(c, matRock, {{200, 260}, {259, 240}, {259, 300}});
    fillPolygon(c, matRock, {{150, 380}, {259, 350}, {259, 420}});
}

// 6: a brick ziggurat with a sheer face; climbers go up, the steps lead down.
void shapeOverTheTop(MapCanvas& c) {
    fillRect(c, matEarth, 0, 400, 639, 479);
    fillRect(c, matBrick, 0, 250, 24, 399);
    fillRect(c, matBrick, 300, 260, 339, 399);
    for (int i = 0; i < 6; ++i) fillRect(c, matBrick, 340 + 20 * i, 280 + 20 * i, 359 + 20 * i, 399);
    fillRect(c, matBrick, 620, 300, 639, 399);
}

// 7: the exit hall lies under a thick floor with one thin stretch; the bomb's
// fuse has to run out while its carrier walks over that stretch.
void shapeBlastThrough(MapCanvas& c) {
    fillRect(c, matMetal, 80, 150, 99, 340);
    fillRect(c, matMetal, 500, 150, 519, 340);
    fillRect(c, matMetal, 100, 250, 279, 294);
    fillRect(c, matMetal, 280, 250, 360, 253);
    fillRect(c, matMetal, 361, 250, 499, 257);
    fillRect(c, matMetal, 80, 295, 519, 340);
    fillRect(c, matMetal, 0, 430, 639, 479);
    fillRect(c, matMetal, 260, 341, 339, 429);
}

// 8: a fatal gap; hold the crowd, bridge it, then blow the holder away.
void shapeHoldAndBuild(MapCanvas& c) {
    fillRect(c, matEarth, 0, 300, 330, 479);
    fillRect(c, matEarth, 380, 300, 639, 479);
    clearRect(c, 331, 300, 379, 467);
    fillRaggedTop(c, matRock, 331, 379, 468, 479, 3, 81);
    fillRaggedTop(c, matRock, 0, 29, 150, 299, 10, 82);
    fillRaggedTop(c, matRock, 620, 639, 200, 299, 10, 83);
}

// 9: an ice tower; climb its face, float down the far side.
void shapeClimbAndGlide(MapCanvas& c) {
    fillRect(c, matIce, 0, 420, 259, 479);
    fillRect(c, matIce, 0, 300, 24, 419);
    fillRect(c, matIce, 260, 150, 399, 479);
    fillRect(c, matIce, 400, 450, 639, 479);
    fillRect(c, matIce, 615, 350, 639, 449);
}

// 10: a fatal drop behind, a wall ahead, a ledge above and the exit below.
void shapeGrandTour(MapCanvas& c) {
    fillRect(c, matRock, 100, 240, 420, 259);
    fillRaggedBottom(c, matRock, 100, 420, 260, 280, 10, 101);
    fillRaggedBottom(c, matRock, 170, 470, 0, 100, 8, 103);
    fillRect(c, matBrick, 260, 60, 281, 239);
    fillRect(c, matRock, 421, 216, 639, 479);
    clearRect(c, 470, 232, 610, 260);
    fillRect(c, matRock, 615, 150, 639, 215);
    fillRaggedTop(c, matRock, 0, 99, 466, 479, 3, 102);
}

// 11: a thick ice shelf over a deep cavern; umbrellas first, then dig, then
// hold the landed crowd back from the hole in the cavern floor.
void shapeFrozenDepths(MapCanvas& c) {
    fillRect(c, matIce, 30, 180, 610, 205);
    fillRect(c, matIce, 0, 120, 49, 479);
    fillRect(c, matIce, 591, 120, 639, 479);
    fillRect(c, matIce, 50, 410, 590, 479);
    clearRect(c, 420, 410, 460, 479);
    for (int i = 0; i < 12; ++i) {
        int x = 70 + i * 44 + static_cast<int>(hashNoise(i, 1, 111) * 20);
        int len = 10 + static_cast<int>(hashNoise(i, 2, 111) * 22);
        if (x > 280 && x < 330) continue;
        fillPolygon(c, matIce, {{x - 4, 206}, {x + 4, 206}, {x, 206 + len}});
    }
}

// 12: a fatal pit behind, a cliff to climb, a long drop onto a metal hut
// whose roof has to be blown open.
void shapeSummit(MapCanvas& c) {
    fillRect(c, matRock, 60, 400, 259, 479);
    fillRaggedTop(c, matRock, 200, 259, 170, 399, 0, 121);
    fillRect(c, matRock, 200, 170, 259, 479);
    fillRect(c, matMetal, 260, 380, 420, 383);
    fillRect(c, matMetal, 421, 330, 440, 419);
    fillRect(c, matRock, 260, 420, 639, 479);
    fillRect(c, matRock, 620, 250, 639, 419);
    fillRaggedTop(c, matRock, 441, 619, 405, 419, 4, 122);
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
    std::vector<LevelDesign> list;
    list.push_back(level("First_Steps", backdropDay, 240, 150, 10, 7, 75, 362, 2, 565, 350, 605, 390, 75, 318,
                         {{4, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, shapeFirstSteps));
    list.push_back(level("Turn_Back", backdropSunset, 150, 100, 20, 14, 300, 262, 2, 45, 270, 95, 310, 300, 218,
                         {{0, 0}, {3, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, shapeTurnBack));
    list.push_back(level("Rock_Tunnel", backdropCave, 220, 160, 15, 10, 70, 345, 2, 560, 350, 600, 390, 70, 300,
                         {{0, 0}, {0, 0}, {5, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, shapeRockTunnel));
    list.push_back(level("Dig_Down", backdropDay, 240, 180, 15, 10, 100, 215, 2, 530, 355, 575, 395, 100, 172,
                         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {6, 3}, {0, 0}, {0, 0}}, shapeDigDown));
    list.push_back(level("Soft_Landing", backdropDay, 150, 110, 16, 12, 60, 130, 2, 400, 410, 440, 450, 60, 92,
                         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {16, 12}, {0, 0}}, shapeSoftLanding));
    list.push_back(level("Over_The_Top", backdropDusk, 200, 120, 12, 8, 80, 365, 2, 560, 370, 600, 410, 80, 322,
                         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {12, 9}}, shapeOverTheTop));
    list.push_back(level("Blast_Through", backdropFactory, 180, 120, 15, 10, 160, 215, 2, 430, 265, 480, 300, 160,
                         172, {{0, 0}, {0, 0}, {0, 0}, {4, 2}, {0, 0}, {0, 0}, {0, 0}}, shapeBlastThrough));
    list.push_back(level("Hold_And_Build", backdropDay, 200, 140, 20, 14, 80, 265, 2, 560, 270, 600, 310, 80, 222,
                         {{4, 2}, {3, 1}, {0, 0}, {3, 1}, {0, 0}, {0, 0}, {0, 0}}, shapeHoldAndBuild));
    list.push_back(level("Climb_And_Glide", backdropNight, 220, 160, 12, 8, 80, 385, 2, 520, 420, 570, 460, 80, 342,
                         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {12, 9}, {12, 9}}, shapeClimbAndGlide));
    list.push_back(level("Grand_Tour", backdropSunset, 260, 180, 20, 12, 200, 205, 1, 530, 235, 580, 262, 200, 162,
                         {{4, 2}, {3, 1}, {3, 1}, {0, 0}, {3, 1}, {0, 0}, {0, 0}}, shapeGrandTour));
    list.push_back(level("Frozen_Depths", backdropNight, 240, 170, 14, 9, 150, 145, 2, 70, 380, 110, 420, 150, 107,
                         {{0, 0}, {2, 1}, {0, 0}, {0, 0}, {3, 1}, {14, 10}, {0, 0}}, shapeFrozenDepths));
    list.push_back(level("Summit", backdropDusk, 260, 190, 12, 8, 130, 365, 1, 370, 395, 410, 425, 130, 322,
                         {{0, 0}, {2, 1}, {0, 0}, {3, 1}, {0, 0}, {11, 9}, {11, 9}}, shapeSummit));
    auto hall = [&](int number, int l, int t, int r, int b) {
        int* box = list[number - 1].interior;
        box[0] = l, box[1] = t, box[2] = r, box[3] = b;
    };
    hall(4, 50, 265, 589, 384);
    hall(7, 280, 254, 499, 294);
    hall(10, 470, 232, 610, 260);
    hall(11, 50, 206, 590, 409);
    hall(12, 260, 384, 420, 419);
    return list;
}();

}  // namespace

const std::vector<LevelDesign>& levelDesigns() { return designs; }
