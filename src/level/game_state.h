// game_state.h -- the one record of play state that every part of the game
// shares, and its single instance `game`. Each field has one writer; the
// comments name it. Field order and types are those of the level data.
#pragma once

#include <cstdint>

constexpr int fieldWidth = 640;
constexpr int fieldHeight = 480;
constexpr int maxHoles = 300;
constexpr int maxStairs = 300;
constexpr int emitterCount = 30;
constexpr int particlesPerEmitter = 50;

// Skill numbers, in panel order; skillStock is indexed by skill - 1.
enum Skill : int32_t {
    skillNone = 0,
    skillBuilder = 1,
    skillBlocker = 2,
    skillTunneler = 3,
    skillBomber = 4,
    skillDigger = 5,
    skillFloater = 6,
    skillClimber = 7,
};
constexpr int skillCount = 7;

// Job numbers are the numbers of the skills that give them; 4 is never a job.
enum Job : int32_t {
    jobWalker = 0,
    jobBuilder = 1,
    jobBlocker = 2,
    jobTunneler = 3,
    jobDigger = 5,
};

constexpr int32_t facingLeft = 1;
constexpr int32_t facingRight = 2;

struct Wibbo {
    uint8_t active;        // on the map: released and not yet gone
    int32_t x;             // column of the feet
    int32_t y;             // row of the feet
    int32_t direction;     // facingLeft or facingRight
    int32_t job;
    int32_t animFrame;     // 0 or 1, flipped at every job step
    uint8_t marked;        // clicked; the marker shows for 500 ms
    float markTime;
    uint8_t bombArmed;     // a fuse burns; never cleared during a game
    float fuseStart;
    float lastStep;        // clock time the last job step was due
    int32_t jobSteps;      // may go negative after a builder's continuation
    int32_t fallDistance;  // rows fallen since last standing on ground
    uint8_t hasUmbrella;
    uint8_t floating;
    uint8_t canClimb;
    uint8_t climbing;
};

struct HoleRect {
    int32_t left, top, right, bottom;
};

struct StairBlock {
    uint8_t used;  // drawn only when set
    int32_t x, y;
};

struct Particle {
    uint8_t active;
    float red, green, blue;
    float x, y;
    float vx, vy;  // pixels per update; positive vy moves down
};

struct ParticleEmitter {
    uint8_t active;
    Particle particles[particlesPerEmitter];
};

struct ExitZone {
    int32_t left, top, right, bottom;  // all four bounds exclusive
};

struct GameState {
    // Settings switches (start dialog, window activation, F1).
    int32_t mapNumber = 1;
    uint8_t windowActive = 1;
    uint8_t fullscreen = 1;
    uint8_t musicEnabled = 1;
    uint8_t soundEnabled = 1;
    int32_t skillLevel = 0;  // 1 Trainee, 2 Expert

    // Level parameters (level file).
    int32_t wibboTotal = 0;
    int32_t rescueQuota = 0;
    ExitZone exitZone = {};
    float arrowX = 0, arrowY = 0;
    float timeLeft = 0;      // seconds
    float timeAtStart = 0;
    int32_t skillStock[skillCount] = {};

    // Running counters and results.
    int32_t releasedCount = 0;
    float lastReleaseTime = 0;
    int32_t wibbosOut = 0;
    int32_t rescuedCount = 0;
    float endDeadline = 0;
    uint8_t won = 0;
    int32_t fpsValue = 0;
    uint8_t showInfo = 0;
    int32_t arrowHalfSize = 0;

    // Player selection.
    int32_t selectedSkill = skillNone;

    // The creatures of this game, wibboTotal of them; allocated by the level
    // reset and freed in the teardown.
    Wibbo* wibbos = nullptr;

    // 1 solid, 0 free; cell (x, y) at x * fieldHeight + y.
    uint8_t terrainMask[fieldWidth * fieldHeight] = {};

    HoleRect holes[maxHoles] = {};
    int32_t holeCount = 0;
    StairBlock stairs[maxStairs] = {};
    int32_t stairCount = 0;

    ParticleEmitter particleEmitters[emitterCount] = {};
};

extern GameState game;

// Index of cell (x, y) in terrainMask.
inline int cellIndex(int x, int y) { return x * fieldHeight + y; }

// Append one record to the hole or stair list. A full list (300 records)
// refuses it and returns false; the step that asked goes on as usual.
bool appendHole(int left, int top, int right, int bottom);
bool appendStair(uint8_t used, int x, int y);
