// web_dialog.h -- what the browser build's message boxes take from its
// dialogs: the dialogs' lettering measured, and the layout's pixels per
// dialog unit (the base units of an 8 pt dialog font, as on the desktop).
#pragma once

constexpr float webPixelsPerUnitX = 1.5f;
constexpr float webPixelsPerUnitY = 1.625f;

// The size in pixels of a text in the dialogs' lettering, one row per line.
// The first call waits (webWaitForWake) until the lettering is loaded.
void webMeasureDialogText(const char* text, int* width, int* height);
