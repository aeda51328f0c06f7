// game_window.h -- the game window with its rendering context, the display
// mode for fullscreen play, the projection, and the window's messages. The
// window's creation and destruction live in the window library (or the null
// window of the headless programs); the messages and the projection are play
// code.
#pragma once

#include "platform/platform.h"

constexpr const char* windowTitle = "Wibbos - TaPiR";

// What a new window does with the terrain mask: a level's first window reads
// it from the map picture; the window the F1 switch makes anew keeps it as
// the level has dug and built it.
enum class TerrainMaskStep { readFromMap, keepAsPlayed };

// Makes the window and context, runs the rendering set-up and takes the mask
// step. False after a message box has told the player why.
bool createGameWindow(const char* title, int width, int height, int bits, bool fullscreenWanted,
                      TerrainMaskStep mask);
// Undoes everything creation made, in reverse order.
void destroyGameWindow();
// One unit per client pixel, origin top-left, y downward.
void setProjection(int width, int height);
// Handles one window message taken off the queue by the main loop.
void gameWindowProc(const PlatMessage& message);
