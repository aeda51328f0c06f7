// message_box.cpp -- the message box's layout and answers, as the SDL and
// browser backends draw it.
#include "platform/common/message_box.h"

#include <algorithm>
#include <cmath>

namespace {
// The system's numbers for the buttons' commands.
constexpr int okCommand = 1, yesCommand = 6, noCommand = 7;

// Layout in dialog units.
constexpr int margin = 10;
constexpr int iconUnitsX = 22, iconUnitsY = 20;  // 32 x 32 pixels and a little air
constexpr int textGap = 8;
constexpr int buttonWidth = 50, buttonHeight = 14, buttonGap = 6;
constexpr int smallestWidth = 120;

int units(float pixels, float pixelsPerUnit) { return static_cast<int>(std::ceil(pixels / pixelsPerUnit)); }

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

void layOutMessageBox(MessageBoxLayout* box, const char* text, const char* caption, PlatButtons buttons,
                      PlatIcon icon, const MessageBoxLettering& lettering) {
    int textWidth = units(lettering.textPixelsX, lettering.pixelsPerUnitX) + 1;
    int textHeight = units(lettering.textPixelsY, lettering.pixelsPerUnitY);
    int textX = margin + iconUnitsX + textGap;
    int textY = margin + std::max(0, (iconUnitsY - textHeight) / 2);
    int buttonCount = buttons == PlatButtons::yesNo ? 2 : 1;
    int buttonsWidth = buttonCount * buttonWidth + (buttonCount - 1) * buttonGap;
    int width = std::max({textX + textWidth + margin, buttonsWidth + 2 * margin, smallestWidth});
    int buttonsY = std::max(margin + iconUnitsY, textY + textHeight) + margin;
    int height = buttonsY + buttonHeight + 7;
    int buttonX = (width - buttonsWidth) / 2;

    DialogControl* controls = box->controls;
    controls[0] = {-1, DialogControlKind::picture, iconPicture(icon), margin, margin, iconUnitsX, iconUnitsY, 0};
    controls[1] = {-1, DialogControlKind::label, text ? text : "", textX, textY, textWidth, textHeight, styleGroup};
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
    box->dialog = {0, caption, width, height, buttons == PlatButtons::ok, "MS Sans Serif", 8, controls, count};
}

PlatAnswer runMessageBox(const char* text, const char* caption, PlatButtons buttons, PlatIcon icon,
                         const MessageBoxLettering& lettering) {
    MessageBoxLayout box{};
    layOutMessageBox(&box, text, caption, buttons, icon, lettering);
    int result = platRunDialog(box.dialog, messageBoxProc);
    if (buttons == PlatButtons::yesNo) return result == yesCommand ? PlatAnswer::yes : PlatAnswer::no;
    return PlatAnswer::ok;
}
