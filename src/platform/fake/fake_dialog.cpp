// fake_dialog.cpp -- fake modal dialogs: the template's controls kept by id,
// the test's script of player actions run after init through the same dialog
// rules as the SDL dialogs, and every dialog's final state kept in
// fake.dialogs for the test to read back.
#include "platform/common/dialog_rules.h"
#include "platform/fake/fake_platform.h"

namespace {
DialogModel model;  // the open dialog's checks, focus and waiting commands
FakeDialogRun* openRun = nullptr;

FakeDialogControl* control(int id) {
    if (!openRun) return nullptr;
    auto found = openRun->controls.find(id);
    if (found != openRun->controls.end()) return &found->second;
    openRun->unknownIds.push_back(id);
    return nullptr;
}

// A focused list moves its selection by the list rules, as the SDL list
// does; anywhere else the key is the radio groups'.
void arrow(bool backwards) {
    const DialogControl* focused = model.focus >= 0 ? &model.dialog->controls[model.focus] : nullptr;
    if (!focused || focused->kind != DialogControlKind::listBox) {
        dialogArrow(&model, backwards);
        return;
    }
    FakeDialogControl* list = control(focused->id);
    if (!list) return;
    int next = dialogListKeyTarget(backwards ? DialogListKey::up : DialogListKey::down, list->selection,
                                   static_cast<int>(list->entries.size()), 1);
    if (next < 0 || next == list->selection) return;
    list->selection = next;
    dialogSendCommand(&model, model.focus);
}

// Runs one action through the dialog rules; false when the script names a
// control or entry the dialog does not have.
bool perform(const FakeDialogAction& action) {
    switch (action.kind) {
    case FakeDialogActionKind::click: {
        int index = dialogControlIndex(model, action.id);
        if (index < 0) return false;
        dialogClick(&model, index);
        return true;
    }
    case FakeDialogActionKind::select: {
        int index = dialogControlIndex(model, action.id);
        FakeDialogControl* c = control(action.id);
        if (index < 0 || !c || action.index < 0 || action.index >= static_cast<int>(c->entries.size())) return false;
        c->selection = action.index;
        dialogClick(&model, index);
        dialogSendCommand(&model, index);
        return true;
    }
    case FakeDialogActionKind::enter:
        dialogEnter(&model);
        return true;
    case FakeDialogActionKind::escape:
    case FakeDialogActionKind::close:
        dialogCancel(&model);
        return true;
    case FakeDialogActionKind::space:
        dialogSpace(&model);
        return true;
    case FakeDialogActionKind::tab:
        dialogTab(&model, action.index != 0);
        return true;
    case FakeDialogActionKind::arrow:
        arrow(action.index != 0);
        return true;
    }
    return false;
}

// What the test reads back: the checks as the dialog left them, and which
// control had the focus.
void keepFinalState(FakeDialogRun* run) {
    for (int i = 0; i < model.dialog->controlCount; ++i) {
        int id = model.dialog->controls[i].id;
        if (id >= 0) run->controls[id].checked = model.checked[static_cast<size_t>(i)] != 0;
    }
    run->focusId = model.focus >= 0 ? model.dialog->controls[model.focus].id : -1;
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
    openDialogModel(&model, dialog);
    openRun = &run;

    proc(DialogMessage::init, 0);
    for (const FakeDialogAction& action : script) {
        if (run.ended) break;
        if (!perform(action)) continue;
        int command = 0;
        while (!run.ended && dialogTakeCommand(&model, &command)) proc(DialogMessage::command, command);
        model.commands.clear();
    }

    keepFinalState(&run);
    openRun = nullptr;
    model = DialogModel{};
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
    if (control(id)) model.checked[static_cast<size_t>(dialogControlIndex(model, id))] = checked ? 1 : 0;
}
bool platDialogIsChecked(int id) {
    return control(id) && model.checked[static_cast<size_t>(dialogControlIndex(model, id))] != 0;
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

void platDialogSetLogoIcon() {
    fakeCallFails("platDialogSetLogoIcon");
    if (openRun) openRun->logoIcon = true;
}

int fakeRunningDialog() { return openRun ? openRun->resourceId : 0; }
