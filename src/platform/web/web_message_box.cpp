// web_message_box.cpp -- message boxes in the browser, laid out like the
// desktop ones: a template made for the text (the icon, the text beside it,
// the buttons centred below) and run by the dialogs' modal loop, in front of
// the game window or of the dialog that is open, which takes no input until
// the box is answered. Holds nothing between boxes.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "platform/web/web_dialog.h"

namespace {
// The system's numbers for the buttons' commands.
constexpr int okCommand = 1, yesCommand = 6, noCommand = 7;

// Layout in dialog units.
constexpr int margin = 10;
constexpr int iconUnitsX = 22, iconUnitsY = 20;  // 32 x 32 pixels and a little air
constexpr int textGap = 8;
constexpr int buttonWidth = 50, buttonHeight = 14, buttonGap = 6;
constexpr int smallestWidth = 120;

int unitsX(int pixels) { return static_cast<int>(std::ceil(pixels / webPixelsPerUnitX)); }
int unitsY(int pixels) { return static_cast<int>(std::ceil(pixels / webPixelsPerUnitY)); }

// The system's own picture numbers of the three icons.
const char* iconPicture(PlatIcon icon) {
    switch (icon) {
    case PlatIcon::information:
        return "32516";
    case PlatIcon::exclamation:
        return "32515";
    case PlatIcon::stop:
    case PlatIcon::error:
        break;
    }
    return "32513";
}

// OK ends with OK, and so do Escape and the close box, which a box with OK
// alone has; Yes and No end with themselves.
void messageBoxProc(DialogMessage message, int commandId) {
    if (message != DialogMessage::command) return;
    if (commandId == okCommand || commandId == dialogCancelCommand) platDialogEnd(okCommand);
    if (commandId == yesCommand || commandId == noCommand) platDialogEnd(commandId);
}
}  // namespace

PlatAnswer platMessageBox(const char* text, const char* caption, PlatButtons buttons, PlatIcon icon) {
    int textPixelsX = 0, textPixelsY = 0;
    webMeasureDialogText(text, &textPixelsX, &textPixelsY);
    int textWidth = unitsX(textPixelsX) + 1, textHeight = unitsY(textPixelsY);
    int textX = margin + iconUnitsX + textGap;
    int textY = margin + std::max(0, (iconUnitsY - textHeight) / 2);
    int buttonCount = buttons == PlatButtons::yesNo ? 2 : 1;
    int buttonsWidth = buttonCount * buttonWidth + (buttonCount - 1) * buttonGap;
    int width = std::max({textX + textWidth + margin, buttonsWidth + 2 * margin, smallestWidth});
    int buttonsY = std::max(margin + iconUnitsY, textY + textHeight) + margin;
    int height = buttonsY + buttonHeight + 7;
    int buttonX = (width - buttonsWidth) / 2;

    DialogControl controls[4] = {
        {-1, DialogControlKind::picture, iconPicture(icon), margin, margin, iconUnitsX, iconUnitsY, 0},
        {-1, DialogControlKind::label, text ? text : "", textX, textY, textWidth, textHeight, styleGroup},
    };
    int count = 2;
    if (buttons == PlatButtons::yesNo) {
        controls[count++] = {yesCommand, DialogControlKind::defaultPushButton, "Yes", buttonX, buttonsY, buttonWidth,
                             buttonHeight, styleTabStop | styleGroup};
        controls[count++] = {noCommand, DialogControlKind::pushButton, "No", buttonX + buttonWidth + buttonGap,
                             buttonsY, buttonWidth, buttonHeight, styleTabStop};
    } else {
        controls[count++] = {okCommand, DialogControlKind::defaultPushButton, "OK", buttonX, buttonsY, buttonWidth,
                             buttonHeight, styleTabStop | styleGroup};
    }
    // A choice between Yes and No has no close box and no Escape, as on the
    // system the messages come from.
    DialogTemplate box = {0, caption, width, height, buttons == PlatButtons::ok, "MS Sans Serif", 8, controls, count};

    int result = platRunDialog(box, messageBoxProc);
    if (buttons == PlatButtons::yesNo) return result == yesCommand ? PlatAnswer::yes : PlatAnswer::no;
    return PlatAnswer::ok;
}
