// main.cpp -- assetgen: fills the game folder with everything the game reads.
//   assetgen --out DIR
#include <cstdio>
#include <cstring>
#include <string>

#include "maps.h"

int main(int argc, char** argv) {
    std::string out;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    if (out.empty()) {
        std::fprintf(stderr, "usage: assetgen --out DIR\n");
        return 2;
    }
    writeMaps(out);
    return 0;
}
