// dialog_templates.cpp -- the start dialog (101) and the two report dialogs
// (105 won, 109 lost) as data: every control in template order, which is also
// the tab order. Rectangles are x, y, width, height in dialog units.
#include <cstddef>

#include "ui/dialog_ids.h"
#include "ui/dialogs.h"

namespace {
// The player cannot type into these fields; reportDialogProc fills them by id. They stay tab
// stops, so the keyboard still reaches them, and a number too wide for its field can scroll
// sideways.
constexpr unsigned numberFieldStyles = styleBorder | styleTabStop | styleAutoHScroll | styleReadOnly;
constexpr unsigned pictureStyles = styleCentreImage | styleRealSize | styleSunken;

// Controls that the code never addresses carry -1 as id. styleGroup on Trainee opens a group and
// Expert, without the flag, stays in it, which makes the two one radio pair; giving Expert the
// flag as well would split them.
const DialogControl startControls[] = {
    {idStart, DialogControlKind::defaultPushButton, "Start", 76, 200, 60, 20, styleTabStop},
    {idExit, DialogControlKind::pushButton, "Exit", 7, 224, 50, 14, styleTabStop},
    {-1, DialogControlKind::picture, titlePicture, 7, 7, 200, 64, pictureStyles},
    {idHelp, DialogControlKind::pushButton, "Help", 157, 224, 50, 14, styleTabStop},
    {-1, DialogControlKind::groupBox, "Game-Options", 7, 79, 200, 71, 0},
    {-1, DialogControlKind::label, "Skill:", 25, 93, 27, 8, styleGroup},
    {-1, DialogControlKind::label, "Map:", 25, 113, 17, 8, styleGroup},
    {-1, DialogControlKind::groupBox, "Misc.", 7, 153, 200, 35, 0},
    {idFullscreen, DialogControlKind::checkBox, "Fullscreen", 20, 170, 48, 10, styleTabStop},
    {idSound, DialogControlKind::checkBox, "Sound", 80, 170, 37, 10, styleTabStop},
    {idMusic, DialogControlKind::checkBox, "Music", 140, 170, 35, 10, styleTabStop},
    {idMapList, DialogControlKind::listBox, "", 70, 110, 115, 36, styleBorder | styleVScroll | styleNotify | styleTabStop},
    {idTrainee, DialogControlKind::radioButton, "Trainee", 70, 93, 40, 10, styleGroup},
    {idExpert, DialogControlKind::radioButton, "Expert", 125, 93, 36, 10, 0},
};

// The two reports differ only in their picture.
template <const char* picture>
constexpr DialogControl reportControls[] = {
    {idReportOk, DialogControlKind::defaultPushButton, "OK", 68, 127, 64, 20, styleTextCentred | styleTabStop},
    {idReportPicture, DialogControlKind::picture, picture, 7, 7, 185, 31, styleBorder | pictureStyles},
    {-1, DialogControlKind::groupBox, "Results:", 7, 43, 185, 75, 0},
    {-1, DialogControlKind::label, "You rescued", 25, 60, 41, 8, styleGroup},
    {idRescued, DialogControlKind::numberField, "", 70, 57, 25, 14, numberFieldStyles},
    {-1, DialogControlKind::label, "of", 99, 60, 8, 8, styleGroup},
    {idTotal, DialogControlKind::numberField, "", 110, 57, 25, 14, numberFieldStyles},
    {-1, DialogControlKind::label, "Wibbos.", 137, 60, 26, 8, styleGroup},
    {-1, DialogControlKind::label, "You had to rescue ", 25, 80, 61, 8, styleGroup},
    {-1, DialogControlKind::label, "Wibbos.", 118, 80, 26, 8, styleGroup},
    {idQuota, DialogControlKind::numberField, "", 88, 77, 25, 14, numberFieldStyles},
    {-1, DialogControlKind::label, "Time Left:", 25, 100, 32, 8, styleGroup},
    {idTimeLeft, DialogControlKind::numberField, "", 60, 97, 25, 14, numberFieldStyles},
    {idTimeAllowed, DialogControlKind::numberField, "", 105, 97, 25, 14, numberFieldStyles},
    {-1, DialogControlKind::label, "of", 92, 100, 8, 8, styleGroup},
    {-1, DialogControlKind::label, "(Seconds)", 135, 100, 33, 8, styleGroup},
};

// Binds only to a real array, whose length the compiler deduces, so a row added to a table is
// counted by itself: 14 for startControls, 16 for each reportControls. A plain pointer would not
// compile here.
template <size_t n>
constexpr int countOf(const DialogControl (&)[n]) {
    return static_cast<int>(n);
}
}  // namespace

// A const at namespace scope is private to its source file by default; the extern declaration in
// dialogs.h is what lets other files link to it. The size leaves a margin of 7 units: the frames
// end at 7 + 200 = 207 of 214, the lower buttons at 224 + 14 = 238 of 245.
const DialogTemplate startDialogTemplate = {
    startDialogResource, "Wibbos ", 214, 245, true, "MS Sans Serif", 8, startControls, countOf(startControls)};
// Each picture makes its own instance of the table, so pointer and count must name the same one.
// Both instances keep the same ids, because reportDialogProc serves either report.
const DialogTemplate wonReportTemplate = {
    wonReportResource, "Wibbos - Report", 199, 154, false, "MS Sans Serif", 8, reportControls<wonPicture>, countOf(reportControls<wonPicture>)};
const DialogTemplate lostReportTemplate = {
    lostReportResource, "Wibbos - Report", 199, 154, false, "MS Sans Serif", 8, reportControls<lostPicture>, countOf(reportControls<lostPicture>)};
