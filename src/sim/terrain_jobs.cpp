// terrain_jobs.cpp -- the builder, blocker, tunneler and digger steps. Write
// the working Wibbo, game.terrainMask, and the hole and stair lists.
#include "sim/terrain_jobs.h"

#include "level/game_state.h"
#include "level/terrain_mask.h"
#include "services/game_clock.h"
#include "services/sound_effects.h"
#include "sim/terrain_shapes.h"

namespace {
constexpr int builderRunSteps = 15;
constexpr int builderWarningFrom = 10;  // the last five steps of a run warn
constexpr int digRunSteps = 10;

// Columns one step moves forward: +1 facing right, -1 facing left, and 0 for
// a direction that is neither, which digs and builds straight up or down.
int forward(const Wibbo& wibbo) {
    if (wibbo.direction == facingRight) return 1;
    if (wibbo.direction == facingLeft) return -1;
    return 0;
}

void endJob(Wibbo& wibbo) {
    wibbo.job = jobWalker;
    wibbo.jobSteps = 0;
}

// Its own cell solid, or any of the three cells ahead two rows up.
bool builderBlocked(const Wibbo& wibbo) {
    int d = forward(wibbo);
    if (cellSolid(wibbo.x, wibbo.y)) return true;
    for (int ahead = 1; ahead <= 3; ++ahead)
        if (cellSolid(wibbo.x + ahead * d, wibbo.y - 2)) return true;
    return false;
}

// The shared digging step: an empty shape ends the job where the Wibbo
// stands; otherwise a hole is recorded, the shape cleared and the Wibbo moved.
void digStep(Wibbo& wibbo, int cx, int cy, int moveX, int moveY) {
    int job = wibbo.job;
    if (!shapeHasSolid(digShape, digShapeRows, cx, cy)) {
        endJob(wibbo);
        wibbo.lastStep = pacedStamp(wibbo.lastStep, stepPeriod(job));
        return;
    }
    appendHole(cx - 5, cy - 6, cx + 5, cy + 5);
    clearShape(digShape, digShapeRows, cx, cy);
    wibbo.x += moveX;
    wibbo.y += moveY;
    wibbo.jobSteps += 1;
    if (wibbo.jobSteps >= digRunSteps) endJob(wibbo);
    endStep(wibbo, job);
}
}  // namespace

double stepPeriod(int job) {
    switch (job) {
        case jobWalker: return 100;
        case jobBuilder: return 700;
        case jobBlocker: return 1000;
        case jobTunneler: return 500;
        case jobDigger: return 500;
        default: return -1;
    }
}

void endStep(Wibbo& wibbo, int job) {
    wibbo.animFrame = wibbo.animFrame == 0 ? 1 : 0;
    wibbo.lastStep = pacedStamp(wibbo.lastStep, stepPeriod(job));
}

bool builderStep(int index) {
    Wibbo& wibbo = game.wibbos[index];
    if (builderBlocked(wibbo)) {
        // lastStep keeps the last building step, so the walker's first step
        // is due at once.
        endJob(wibbo);
        return true;
    }
    int d = forward(wibbo);
    appendStair(1, wibbo.x, wibbo.y);
    for (int along = 0; along <= 3; ++along) {
        setCell(wibbo.x + along * d, wibbo.y - 1, 1);
        setCell(wibbo.x + along * d, wibbo.y, 1);
    }
    wibbo.x += 4 * d;
    wibbo.y -= 2;
    wibbo.jobSteps += 1;
    if (wibbo.jobSteps >= builderRunSteps) {
        endJob(wibbo);
    } else if (wibbo.jobSteps >= builderWarningFrom) {
        playEffect(soundBuilderEnd, game.soundEnabled);
    }
    endStep(wibbo, jobBuilder);
    return false;
}

void blockerStep(int index) { endStep(game.wibbos[index], jobBlocker); }

void tunnelerStep(int index) {
    Wibbo& wibbo = game.wibbos[index];
    digStep(wibbo, wibbo.x, wibbo.y - 4, 3 * forward(wibbo), 0);
}

void diggerStep(int index) {
    Wibbo& wibbo = game.wibbos[index];
    digStep(wibbo, wibbo.x, wibbo.y + 1, 0, 3);
}
