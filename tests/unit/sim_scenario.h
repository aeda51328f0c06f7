// sim_scenario.h -- what the simulation's scenario tests share: Wibbos and
// terrain built straight into `game`, passes of the update on the virtual
// clock, and the effects the fake backend heard.
#pragma once

#include <string>

#include "level/game_state.h"
#include "level/terrain_mask.h"
#include "services/game_clock.h"
#include "services/sound_effects.h"
#include "sim/wibbo_update.h"
#include "test_support.h"

class SimScenario : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameAndFake();
        useVirtualClock(0);
    }
    void TearDown() override { resetGameAndFake(); }

public:
    // n Wibbos, all inactive and far from any step until placed.
    static void makeWibbos(int n) {
        game.wibbos = new Wibbo[n]{};
        game.wibboTotal = n;
        for (int i = 0; i < n; ++i) game.wibbos[i].lastStep = 1e9f;
    }

    // An active walker at (x, y) whose first step is due at 100 ms.
    static Wibbo& place(int i, int x, int y, int direction = facingRight, int job = jobWalker) {
        Wibbo& wibbo = game.wibbos[i];
        wibbo.active = 1;
        wibbo.x = x;
        wibbo.y = y;
        wibbo.direction = direction;
        wibbo.job = job;
        wibbo.lastStep = 0;
        game.wibbosOut += 1;
        return wibbo;
    }

    // Makes the rectangle (inclusive bounds) solid, or free with value 0.
    static void fill(int left, int top, int right, int bottom, uint8_t value = 1) {
        for (int x = left; x <= right; ++x)
            for (int y = top; y <= bottom; ++y) setCell(x, y, value);
    }
    static void ground(int surfaceRow) { fill(0, surfaceRow, fieldWidth - 1, fieldHeight - 1); }

    static void passAt(double now) {
        useVirtualClock(now);
        updateWibbos();
    }
    // Passes every `every` ms from `from` up to and including `to`.
    static void passes(double from, double to, double every = 10) {
        for (double now = from; now <= to; now += every) passAt(now);
    }

    static int effects(const char* fileName) {
        int count = 0;
        for (const std::string& call : fake.calls)
            if (call == std::string("platPlayWave ") + fileName) ++count;
        return count;
    }

    static int solidCells() {
        int count = 0;
        for (uint8_t cell : game.terrainMask) count += cell != 0;
        return count;
    }
};
