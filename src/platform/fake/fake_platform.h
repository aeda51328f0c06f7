// fake_platform.h -- the scripted backend of the tests and the headless
// runner. Every service call is recorded in order in fake.calls, and any call
// can be made to fail by name. Nothing touches a screen, a sound card or a
// keyboard; files are real files (with the case-blind lookup).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

struct FakeMessageBox {
    std::string text, caption;
    PlatButtons buttons;
    PlatIcon icon;
    int ownerDialog;  // resource id of the dialog running when it was shown; 0 none
};

// What the player does in a dialog, after its init: click a control (it
// takes the focus; a check box toggles, a radio button is checked and the rest
// of its group cleared, a push button is pressed), select a list entry, or
// press Enter, Escape, the close box, Space, Tab (Shift+Tab backwards) or an
// arrow key (Down or Right; backwards Up or Left), which moves a list's
// selection by one or the choice of a radio group.
// Each acts through the dialog rules that the SDL dialogs follow and sends
// its commands to the dialog's procedure; the script stops once the dialog
// ends.
enum class FakeDialogActionKind { click, select, enter, escape, close, space, tab, arrow };
struct FakeDialogAction {
    FakeDialogActionKind kind;
    int id;
    int index;
};
inline FakeDialogAction fakeClick(int id) { return {FakeDialogActionKind::click, id, 0}; }
inline FakeDialogAction fakeSelect(int id, int index) { return {FakeDialogActionKind::select, id, index}; }
inline FakeDialogAction fakeEnter() { return {FakeDialogActionKind::enter, 0, 0}; }
inline FakeDialogAction fakeEscape() { return {FakeDialogActionKind::escape, 0, 0}; }
inline FakeDialogAction fakeCloseBox() { return {FakeDialogActionKind::close, 0, 0}; }
inline FakeDialogAction fakeSpace() { return {FakeDialogActionKind::space, 0, 0}; }
inline FakeDialogAction fakeTab(bool backwards = false) { return {FakeDialogActionKind::tab, 0, backwards ? 1 : 0}; }
inline FakeDialogAction fakeArrow(bool backwards) { return {FakeDialogActionKind::arrow, 0, backwards ? 1 : 0}; }

struct FakeDialogControl {
    DialogControlKind kind;
    bool checked = false;
    std::vector<std::string> entries;
    int selection = -1;
    unsigned number = 0;
    bool numberSet = false;
};
// One dialog as it was when it ended or its script ran out.
struct FakeDialogRun {
    int resourceId = 0;
    bool ended = false;  // false: the script ran out with the dialog still open
    int result = 0;
    std::map<int, FakeDialogControl> controls;  // by id
    std::vector<int> unknownIds;                // ids the procedure used that the template lacks
    int focusId = -1;                           // the control with the focus at the end
    bool logoIcon = false;                      // given the system's logo as its icon
};

struct FakePlatform {
    std::vector<std::string> calls;        // "name" or "name args", in call order
    std::set<std::string> failing;         // names of calls that fail
    bool recordCalls = true;

    // counter
    bool hasPerformanceCounter = true;
    int64_t counterFrequency = 1000000;
    int64_t counterReading = 0;
    uint32_t millisecondTimer = 0;

    // message boxes
    std::vector<FakeMessageBox> messageBoxes;
    std::deque<PlatAnswer> answers;        // next answers; ok/yes when empty

    // window messages, taken from the front
    std::deque<PlatMessage> messages;
    int quitPosted = 0;

    // keyboard: polls take results (ok when empty) and copy keys
    std::deque<PlatKeyResult> pollResults;
    uint8_t keys[256] = {};
    int interfacesHeld = 0, devicesHeld = 0;

    // modal dialogs: each platRunDialog takes the front script (none: the
    // dialog is left right after init) and keeps what became of it in dialogs
    std::deque<std::vector<FakeDialogAction>> dialogScripts;
    std::vector<FakeDialogRun> dialogs;
};

extern FakePlatform fake;

// Resets the fake to its defaults (all calls succeed, nothing recorded).
void fakeReset();
// Records the call; returns true when the test has made it fail.
bool fakeCallFails(const std::string& name, const std::string& args = "");
// Number of recorded calls whose name (the text before the first blank) is name.
int fakeCallCount(const std::string& name);
// The resource id of the dialog that is running; 0 when none is.
int fakeRunningDialog();
