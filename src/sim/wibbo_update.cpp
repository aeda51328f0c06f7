// wibbo_update.cpp -- the update pass and the walker's step. Writes the
// Wibbos' position, direction and movement state, wibbosOut and
// rescuedCount; the job steps and the bomb write the rest.
#include "sim/wibbo_update.h"

#include "level/game_state.h"
#include "level/terrain_mask.h"
#include "services/game_clock.h"
#include "services/sound_effects.h"
#include "sim/bombs.h"
#include "sim/particles.h"
#include "sim/terrain_jobs.h"

namespace {
constexpr int borderLeft = 5, borderRight = 635, borderTop = 5, borderBottom = 475;
constexpr int umbrellaOpensAfter = 10;  // rows fallen before the umbrella carries
constexpr int deadlyFall = 50;          // rows fallen from which landing kills

void removeWibbo(Wibbo& wibbo) {
    wibbo.active = 0;
    game.wibbosOut -= 1;
}

bool outsideBorder(const Wibbo& wibbo) {
    return wibbo.x < borderLeft || wibbo.x > borderRight || wibbo.y < borderTop || wibbo.y > borderBottom;
}

bool insideExitZone(const Wibbo& wibbo) {
    const ExitZone& zone = game.exitZone;
    return zone.left < wibbo.x && wibbo.x < zone.right && zone.top < wibbo.y && wibbo.y < zone.bottom;
}

// Runs the job's step when it is due; true when a builder found its way
// blocked, which ends the pass.
bool jobStageEndsPass(int index) {
    Wibbo& wibbo = game.wibbos[index];
    double period = stepPeriod(wibbo.job);
    if (period < 0 || clockMs() < static_cast<double>(wibbo.lastStep) + period) return false;
    switch (wibbo.job) {
        case jobWalker: walkerStep(index); break;
        case jobBuilder: return builderStep(index);
        case jobBlocker: blockerStep(index); break;
        case jobTunneler: tunnelerStep(index); break;
        case jobDigger: diggerStep(index); break;
        default: break;
    }
    return false;
}

// Falls of 1 to 3 rows, as far as the free cells under the feet reach.
int freeRowsBelow(const Wibbo& wibbo) {
    if (cellSolid(wibbo.x, wibbo.y + 1)) return 0;
    if (cellSolid(wibbo.x, wibbo.y + 2)) return 1;
    if (cellSolid(wibbo.x, wibbo.y + 3)) return 2;
    return 3;
}

// The walking moves in the order they are tried: probe cell and move, as
// (columns ahead, rows up). Only the probe cell of each move decides.
struct WalkMove {
    int ahead, up;
};
constexpr WalkMove walkMoves[] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}};

// Tries the walking moves; false when all six probe cells are solid.
bool walkOn(Wibbo& wibbo, int d) {
    for (const WalkMove& move : walkMoves) {
        int x = wibbo.x + move.ahead * d;
        int y = wibbo.y - move.up;
        if (cellSolid(x, y)) continue;
        wibbo.x = x;
        wibbo.y = y;
        wibbo.climbing = 0;
        return true;
    }
    return false;
}

// Ground under the feet or climbing: a long fall ends here. False when the
// Wibbo died, which ends its step.
bool land(Wibbo& wibbo) {
    if (wibbo.fallDistance >= deadlyFall) {
        removeWibbo(wibbo);
        spawnBurst(wibbo.x, wibbo.y);
        playEffect(soundSplash, game.soundEnabled);
        return false;
    }
    wibbo.fallDistance = 0;
    wibbo.floating = 0;
    return true;
}

// Fall, float, or stand and walk; false when the Wibbo died on landing.
bool moveWalker(Wibbo& wibbo) {
    if (!wibbo.climbing && wibbo.hasUmbrella && cellFree(wibbo.x, wibbo.y + 1) &&
        wibbo.fallDistance >= umbrellaOpensAfter) {
        // One slow row under the umbrella; the count starts again, so the
        // fall never grows deadly.
        wibbo.floating = 1;
        wibbo.y += 1;
        wibbo.fallDistance = 0;
        return true;
    }
    if (!wibbo.climbing) {
        int rows = freeRowsBelow(wibbo);
        if (rows > 0) {
            wibbo.y += rows;
            wibbo.fallDistance += rows;
            return true;
        }
    }
    if (wibbo.direction != facingLeft && wibbo.direction != facingRight) return true;
    if (!land(wibbo)) return false;

    int d = wibbo.direction == facingRight ? 1 : -1;
    if (walkOn(wibbo, d)) return true;
    if (wibbo.canClimb) {
        // Nothing above is looked at: under an overhang a climber climbs on
        // into the ground.
        wibbo.y -= 1;
        wibbo.climbing = 1;
    } else {
        wibbo.direction = wibbo.direction == facingRight ? facingLeft : facingRight;
    }
    return true;
}
}  // namespace

void updateWibbos() {
    if (!game.wibbos) return;
    for (int i = 0; i < game.wibboTotal; ++i) {
        Wibbo& wibbo = game.wibbos[i];
        // Border before rescue: a Wibbo on the border inside the exit zone
        // is lost.
        if (wibbo.active && outsideBorder(wibbo)) {
            removeWibbo(wibbo);
            playEffect(soundLeftScreen, game.soundEnabled);
        }
        if (wibbo.active && insideExitZone(wibbo)) {
            removeWibbo(wibbo);
            game.rescuedCount += 1;
            playEffect(soundRescued, game.soundEnabled);
        }
        // A blocked builder ends the pass before its own bomb stage; the
        // Wibbos after it wait for the next pass.
        if (wibbo.active && jobStageEndsPass(i)) return;
        bombCheck(i);
    }
}

void walkerStep(int index) {
    Wibbo& wibbo = game.wibbos[index];
    if (moveWalker(wibbo)) endStep(wibbo, jobWalker);
}
