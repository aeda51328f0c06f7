// win32_dialog.cpp -- the game's dialog tables run by the system's dialog
// manager: each table becomes an extended dialog template in memory, with
// the pictures taken from the program's own bitmap resources. Holds the
// dialog that is running, for the control calls of its procedure.
#include "platform/win32/win32_shared.h"

#include <cstdlib>
#include <vector>

#include "platform/common/dialog_rules.h"
#include "platform/platform.h"

namespace {
HWND runningDialog = nullptr;
DialogProc runningProc = nullptr;
const DialogTemplate* runningTemplate = nullptr;

// The extended template is a run of WORDs; its item records start on DWORD
// boundaries.
struct TemplateWriter {
    std::vector<WORD> words;

    void word(WORD value) { words.push_back(value); }
    void dword(DWORD value) {
        word(LOWORD(value));
        word(HIWORD(value));
    }
    void text(const char* value) {
        // The tables are plain ASCII; the template wants UTF-16.
        for (const char* c = value; *c; ++c) word(static_cast<unsigned char>(*c));
        word(0);
    }
    void ordinal(WORD value) {
        word(0xFFFF);
        word(value);
    }
    void alignToDword() {
        if (words.size() % 2) word(0);
    }
};

// The system's predefined control classes, by their atoms.
enum : WORD { classButton = 0x0080, classEdit = 0x0081, classStatic = 0x0082, classListBox = 0x0083 };

DWORD commonStyles(unsigned styles) {
    DWORD style = WS_CHILD | WS_VISIBLE;
    if (styles & styleTabStop) style |= WS_TABSTOP;
    if (styles & styleGroup) style |= WS_GROUP;
    if (styles & styleBorder) style |= WS_BORDER;
    if (styles & styleVScroll) style |= WS_VSCROLL;
    return style;
}

struct ControlClass {
    WORD atom;
    DWORD style;
};

ControlClass controlClass(const DialogControl& control) {
    DWORD style = commonStyles(control.styles);
    switch (control.kind) {
    case DialogControlKind::pushButton:
        return {classButton, style | BS_PUSHBUTTON | ((control.styles & styleTextCentred) ? BS_CENTER : 0u)};
    case DialogControlKind::defaultPushButton:
        return {classButton, style | BS_DEFPUSHBUTTON | ((control.styles & styleTextCentred) ? BS_CENTER : 0u)};
    case DialogControlKind::checkBox:
        return {classButton, style | BS_AUTOCHECKBOX};
    case DialogControlKind::radioButton:
        return {classButton, style | BS_AUTORADIOBUTTON};
    case DialogControlKind::groupBox:
        return {classButton, style | BS_GROUPBOX};
    case DialogControlKind::listBox:
        return {classListBox, style | ((control.styles & styleNotify) ? LBS_NOTIFY : 0u)};
    case DialogControlKind::label:
        return {classStatic, style | ((control.styles & styleTextCentred) ? SS_CENTER : SS_LEFT)};
    case DialogControlKind::numberField: {
        DWORD edit = style | ES_LEFT;
        if (control.styles & styleReadOnly) edit |= ES_READONLY;
        if (control.styles & styleAutoHScroll) edit |= ES_AUTOHSCROLL;
        return {classEdit, edit};
    }
    case DialogControlKind::picture: {
        DWORD picture = style | SS_BITMAP;
        if (control.styles & styleCentreImage) picture |= SS_CENTERIMAGE;
        if (control.styles & styleRealSize) picture |= SS_REALSIZEIMAGE;
        if (control.styles & styleSunken) picture |= SS_SUNKEN;
        return {classStatic, picture};
    }
    }
    return {classStatic, style};
}

std::vector<WORD> buildTemplate(const DialogTemplate& dialog) {
    TemplateWriter out;
    DWORD style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_3DLOOK | DS_CENTER | DS_SETFOREGROUND | DS_SETFONT;
    if (dialog.hasSystemMenu) style |= WS_SYSMENU;
    out.word(1);       // version of the extended template
    out.word(0xFFFF);  // its signature
    out.dword(0);      // help id
    out.dword(0);      // extended style
    out.dword(style);
    out.word(static_cast<WORD>(dialog.controlCount));
    out.word(0);
    out.word(0);
    out.word(static_cast<WORD>(dialog.width));
    out.word(static_cast<WORD>(dialog.height));
    out.word(0);  // no menu
    out.word(0);  // the system's dialog class
    out.text(dialog.caption);
    out.word(static_cast<WORD>(dialog.fontPoints));
    out.word(FW_NORMAL);
    out.word(DEFAULT_CHARSET << 8);  // not italic (low byte), the character set (high byte)
    out.text(dialog.fontName);

    for (int i = 0; i < dialog.controlCount; ++i) {
        const DialogControl& control = dialog.controls[i];
        ControlClass kind = controlClass(control);
        out.alignToDword();
        out.dword(0);  // help id
        out.dword(0);  // extended style
        out.dword(kind.style);
        out.word(static_cast<WORD>(control.x));
        out.word(static_cast<WORD>(control.y));
        out.word(static_cast<WORD>(control.width));
        out.word(static_cast<WORD>(control.height));
        out.dword(static_cast<DWORD>(control.id));
        out.ordinal(kind.atom);
        // A picture names its bitmap resource by number.
        if (control.kind == DialogControlKind::picture) out.ordinal(static_cast<WORD>(std::atoi(control.text)));
        else out.text(control.text);
        out.word(0);  // no creation data
    }
    return out.words;
}

// The radio buttons' tab stops as the shared rules have them: a group is
// reached by Tab at its checked button, whatever the template gave, so the
// choice made in the settings can be changed from the keyboard.
void applyRadioTabStops() {
    const DialogTemplate& t = *runningTemplate;
    std::vector<unsigned char> checked(static_cast<size_t>(t.controlCount), 0);
    for (int i = 0; i < t.controlCount; ++i)
        if (t.controls[i].kind == DialogControlKind::radioButton && t.controls[i].id >= 0)
            checked[i] = IsDlgButtonChecked(runningDialog, t.controls[i].id) == BST_CHECKED;
    for (int i = 0; i < t.controlCount; ++i) {
        if (t.controls[i].kind != DialogControlKind::radioButton || t.controls[i].id < 0) continue;
        HWND button = GetDlgItem(runningDialog, t.controls[i].id);
        if (!button) continue;
        LONG_PTR style = GetWindowLongPtrA(button, GWL_STYLE);
        LONG_PTR wanted = dialogIsTabStop(t, checked.data(), i) ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP);
        if (wanted != style) SetWindowLongPtrA(button, GWL_STYLE, wanted);
    }
}

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        runningDialog = dialog;
        runningProc(DialogMessage::init, 0);
        applyRadioTabStops();
        return TRUE;  // the system puts the focus on the first tab stop
    case WM_COMMAND:
        // Controls made before the init message may already notify.
        if (dialog != runningDialog) return FALSE;
        runningProc(DialogMessage::command, LOWORD(wParam));
        if (runningDialog) applyRadioTabStops();
        return TRUE;
    default:
        return FALSE;
    }
}
}  // namespace

