// game_window.h -- the game window with its rendering context, the display
// mode for fullscreen play, the projection, and the window's messages.
#pragma once

#include "platform/platform.h"
#include "render/textures.h"

constexpr const char* windowTitle = "Wibbos - TaPiR";

// Makes the window and context and runs the rendering set-up with the given
// mask step. False after a message box has told the player why.
bool createGameWindow(const char* title, int width, int height, int bits, bool fullscreenWanted,
                      TerrainMaskStep mask);
// Undoes everything creation made, in reverse order.
void destroyGameWindow();
// One unit per client pixel, origin top-left, y downward.
void setProjection(int width, int height);
// Handles one window message taken off the queue by the main loop.
void gameWindowProc(const PlatMessage& message);
