// maps_paint.h -- paints a level's cells into its map picture.
#pragma once

#include <string>

#include "image.h"
#include "maps_canvas.h"

// Solid cells get alpha 255 and a texture of their material; free cells get
// the backdrop (and the entrance and exit drawn over it) with alpha 0.
Image paintMap(const MapCanvas& cells, const LevelDesign& level, int seed);

// The caption lettered in one line under the panel: "8  Hold And Build" and
// "Save 12 of 16" (the quota is the same at both skill levels). False when
// the font cannot be read or the line would not fit clear of every text the
// game prints in play.
bool paintCaption(Image& picture, const LevelDesign& level, int number);
std::string captionTitle(const LevelDesign& level, int number);
std::string captionQuota(const LevelDesign& level);
