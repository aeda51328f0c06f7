// sound_effects.cpp -- effects through the platform's wave player.
#include "shell/sound_effects.h"

#include "level/game_state.h"
#include "platform/platform.h"

void playEffect(const char* fileName) {
    if (game.soundEnabled == 1) platPlayWave(fileName);
}
