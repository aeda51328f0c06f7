// sound_effects.cpp -- effects through the platform's wave player.
#include "services/sound_effects.h"

#include "platform/platform.h"

void playEffect(const char* fileName, uint8_t soundSwitch) {
    if (soundSwitch == 1) platPlayWave(fileName);
}
