// dialog_rules.cpp -- the dialog rules over a DialogModel. Writes only the
// model it is given.
#include "platform/common/dialog_rules.h"

#include <algorithm>
#include <cctype>

namespace {
const DialogControl& controlAt(const DialogModel& model, int index) { return model.dialog->controls[index]; }
// Also false while the model has no dialog, so it must come before controlAt, which dereferences
// the dialog unchecked.
bool validIndex(const DialogModel& model, int index) {
    return model.dialog && index >= 0 && index < model.dialog->controlCount;
}

// Kinds outside this list leave the focus where it was when clicked.
bool takesFocusOnClick(DialogControlKind kind) {
    switch (kind) {
    case DialogControlKind::pushButton:
    case DialogControlKind::defaultPushButton:
    case DialogControlKind::checkBox:
    case DialogControlKind::radioButton:
    case DialogControlKind::listBox:
    case DialogControlKind::numberField:
        return true;
    default:
        return false;
    }
}

bool isButton(DialogControlKind kind) {
    return isPushButton(kind) || kind == DialogControlKind::checkBox || kind == DialogControlKind::radioButton;
}

// A group runs from the control that starts it up to the next one that
// starts a group: [*first, *end).
void groupBounds(const DialogTemplate& t, int index, int* first, int* end) {
    *first = index;
    while (*first > 0 && !(t.controls[*first].styles & styleGroup)) --*first;
    *end = *first + 1;
    while (*end < t.controlCount && !(t.controls[*end].styles & styleGroup)) ++*end;
}

bool isRadio(const DialogTemplate& t, int index) { return t.controls[index].kind == DialogControlKind::radioButton; }

// An automatic radio button clears the rest of its group.
void checkRadio(DialogModel* model, int index) {
    const DialogTemplate& t = *model->dialog;
    int first, end;
    groupBounds(t, index, &first, &end);
    // The whole group is cleared first and the chosen button set last, so exactly one radio button
    // in the group ends up checked. Other kinds in the group keep their state.
    for (int i = first; i < end; ++i)
        if (isRadio(t, i)) model->checked[i] = 0;
    model->checked[index] = 1;
}
}  // namespace

// The checked array must hold one entry per control of the dialog. For radio buttons the answer
// depends on the current choice, so it can change after each press.
bool dialogIsTabStop(const DialogTemplate& dialog, const unsigned char* checked, int index) {
    if (index < 0 || index >= dialog.controlCount) return false;
    bool ownStyle = (dialog.controls[index].styles & styleTabStop) != 0;
    if (!isRadio(dialog, index)) return ownStyle;
    // A group with a checked button stops there alone, whatever the styles
    // say, so the keyboard always reaches the player's choice.
    int first, end;
    groupBounds(dialog, index, &first, &end);
    // With three radio buttons and the second checked, the second is a stop and the other two are
    // not. While none is checked, each button's own style decides.
    for (int i = first; i < end; ++i)
        if (isRadio(dialog, i) && checked[i]) return i == index;
    return ownStyle;
}

void openDialogModel(DialogModel* model, const DialogTemplate& dialog) {
    *model = DialogModel{};
    // The model keeps a pointer to the template, so the template must outlive it.
    model->dialog = &dialog;
    model->checked.assign(static_cast<size_t>(dialog.controlCount > 0 ? dialog.controlCount : 0), 0);
    // Nothing is checked yet, so here the tab-stop styles alone pick the first focus.
    for (int i = 0; i < dialog.controlCount; ++i)
        if (dialogIsTabStop(dialog, model->checked.data(), i)) {
            model->focus = i;
            break;
        }
}

// Negative ids never match, and of controls sharing an id the first is found. The -1 for "not
// found" is what the callers below test.
int dialogControlIndex(const DialogModel& model, int id) {
    if (!model.dialog || id < 0) return -1;
    for (int i = 0; i < model.dialog->controlCount; ++i)
        if (controlAt(model, i).id == id) return i;
    return -1;
}

// Sets the one flag and nothing else: no command is queued, and the other radio buttons of a group
// stay as they are. An unknown id is ignored.
void dialogSetChecked(DialogModel* model, int id, bool checked) {
    int index = dialogControlIndex(*model, id);
    if (index >= 0) model->checked[static_cast<size_t>(index)] = checked ? 1 : 0;
}

bool dialogIsChecked(const DialogModel& model, int id) {
    int index = dialogControlIndex(model, id);
    return index >= 0 && model.checked[static_cast<size_t>(index)] != 0;
}

bool isPushButton(DialogControlKind kind) {
    return kind == DialogControlKind::pushButton || kind == DialogControlKind::defaultPushButton;
}

// A focused push button takes Enter ahead of the default one. The result is an index, not an id,
// and may be -1, which dialogSendCommand ignores.
int dialogEnterButton(const DialogModel& model) {
    if (validIndex(model, model.focus) && isPushButton(controlAt(model, model.focus).kind)) return model.focus;
    if (!model.dialog) return -1;
    for (int i = 0; i < model.dialog->controlCount; ++i)
        if (controlAt(model, i).kind == DialogControlKind::defaultPushButton) return i;
    return -1;
}

// Controls with a negative id send nothing. Commands wait in the queue until dialogTakeCommand
// fetches them.
void dialogSendCommand(DialogModel* model, int index) {
    if (validIndex(*model, index) && controlAt(*model, index).id >= 0)
        model->commands.push_back(controlAt(*model, index).id);
}

