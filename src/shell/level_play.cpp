// level_play.cpp -- the level reset, the timed duties and the end test.
// Writes the counters, stamps and result of the level in `game`, the duty
// stamps and levelDone in `levelState`, and frameCount and arrowGrowing in
// `programState`.
#include "shell/level_play.h"

#include <cstddef>
#include <new>

#include "level/game_state.h"
#include "services/game_clock.h"
#include "sim/particles.h"
#include "sim/wibbo_update.h"

namespace {
constexpr double releaseInterval = 2000;
constexpr double fpsSampleInterval = 1000;
constexpr double arrowStepInterval = 50;
constexpr double countdownInterval = 500;
constexpr double levelTimeCap = 600000;
constexpr double endGrace = 3000;
constexpr double firstStepDelay = 1000;
constexpr int arrowLargest = 20;
constexpr int arrowSmallest = 10;

// A Wibbo enters every 2 s, in array order, paced like the job steps so the
// spacing is the same at every frame rate.
void releaseDuty() {
    if (game.releasedCount >= game.wibboTotal) return;
    if (clockMs() < game.lastReleaseTime + releaseInterval) return;
    game.wibbos[game.releasedCount].active = 1;
    game.releasedCount += 1;
    game.wibbosOut += 1;
    game.lastReleaseTime = pacedStamp(game.lastReleaseTime, releaseInterval);
}

void fpsDuty() {
    if (clockMs() < levelState.lastFpsSample + fpsSampleInterval) return;
    game.fpsValue = programState.frameCount;
    levelState.lastFpsSample = clockStamp();
    programState.frameCount = 0;
}

// From the program's start (0, shrinking) the first step goes to -1; the
// size then climbs to 20 and swings between 10 and 20 for good.
void arrowDuty() {
    if (clockMs() < levelState.lastArrowStep + arrowStepInterval) return;
    levelState.lastArrowStep = clockStamp();
    if (programState.arrowGrowing) {
        game.arrowHalfSize += 1;
        if (game.arrowHalfSize >= arrowLargest) programState.arrowGrowing = false;
    } else {
        game.arrowHalfSize -= 1;
        if (game.arrowHalfSize <= arrowSmallest) programState.arrowGrowing = true;
    }
}

// Subtracts the seconds really elapsed, so a slow frame costs no time.
void countdownDuty() {
    if (clockMs() < levelState.lastCountdownTick + countdownInterval) return;
    double now = clockMs();
    game.timeLeft -= (now - levelState.lastCountdownTick) / 1000.0;
    levelState.lastCountdownTick = static_cast<float>(now);
}

// Nobody left to release and nobody on the map: the deadline moves to now,
// unless it already lies earlier (after a nuke, say).
void allGoneDuty() {
    int64_t stillToCome = int64_t{game.wibboTotal} - game.releasedCount + game.wibbosOut;
    if (stillToCome > 0) return;
    if (clockMs() < game.endDeadline) game.endDeadline = clockStamp();
}
}  // namespace

// Called once per level by the outer loop, after the level file was read and
// before the window exists; every stamp is a fresh clock reading.
void resetLevel(const LevelStart& start) {
    freeWibbos();
    // A negative count plays as an empty level, and so does a count too large
    // to allocate: a bad level file must not bring the game down.
    int32_t total = start.wibboCount > 0 ? start.wibboCount : 0;
    Wibbo* wibbos = total > 0 ? new (std::nothrow) Wibbo[static_cast<std::size_t>(total)]() : nullptr;
    if (!wibbos) total = 0;

    game.wibboTotal = total;
    game.wibbosOut = 0;
    game.wibbos = wibbos;
    game.lastReleaseTime = clockStamp();
    game.releasedCount = 0;
    game.rescuedCount = 0;
    for (int32_t i = 0; i < total; ++i) {
        Wibbo& wibbo = game.wibbos[i];
        wibbo.active = 0;
        wibbo.lastStep = static_cast<float>(clockMs() + firstStepDelay);
        wibbo.x = start.x;
        wibbo.y = start.y;
        wibbo.direction = start.direction;
        wibbo.jobSteps = 0;
        wibbo.marked = 0;
        wibbo.animFrame = 0;
        wibbo.job = jobWalker;
        wibbo.bombArmed = 0;
        wibbo.fallDistance = 0;
        wibbo.canClimb = 0;
        wibbo.climbing = 0;
        wibbo.hasUmbrella = 0;
        wibbo.floating = 0;
    }
    game.selectedSkill = skillNone;
    game.stairCount = 0;
    game.holeCount = 0;
    game.endDeadline = static_cast<float>(clockMs() + levelTimeCap);
    game.won = 0;
    for (ParticleEmitter& emitter : game.particleEmitters) emitter.active = 0;
    levelState.lastArrowStep = 0;
    levelState.lastFpsSample = 0;
}

// Called by the teardown at the end of each level (and by the next reset, so
// an array can never leak).
void freeWibbos() {
    delete[] game.wibbos;
    game.wibbos = nullptr;
}

// Called once per frame pass, after the update pass over the Wibbos.
void runTimedDuties() {
    releaseDuty();
    updateParticles();
    fpsDuty();
    arrowDuty();
    countdownDuty();
    allGoneDuty();
}

// Called once per frame pass, after the duties. Only ever sets won: a level
// left some other way stays lost unless this found it over in the same pass.
void runEndTest() {
    bool timeUp = game.timeLeft <= 0;
    bool pastDeadline = clockMs() > game.endDeadline + endGrace;
    if (!timeUp && !pastDeadline) return;
    if (game.rescuedCount >= game.rescueQuota) game.won = 1;
    levelState.levelDone = true;
}

// The frame pass of the main loop and the runner, less drawing and keys.
void simulateFramePass() {
    updateWibbos();
    runTimedDuties();
    runEndTest();
}
