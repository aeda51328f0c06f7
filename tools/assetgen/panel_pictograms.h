// panel_pictograms.h -- the pictograms that name the panel buttons (the seven
// skills in panel order, then the nuke); the map pictures and the help page
// both paint them from here.
#pragma once

#include "image.h"

constexpr int panelPictogramCount = 8;  // Builder .. Climber, then the nuke

// Paints pictogram k centred on (cx, cy), its colour blended over what is
// there by strength (0..1); the alpha is left alone, so it can lie over the
// free cells of a map's panel strip.
void paintPanelPictogram(Image& image, int k, float cx, float cy, float strength);

// All eight under the counts of a map picture's panel buttons.
void paintPanelPictograms(Image& map);