void dialogPressButton(DialogModel* model, int index) {
    if (!validIndex(*model, index)) return;
    DialogControlKind kind = controlAt(*model, index).kind;
    if (!isButton(kind)) return;
    // The check state changes before the command is queued, so whoever takes the command already
    // reads the new state.
    if (kind == DialogControlKind::checkBox) model->checked[index] = model->checked[index] ? 0 : 1;
    if (kind == DialogControlKind::radioButton) checkRadio(model, index);
    dialogSendCommand(model, index);
}

void dialogFocusByMouse(DialogModel* model, int index) {
    if (validIndex(*model, index) && takesFocusOnClick(controlAt(*model, index).kind)) model->focus = index;
}

void dialogClick(DialogModel* model, int index) {
    dialogFocusByMouse(model, index);
    dialogPressButton(model, index);
}

void dialogEnter(DialogModel* model) { dialogSendCommand(model, dialogEnterButton(*model)); }

// Without a system menu the dialog cannot be cancelled this way, and nothing is queued.
void dialogCancel(DialogModel* model) {
    if (model->dialog && model->dialog->hasSystemMenu) model->commands.push_back(dialogCancelCommand);
}

// Lists and number fields take Space as typing, not as a press.
void dialogSpace(DialogModel* model) { dialogPressButton(model, model->focus); }

void dialogTab(DialogModel* model, bool backwards) {
    if (!model->dialog) return;
    const DialogTemplate& t = *model->dialog;
    int n = t.controlCount;
    // With no focus, the start is chosen so that the first step lands on control 0 going forwards
    // and on the last control going backwards.
    int at = model->focus < 0 ? (backwards ? 0 : n - 1) : model->focus;
    // Running up to n brings the search back to its starting control, so a lone tab stop keeps the
    // focus. An empty dialog skips the loop.
    for (int step = 1; step <= n; ++step) {
        // The remainder of a negative number is negative in C++, hence the added n. With n = 5,
        // three steps back from 1 give -2, then 3.
        int i = ((at + (backwards ? -step : step)) % n + n) % n;
        if (dialogIsTabStop(t, model->checked.data(), i)) {
            model->focus = i;
            return;
        }
    }
}

// Moves inside the radio group and wraps at its ends. Unlike Tab, it also presses the button it
// reaches, which checks it and queues its command.
void dialogArrow(DialogModel* model, bool backwards) {
    if (!validIndex(*model, model->focus)) return;
    const DialogTemplate& t = *model->dialog;
    if (!isRadio(t, model->focus)) return;
    int first, end;
    groupBounds(t, model->focus, &first, &end);
    int size = end - first;
    // Stops short of a full round, so a radio button alone in its group is not pressed again.
    for (int step = 1; step < size; ++step) {
        int offset = model->focus - first + (backwards ? -step : step);
        // For a group at 4 to 6 with the focus on 4, one step back gives offset -1, which wraps to
        // 2 and so to control 6.
        int i = first + (offset % size + size) % size;
        if (!isRadio(t, i)) continue;
        model->focus = i;
        dialogPressButton(model, i);
        return;
    }
}

int dialogListKeyTarget(DialogListKey key, int selection, int count, int pageRows) {
    if (count <= 0) return -1;
    int last = count - 1;
    // A page is one row less than the view shows, so 10 rows move by 9; the minimum of 1 keeps the
    // keys working in a tiny list.
    int page = std::max(1, pageRows - 1);
    int from = std::clamp(selection, 0, last);
    // Without a selection, up and down both pick row 0. Otherwise down would start from the
    // clamped 0 and skip to row 1.
    bool none = selection < 0;
    int to = from;
    switch (key) {
    case DialogListKey::up: to = none ? 0 : from - 1; break;
    case DialogListKey::down: to = none ? 0 : from + 1; break;
    case DialogListKey::pageUp: to = from - page; break;
    case DialogListKey::pageDown: to = from + page; break;
    case DialogListKey::home: to = 0; break;
    case DialogListKey::end: to = last; break;
    }
    // Moves past either end stop at the first or last row; they do not wrap.
    return std::clamp(to, 0, last);
}

int dialogListTypedTarget(const std::vector<std::string>& entries, int selection, char typed) {
    int count = static_cast<int>(entries.size());
    // tolower is undefined for negative values other than EOF, so a char above 127 has to pass
    // through unsigned char.
    auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    // With no valid selection the search starts at -1, so that its first step looks at row 0.
    int from = selection >= 0 && selection < count ? selection : -1;
    // Starts after the selection and tries the selected row last, so repeated typing cycles
    // through the matches. In "Ant", "Bee", "Ape" with row 0 selected, "a" gives row 2 and then
    // row 0 again.
    for (int step = 1; step <= count; ++step) {
        int i = (from + step) % count;
        if (!entries[i].empty() && lower(entries[i][0]) == lower(typed)) return i;
    }
    return selection;
}

// Hands out commands oldest first, one per call. When none waits, commandId is left alone.
bool dialogTakeCommand(DialogModel* model, int* commandId) {
    if (model->commands.empty()) return false;
    *commandId = model->commands.front();
    model->commands.erase(model->commands.begin());
    return true;
}
