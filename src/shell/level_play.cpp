// level_play.cpp -- (being written) the level reset, duties and end test.
#include "shell/level_play.h"

#include "level/game_state.h"

bool levelDone = false;
uint8_t keyboardState[256] = {};
bool f1Latch = false;
bool infoLatch = false;
int frameCount = 0;
float lastFpsSample = 0;
float lastCountdownTick = 0;
float lastArrowStep = 0;
bool arrowGrowing = false;

void resetLevel(const LevelStart&) {}
void freeWibbos() {
    delete[] game.wibbos;
    game.wibbos = nullptr;
}
void runTimedDuties() {}
void runEndTest() { levelDone = true; }
void simulateFramePass() { runEndTest(); }
