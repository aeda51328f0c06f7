// main.cpp -- assetgen: fills the game folder with everything the game reads.
//   assetgen --out DIR                 the whole content of the game folder
//   assetgen --pictures-dir DIR        the dialog pictures as BMP files, the icons as PNG and .ico
//   assetgen --pictures-source FILE    the same pictures as a C++ source
//   assetgen --contact-sheet FILE      one PNG of every texture and map in --out DIR
//            [--sheet-only]            ... of the folder as it is, without making it first
// Options combine; the content is made before the contact sheet reads it.
#include <cstdio>
#include <cstring>
#include <exception>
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

    // The steps run in turn until one fails; that one is named in a single
    // line and the exit code is 1. A file-system error never aborts.
    bool ok = true;
    auto step = [&ok](const char* what, const std::string& where, auto make) {
        if (!ok) return;
        ok = make();
        if (!ok) std::fprintf(stderr, "assetgen: could not write %s in %s\n", what, where.c_str());
    };
    try {
        if (!out.empty() && generate) {
            step("the maps", out, [&] { return writeMaps(out); });
            step("the font sheet", out, [&] { return writeFontSheet(out); });
            step("the creature sprites", out, [&] { return writeCreatureSprites(out); });
            step("the arrow, marker, stair and hole", out, [&] { return writePlayfieldPieces(out); });
            step("the sound effects", out, [&] { return writeSoundEffects(out); });
            step("the music", out, [&] { return writeMusic(out); });
            step("the help page", out, [&] { return writeHelpPage(out); });
        }
        if (!picturesDir.empty())
            step("the dialog pictures", picturesDir, [&] { return writeDialogPictures(picturesDir); });
        if (!picturesDir.empty()) step("the icons", picturesDir, [&] { return writeIcons(picturesDir); });
        if (!picturesSource.empty())
            step("the embedded pictures source", picturesSource,
                 [&] { return writeEmbeddedPicturesSource(picturesSource); });
        if (!contactSheet.empty())
            step("the contact sheet", contactSheet, [&] { return writeContactSheet(contactSheet, out); });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "assetgen: %s\n", error.what());
        return 1;
    }
    return ok ? 0 : 1;
}
