// game_state.cpp -- the single instances of the shared play state records.
#include "level/game_state.h"

GameState game;
ProgramState programState;
LevelState levelState;

bool appendHole(int left, int top, int right, int bottom) {
    // A full list refuses the record; the dig or blast itself still happens.
    if (game.holeCount >= maxHoles) return false;
    game.holes[game.holeCount++] = HoleRect{left, top, right, bottom};
    return true;
}

bool appendStair(uint8_t used, int x, int y) {
    if (game.stairCount >= maxStairs) return false;
    game.stairs[game.stairCount++] = StairBlock{used, x, y};
    return true;
}
