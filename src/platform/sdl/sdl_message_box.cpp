// sdl_message_box.cpp -- message boxes drawn like the game's dialogs: the
// shared template made for the text (platform/common/message_box.h), measured
// in the dialogs' own lettering and run by the same modal loop, over the
// window that was in front. Holds nothing between boxes.
#include "platform/common/message_box.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_dialog_view.h"

PlatAnswer platMessageBox(const char* text, const char* caption, PlatButtons buttons, PlatIcon icon) {
    ImVec2 textPixels = measureDialogText(text);
    return runMessageBox(text, caption, buttons, icon, {textPixels.x, textPixels.y, pixelsPerUnitX, pixelsPerUnitY});
}
