// fake_dialog.cpp -- fake modal dialogs: the template's controls kept by id,
// the test's script of player actions run after init, and every dialog's
// final state kept in fake.dialogs for the test to read back.
#include "platform/fake/fake_platform.h"

namespace {
const DialogTemplate* openTemplate = nullptr;
FakeDialogRun* openRun = nullptr;

FakeDialogControl* control(int id) {
    if (!openRun) return nullptr;
    auto found = openRun->controls.find(id);
    if (found != openRun->controls.end()) return &found->second;
    openRun->unknownIds.push_back(id);
    return nullptr;
}

// The radio buttons of id's group: from the group's first (marked with
// styleGroup) up to the next control that starts a group.
void checkRadioInGroup(int id) {
    const DialogTemplate& t = *openTemplate;
    int at = -1;
    for (int i = 0; i < t.controlCount; ++i)
        if (t.controls[i].id == id) at = i;
    int first = at;
    while (first > 0 && !(t.controls[first].styles & styleGroup)) --first;
    for (int i = first; i < t.controlCount; ++i) {
        if (i > first && (t.controls[i].styles & styleGroup)) break;
        if (t.controls[i].kind == DialogControlKind::radioButton) openRun->controls[t.controls[i].id].checked = false;
    }
    openRun->controls[id].checked = true;
}

int defaultButtonId() {
    for (int i = 0; i < openTemplate->controlCount; ++i)
        if (openTemplate->controls[i].kind == DialogControlKind::defaultPushButton) return openTemplate->controls[i].id;
    return -1;
}

// Runs one action; false when it does not reach the procedure.
bool perform(const FakeDialogAction& action, int* command) {
    switch (action.kind) {
    case FakeDialogActionKind::click: {
        FakeDialogControl* c = control(action.id);
        if (!c) return false;
        if (c->kind == DialogControlKind::checkBox) c->checked = !c->checked;
        if (c->kind == DialogControlKind::radioButton) checkRadioInGroup(action.id);
        *command = action.id;
        return true;
    }
    case FakeDialogActionKind::select: {
        FakeDialogControl* c = control(action.id);
        if (!c || action.index < 0 || action.index >= static_cast<int>(c->entries.size())) return false;
        c->selection = action.index;
        *command = action.id;
        return true;
    }
    case FakeDialogActionKind::enter:
        *command = defaultButtonId();
        return *command >= 0;
    case FakeDialogActionKind::escape:
    case FakeDialogActionKind::close:
        *command = 2;
        return openTemplate->hasSystemMenu;
    }
    return false;
}
}  // namespace

int platRunDialog(const DialogTemplate& dialog, DialogProc proc) {
    fakeCallFails("platRunDialog", std::to_string(dialog.resourceId));
    fake.dialogs.emplace_back();
    FakeDialogRun& run = fake.dialogs.back();
    run.resourceId = dialog.resourceId;
    for (int i = 0; i < dialog.controlCount; ++i)
        if (dialog.controls[i].id >= 0) run.controls[dialog.controls[i].id].kind = dialog.controls[i].kind;
    std::vector<FakeDialogAction> script;
    if (!fake.dialogScripts.empty()) {
        script = fake.dialogScripts.front();
        fake.dialogScripts.pop_front();
    }
    openTemplate = &dialog;
    openRun = &run;

    proc(DialogMessage::init, 0);
    for (const FakeDialogAction& action : script) {
        if (run.ended) break;
        int command = 0;
        if (perform(action, &command)) proc(DialogMessage::command, command);
    }

    openTemplate = nullptr;
    openRun = nullptr;
    return run.ended ? run.result : 0;
}

void platDialogEnd(int result) {
    fakeCallFails("platDialogEnd", std::to_string(result));
    if (!openRun) return;
    openRun->ended = true;
    openRun->result = result;
}
void platDialogCheck(int id, bool checked) {
    fakeCallFails("platDialogCheck", std::to_string(id) + (checked ? " 1" : " 0"));
    if (FakeDialogControl* c = control(id)) c->checked = checked;
}
bool platDialogIsChecked(int id) {
    FakeDialogControl* c = control(id);
    return c && c->checked;
}
void platDialogListReset(int id) {
    fakeCallFails("platDialogListReset", std::to_string(id));
    if (FakeDialogControl* c = control(id)) {
        c->entries.clear();
        c->selection = -1;
    }
}
void platDialogListAdd(int id, const char* text) {
    fakeCallFails("platDialogListAdd", std::to_string(id) + " " + text);
    if (FakeDialogControl* c = control(id)) c->entries.push_back(text);
}
void platDialogListSelect(int id, int index) {
    fakeCallFails("platDialogListSelect", std::to_string(id) + " " + std::to_string(index));
    FakeDialogControl* c = control(id);
    if (!c) return;
    // Like a real list, an index outside the entries selects nothing.
    c->selection = index >= 0 && index < static_cast<int>(c->entries.size()) ? index : -1;
}
int platDialogListSelection(int id) {
    FakeDialogControl* c = control(id);
    return c ? c->selection : -1;
}
void platDialogSetNumber(int id, unsigned value) {
    fakeCallFails("platDialogSetNumber", std::to_string(id) + " " + std::to_string(value));
    if (FakeDialogControl* c = control(id)) {
        c->number = value;
        c->numberSet = true;
    }
}
