// maps.cpp -- (being written) the levels.
#include "maps.h"

#include <fstream>

#include "image.h"

void writeMaps(const std::string& gameDir) {
    std::string list = gameDir + "/Data/Maps/maplist.ini";
    makeParentFolders(list);
    std::ofstream(list, std::ios::binary) << "0\n";
}
