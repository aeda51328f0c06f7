// embedded_pictures.h -- the dialog pictures and the program icon, built into
// the program by the content generator (103 title, 106 won, 107 lost, 128 icon).
#pragma once

struct EmbeddedPicture {
    int resourceId;
    int width, height;
    int channels;                 // 3 (RGB) or 4 (RGBA)
    const unsigned char* pixels;  // rows top to bottom
};

// Null when the program carries no picture of that number.
const EmbeddedPicture* findEmbeddedPicture(int resourceId);
