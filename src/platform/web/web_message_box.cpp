// web_message_box.cpp -- message boxes in the browser, laid out like the
// desktop ones: the shared template made for the text
// (platform/common/message_box.h), measured in the page's dialog lettering
// and run by the dialogs' modal loop, in front of the game window or of the
// dialog that is open, which takes no input until the box is answered.
// Holds nothing between boxes.
#include "platform/common/message_box.h"
#include "platform/platform.h"
#include "platform/web/web_dialog.h"

PlatAnswer platMessageBox(const char* text, const char* caption, PlatButtons buttons, PlatIcon icon) {
    int textPixelsX = 0, textPixelsY = 0;
    webMeasureDialogText(text, &textPixelsX, &textPixelsY);
    MessageBoxLettering lettering = {static_cast<float>(textPixelsX), static_cast<float>(textPixelsY),
                                     webPixelsPerUnitX, webPixelsPerUnitY};
    return runMessageBox(text, caption, buttons, icon, lettering);
}
