// main.cpp -- assetgen: fills the game folder with everything the game reads.
//   assetgen --out DIR                 the whole content of the game folder
//   assetgen --pictures-dir DIR        the dialog pictures as BMP files, the icons as PNG and .ico
//   assetgen --pictures-source FILE    the same pictures as a C++ source
//   assetgen --contact-sheet FILE      one PNG of every texture and map in --out DIR
//            [--sheet-only]            ... of the folder as it is, without making it first
// Options combine; the content is made before the contact sheet reads it.
#include <cstdio>
#include <cstring>
#include <string>

#include "content.h"
#include "icons.h"
#include "maps.h"

int main(int argc, char** argv) {
    std::string out, picturesDir, picturesSource, contactSheet;
    bool generate = true;
    for (int i = 1; i < argc; ++i) {
        std::string* target = nullptr;
        if (std::strcmp(argv[i], "--out") == 0) target = &out;
        else if (std::strcmp(argv[i], "--pictures-dir") == 0) target = &picturesDir;
        else if (std::strcmp(argv[i], "--pictures-source") == 0) target = &picturesSource;
        else if (std::strcmp(argv[i], "--contact-sheet") == 0) target = &contactSheet;
        else if (std::strcmp(argv[i], "--sheet-only") == 0) {
            generate = false;
            continue;
        }
        if (!target || i + 1 >= argc) {
            std::fprintf(stderr,
                         "usage: assetgen [--out DIR] [--pictures-dir DIR] [--pictures-source FILE]\n"
                         "                [--contact-sheet FILE.png [--sheet-only]]\n");
            return 2;
        }
        *target = argv[++i];
    }
    if (out.empty() && picturesDir.empty() && picturesSource.empty()) {
        std::fprintf(stderr, "assetgen: nothing to do (give --out, --pictures-dir or --pictures-source)\n");
        return 2;
    }
    if (!contactSheet.empty() && out.empty()) {
        std::fprintf(stderr, "assetgen: --contact-sheet reads the game folder given with --out\n");
        return 2;
    }

    bool ok = true;
    auto step = [&ok](bool done, const char* what) {
        if (!done) std::fprintf(stderr, "assetgen: could not write %s\n", what);
        ok = ok && done;
    };
    if (!out.empty() && generate) {
        writeMaps(out);
        step(writeFontSheet(out), "the font sheet");
        step(writeCreatureSprites(out), "the creature sprites");
        step(writePlayfieldPieces(out), "the arrow, marker, stair and hole");
        step(writeSoundEffects(out), "the sound effects");
        step(writeMusic(out), "the music");
        step(writeHelpPage(out), "the help page");
    }
    if (!picturesDir.empty()) step(writeDialogPictures(picturesDir), "the dialog pictures");
    if (!picturesDir.empty()) step(writeIcons(picturesDir), "the icons");
    if (!picturesSource.empty()) step(writeEmbeddedPicturesSource(picturesSource), "the embedded pictures source");
    if (!contactSheet.empty()) step(writeContactSheet(contactSheet, out), "the contact sheet");
    return ok ? 0 : 1;
}
