// music.h -- one random track of the music list, looping through a level.
#pragma once

constexpr const char* musicListName = "data/music/musiclist.ini";

// False when the program must end (no sound library, no music list). May
// clear musicEnabled when there is nothing to play.
bool startMusic();
void stopMusic();