int platRunDialog(const DialogTemplate& dialog, DialogProc proc) {
    std::vector<WORD> words = buildTemplate(dialog);
    HWND outerDialog = runningDialog;
    DialogProc outerProc = runningProc;
    const DialogTemplate* outerTemplate = runningTemplate;
    runningProc = proc;
    runningTemplate = &dialog;
    win32DropPendingQuit();
    INT_PTR result = DialogBoxIndirectParamA(win32Instance(), reinterpret_cast<LPCDLGTEMPLATEA>(words.data()),
                                             nullptr, dialogProcedure, 0);
    runningDialog = outerDialog;
    runningProc = outerProc;
    runningTemplate = outerTemplate;
    return static_cast<int>(result);
}

void platDialogEnd(int result) {
    if (runningDialog) EndDialog(runningDialog, result);
}

void platDialogCheck(int id, bool checked) { CheckDlgButton(runningDialog, id, checked ? BST_CHECKED : BST_UNCHECKED); }

bool platDialogIsChecked(int id) { return IsDlgButtonChecked(runningDialog, id) == BST_CHECKED; }

void platDialogListReset(int id) { SendDlgItemMessageA(runningDialog, id, LB_RESETCONTENT, 0, 0); }

void platDialogListAdd(int id, const char* text) {
    SendDlgItemMessageA(runningDialog, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

void platDialogListSelect(int id, int index) { SendDlgItemMessageA(runningDialog, id, LB_SETCURSEL, index, 0); }

int platDialogListSelection(int id) {
    LRESULT selection = SendDlgItemMessageA(runningDialog, id, LB_GETCURSEL, 0, 0);
    return selection == LB_ERR ? -1 : static_cast<int>(selection);
}

void platDialogSetNumber(int id, unsigned value) { SetDlgItemInt(runningDialog, id, value, FALSE); }

// The system's logo, as the start dialog has always shown it, in the caption
// and the task switcher.
void platDialogSetLogoIcon() {
    if (!runningDialog) return;
    HICON logo = LoadIconA(nullptr, IDI_WINLOGO);
    SendMessageA(runningDialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(logo));
    SendMessageA(runningDialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(logo));
}

HWND win32RunningDialog() { return runningDialog; }
