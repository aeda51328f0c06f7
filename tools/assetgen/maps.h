// maps.h -- the levels: map pictures, level files and the map list.
#pragma once

#include <string>

// Writes Data/Maps/map<N>.TGA, map<N>.lev and maplist.ini under gameDir;
// false at the first file that cannot be written.
bool writeMaps(const std::string& gameDir);
