// message_box.h -- the message box of the backends that draw their own (SDL
// and the browser; Windows has the system's box): a dialog template made for
// the text, with the icon, the text beside it and the buttons centred below,
// run by the backend's own modal dialog loop. Holds nothing between boxes.
#pragma once

#include "platform/platform.h"

// A box's template and the controls it points at; it points at the text and
// caption it was made for, too.
struct MessageBoxLayout {
    DialogControl controls[4];
    DialogTemplate dialog;
};

// How the backend letters the box: the text's size in pixels in the dialog
// lettering, and the pixels per dialog unit of its dialogs.
struct MessageBoxLettering {
    float textPixelsX, textPixelsY;
    float pixelsPerUnitX, pixelsPerUnitY;
};

// Lays the box out in dialog units. A choice between Yes and No has no close
// box and no Escape, as on the system the messages come from.
void layOutMessageBox(MessageBoxLayout* box, const char* text, const char* caption, PlatButtons buttons,
                      PlatIcon icon, const MessageBoxLettering& lettering);

// Lays the box out and runs it with platRunDialog: OK, Escape and the close
// box answer OK; Yes and No answer themselves.
PlatAnswer runMessageBox(const char* text, const char* caption, PlatButtons buttons, PlatIcon icon,
                         const MessageBoxLettering& lettering);
