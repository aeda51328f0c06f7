// main_loop.cpp -- (being written) the message pass and the frame pass.
#include "shell/main_loop.h"

#include "shell/level_play.h"

bool runMainLoop() {
    while (!levelDone) simulateFramePass();
    return true;
}
