// level_setup.cpp -- a game's set-up steps that need no window, and the
// program's start values. Writes `levelState` (a fresh record for each game),
// the game state (through the level reader and the level reset) and, at the
// program's start, every record.
#include "shell/level_setup.h"

#include "level/game_state.h"
#include "level/level_file.h"
#include "level/terrain_mask.h"
#include "platform/platform.h"
#include "services/event_log.h"
#include "services/game_clock.h"
#include "services/keyboard.h"
#include "services/sound_effects.h"
#include "shell/level_play.h"

void resetForNewGame() { levelState = LevelState{}; }

bool beginLevel(bool* cut) {
    resetForNewGame();
    LevelStart start;
    if (!readLevelFile(&start, cut)) return false;
    resetLevel(start);
    return true;
}

void startPlay() {
    levelState.lastCountdownTick = clockStamp();
    platShowCursor(true);
    playEffect(soundStart, game.soundEnabled);
}

HeadlessStart beginHeadlessLevel(bool* cut) {
    silenceLog(true);
    // Shown: the headless programs' null render draws every frame, so each
    // frame pass ends the markers as a shown window's does.
    game.windowActive = 1;
    useVirtualClock(0);
    if (!beginLevel(cut)) return HeadlessStart::noLevelFile;
    char picture[64];
    mapPictureName(game.mapNumber, picture, sizeof picture);
    if (!loadTerrainMask(picture)) return HeadlessStart::noMapPicture;
    openKeyboard();
    startPlay();
    return HeadlessStart::ready;
}

void resetToProgramStart() {
    freeWibbos();
    game = GameState{};
    programState = ProgramState{};
    levelState = LevelState{};
    silenceLog(false);
}
