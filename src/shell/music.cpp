// music.cpp -- (being written) the music.
#include "shell/music.h"

bool startMusic() { return true; }
void stopMusic() {}
