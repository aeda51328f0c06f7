// maps_paint.h -- paints a level's cells into its map picture.
#pragma once

#include "image.h"
#include "maps_canvas.h"

// Solid cells get alpha 255 and a texture of their material; free cells get
// the backdrop (and the entrance and exit drawn over it) with alpha 0.
Image paintMap(const MapCanvas& cells, const LevelDesign& level, int seed);
