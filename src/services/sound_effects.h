// sound_effects.h -- the seven short sounds of play, fired and forgotten.
#pragma once

#include <cstdint>

constexpr const char* soundStart = "Data/sounds/start.wav";
constexpr const char* soundClick = "Data/sounds/click.wav";
constexpr const char* soundLeftScreen = "Data/sounds/oh-oh.wav";
constexpr const char* soundRescued = "Data/sounds/win.wav";
constexpr const char* soundSplash = "Data/sounds/splash.wav";
constexpr const char* soundBuilderEnd = "Data/sounds/builder-end.wav";
constexpr const char* soundBomb = "Data/sounds/bomb.wav";

// Starts the effect when the player's Sound switch (game.soundEnabled, passed
// by the caller) is 1, and returns at once; otherwise no sound call is made.
void playEffect(const char* fileName, uint8_t soundSwitch);
