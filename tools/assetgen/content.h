// content.h -- every generator of the game folder's content except the
// levels (maps.h); main.cpp runs them in turn. Each writes only its own files.
#pragma once

#include <string>

// Data/Textures/font.TGA: the glyph sheet of the bitmap font.
bool writeFontSheet(const std::string& gameDir);
// Data/Textures/wibbo_01..14.TGA: the creature in its seven poses, two frames each.
bool writeCreatureSprites(const std::string& gameDir);
// Data/Textures/Arrow_down.TGA, wibbo_marker.TGA, stair.TGA, hole.TGA.
bool writePlayfieldPieces(const std::string& gameDir);
// Data/sounds/*.wav: the seven effects.
bool writeSoundEffects(const std::string& gameDir);
// Data/music/musiclist.ini and the looping tracks it names.
bool writeMusic(const std::string& gameDir);
// help/index.htm: the page for players and level designers.
bool writeHelpPage(const std::string& gameDir);

// The dialog pictures 103, 106, 107 and the icon 128 as BMP files in dir.
bool writeDialogPictures(const std::string& dir);
// The same pictures as a C++ source the SDL program embeds.
bool writeEmbeddedPicturesSource(const std::string& path);

// One PNG with every texture of gameDir enlarged and every map in small.
bool writeContactSheet(const std::string& pngPath, const std::string& gameDir);
