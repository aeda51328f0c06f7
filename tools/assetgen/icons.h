// icons.h -- the program icon, a Wibbo's face drawn afresh at each size: the
// PNGs of the desktop's icon theme and the multi-size wibbos.ico.
#pragma once

#include <string>
#include <vector>

#include "image.h"

// The sizes the desktop and the Windows program pick from, smallest first.
inline constexpr int iconSizes[] = {16, 32, 48, 64, 128, 256};

// The icon as a size x size picture with alpha. At 32 it is the dialogs' icon 128.
Image programIcon(int size);
// The .ico file's bytes holding the given pictures (each square, at most 256).
std::string encodeIco(const std::vector<Image>& pictures);
// dir/hicolor/<N>x<N>/apps/wibbos.png for each size, and dir/wibbos.ico.
bool writeIcons(const std::string& dir);
