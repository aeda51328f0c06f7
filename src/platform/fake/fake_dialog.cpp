// fake_dialog.cpp -- fake modal dialogs: controls are kept by id, and the
// dialog ends at once with the result the test scripted (or 0).
#include <map>
#include <vector>

#include "platform/fake/fake_platform.h"

namespace {
struct FakeControl {
    bool checked = false;
    std::vector<std::string> entries;
    int selection = -1;
    unsigned number = 0;
};
std::map<int, FakeControl> controls;
int endResult = 0;
bool ended = false;
}  // namespace

int platRunDialog(const DialogTemplate& dialog, DialogProc proc) {
    fakeCallFails("platRunDialog", std::to_string(dialog.resourceId));
    controls.clear();
    ended = false;
    endResult = 0;
    proc(DialogMessage::init, 0);
    return ended ? endResult : 0;
}
void platDialogEnd(int result) {
    ended = true;
    endResult = result;
}
void platDialogCheck(int id, bool checked) { controls[id].checked = checked; }
bool platDialogIsChecked(int id) { return controls[id].checked; }
void platDialogListReset(int id) {
    controls[id].entries.clear();
    controls[id].selection = -1;
}
void platDialogListAdd(int id, const char* text) { controls[id].entries.push_back(text); }
void platDialogListSelect(int id, int index) { controls[id].selection = index; }
int platDialogListSelection(int id) { return controls[id].selection; }
void platDialogSetNumber(int id, unsigned value) { controls[id].number = value; }
