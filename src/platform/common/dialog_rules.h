// dialog_rules.h -- how a dialog answers the player, once for every backend
// that runs dialogs of its own (the SDL dialogs and the tests' fake ones; on
// Windows the system's dialog manager has these rules itself): radio groups,
// check boxes, the default button on Enter, Escape and the close box as the
// cancel command where the template has a system menu, Space on the focused
// button, the tab order, which is the template's order, the keys a focused
// list answers, and the radio groups' keys: a group is one tab stop, at its
// checked button, and the arrow keys move the choice inside it. The Win32
// backend takes the tab-stop rule from here too, so every system reaches the
// same controls by Tab.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

// What the rules keep of one open dialog, by template index.
struct DialogModel {
    const DialogTemplate* dialog = nullptr;
    std::vector<unsigned char> checked;  // check boxes and radio buttons
    int focus = -1;                      // the control with the keyboard focus; -1 none
    std::vector<int> commands;           // command ids for the procedure, oldest first
};

// Nothing checked, nothing waiting, the focus on the first tab stop.
void openDialogModel(DialogModel* model, const DialogTemplate& dialog);
// The template index of the control with this id; -1 for none (and for -1).
int dialogControlIndex(const DialogModel& model, int id);
// The procedure's check and is-checked, by control id: an id the dialog
// does not have sets nothing and reads as unchecked.
void dialogSetChecked(DialogModel* model, int id, bool checked);
bool dialogIsChecked(const DialogModel& model, int id);
bool isPushButton(DialogControlKind kind);
// The button Enter presses: the focused push button, else the default one;
// -1 when there is none. Drawn with the heavy frame.
int dialogEnterButton(const DialogModel& model);

// The player's acts, each queueing the commands the procedure is to get.
// A click is the button going down on a control, which focuses what can take
// the focus, then up again on it, which acts on buttons.
void dialogClick(DialogModel* model, int index);
void dialogFocusByMouse(DialogModel* model, int index);
// A button's own act (a click, or Space): a check box toggles, a radio
// button checks itself and clears the rest of its group; its command follows.
void dialogPressButton(DialogModel* model, int index);
void dialogEnter(DialogModel* model);
// Escape and the close box.
void dialogCancel(DialogModel* model);
void dialogSpace(DialogModel* model);
void dialogTab(DialogModel* model, bool backwards);
// An arrow key on a radio button: the next button of its group (the previous
// one backwards, round at the ends) takes the focus and is checked, and its
// command follows. Elsewhere nothing (a list moves its own selection).
void dialogArrow(DialogModel* model, bool backwards);
// Whether Tab stops at the control at index, with checked holding the checks
// by template index: its own tab-stop style, but a radio group with a checked
// button stops at that button alone.
bool dialogIsTabStop(const DialogTemplate& dialog, const unsigned char* checked, int index);
// Queues the command of the control at index (a list whose selection the
// player changed, say); controls without an id send nothing.
void dialogSendCommand(DialogModel* model, int index);
// The keys a focused list box answers besides the typed characters, as the
// system's list box has them.
enum class DialogListKey { up, down, pageUp, pageDown, home, end };
// The entry a list key moves the selection to in a list of count entries that
// shows pageRows rows at once: a page moves by one row less than it shows, so
// the entry at the edge stays in sight. With nothing selected the keys count
// from the first entry; an empty list has nothing to select (-1).
int dialogListKeyTarget(DialogListKey key, int selection, int count, int pageRows);
// A typed character in a focused list: the next entry after the selection
// whose text begins with it, letter case aside, going round past the last;
// the selection itself when no other entry begins so.
int dialogListTypedTarget(const std::vector<std::string>& entries, int selection, char typed);
// Takes the oldest waiting command; false when none waits.
bool dialogTakeCommand(DialogModel* model, int* commandId);
