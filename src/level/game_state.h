// game_state.h -- the play state every part of the game shares, in three
// records by how long their values live: `game` (GameState) and
// `programState` for the whole program, `levelState` for one level. Each
// field's comment names the operations that write it; whatever is not named
// there only reads it. GameState's field order and types are those of the
// level data.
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
    // Settings switches. mapNumber, skillLevel, musicEnabled, soundEnabled:
    // the start dialog's Start (musicEnabled also startMusic, when there is
    // no track to play). fullscreen: the start dialog's Start, createGameWindow
    // (the mode it made) and the F1 switch. windowActive: the window's
    // activate message, and the headless level start (shown: the null render
    // draws its frames).
    int32_t mapNumber = 1;
    uint8_t windowActive = 1;
    uint8_t fullscreen = 1;
    uint8_t musicEnabled = 1;
    uint8_t soundEnabled = 1;
    int32_t skillLevel = 0;  // 1 Trainee, 2 Expert

    // Level parameters: readLevelFile; wibboTotal the level reset (from the
    // count the file gave). timeLeft is also counted down by the countdown
    // duty.
    int32_t wibboTotal = 0;
    int32_t rescueQuota = 0;
    ExitZone exitZone = {};
    float arrowX = 0, arrowY = 0;
    float timeLeft = 0;      // seconds
    float timeAtStart = 0;
    // Also the in-game commands, which spend it.
    int32_t skillStock[skillCount] = {};

    // Running counters and results, set afresh by the level reset.
    // releasedCount, lastReleaseTime: the release duty. wibbosOut: the
    // release duty (up) and the update pass and bomb blasts (down).
    // rescuedCount: the update pass. endDeadline: the all-gone duty and the
    // nuke. won: the end test.
    int32_t releasedCount = 0;
    float lastReleaseTime = 0;
    int32_t wibbosOut = 0;
    int32_t rescuedCount = 0;
    float endDeadline = 0;
    uint8_t won = 0;
    // Kept from one game to the next. fpsValue: the frame-rate duty;
    // showInfo: the I key; arrowHalfSize: the arrow duty.
    int32_t fpsValue = 0;
    uint8_t showInfo = 0;
    int32_t arrowHalfSize = 0;

    // The level reset (to none), the panel's left click and the right button.
    int32_t selectedSkill = skillNone;

    // The creatures of this game, wibboTotal of them; allocated by the level
    // reset and freed in the teardown. Their records: the level reset, the
    // release duty (active), the update pass with its job steps and bombs,
    // the left click (marker, skill, fuse) and expireMarkers after a drawn
    // frame.
    Wibbo* wibbos = nullptr;

    // 1 solid, 0 free; cell (x, y) at x * fieldHeight + y. Built from the map
    // picture by loadTerrainMask; changed through setCell by the terrain
    // jobs, the bomb craters and the left click's builder and blocker.
    uint8_t terrainMask[fieldWidth * fieldHeight] = {};

    // Appended by appendHole and appendStair (the terrain jobs, the bombs and
    // the builder's first click); the counts go back to 0 at the level reset.
    HoleRect holes[maxHoles] = {};
    int32_t holeCount = 0;
    StairBlock stairs[maxStairs] = {};
    int32_t stairCount = 0;

    // The bursts of sim/particles; the level reset marks every emitter free.
    ParticleEmitter particleEmitters[emitterCount] = {};
};

// The shell's and the start dialog's values that live for the whole program
// and carry over from one game to the next.
struct ProgramState {
    int skillChoice = 0;         // 0 Trainee, 1 Expert, as the settings file holds it: the start dialog
    int mapCount = 0;            // maps announced by the map list: the start dialog's init
    bool folderTroubleSaid = false;  // the player was told the game folder cannot serve the game: the start dialog's init
    int frameCount = 0;          // frames presented since the last sample: the frame pass (+1), the frame-rate duty (0)
    bool arrowGrowing = false;   // the arrow pulse's way: the arrow duty
    int formatColourBits = 0;    // the pixel format's colour bits: the first createGameWindow
};

// What lives for one level: fresh (all zero) at the start of each game, before
// its level file is read, by beginLevel.
struct LevelState {
    bool levelDone = false;      // the main loop is to end: the main loop pass and the end test
    bool f1Latch = false;        // F1 seen down and not yet up again: the key toggles
    bool infoLatch = false;      // the same for I
    uint8_t keyboardState[256] = {};  // the last keyboard poll, bit 7 = down: the frame pass's poll
    float lastFpsSample = 0;     // the level reset (0) and the frame-rate duty
    float lastCountdownTick = 0; // startPlay and the countdown duty
    float lastArrowStep = 0;     // the level reset (0) and the arrow duty
    int clickX = 0, clickY = 0;  // client position of the last left click: the window's left-button message
};

extern GameState game;
extern ProgramState programState;
extern LevelState levelState;

// Index of cell (x, y) in terrainMask.
inline int cellIndex(int x, int y) { return x * fieldHeight + y; }

// Append one record to the hole or stair list. A full list (300 records)
// refuses it and returns false; the step that asked goes on as usual.
bool appendHole(int left, int top, int right, int bottom);
bool appendStair(uint8_t used, int x, int y);
