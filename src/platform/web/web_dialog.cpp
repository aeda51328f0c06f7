// web_dialog.cpp -- modal dialogs from templates in the browser: each control
// becomes a real HTML control (web_dialog.pre.js) at its template rectangle, laid
// out at 1.5 x 1.625 pixels per dialog unit like the desktop dialogs; the
// modal loop waits (webWaitForWake) for the player's next act, hands it to the
// shared dialog rules, shows what the rules changed and passes the waiting
// commands to the dialog procedure. Holds the innermost open dialog.
#include <emscripten.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/common/dialog_rules.h"
#include "platform/platform.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_dialog.h"

// ---- the page's side (web_dialog.js) -----------------------------------------
// clang-format off
EM_JS(void, jsPrepareDialogs, (const char* pictureUrls), {
    WibbosDialogs.prepare(UTF8ToString(pictureUrls).split("\n"));
});
EM_JS(bool, jsDialogsReady, (), { return WibbosDialogs.ready(); });
EM_JS(void, jsMeasureText, (const char* text, int* size), {
    const got = WibbosDialogs.measure(UTF8ToString(text));
    HEAP32[size >> 2] = got[0];
    HEAP32[(size >> 2) + 1] = got[1];
});
EM_JS(int, jsOpenWindow, (const char* caption, int width, int height, bool closeBox, bool alert), {
    return WibbosDialogs.openWindow(UTF8ToString(caption), width, height, closeBox, alert);
});
EM_JS(void, jsAddControl, (int handle, int index, int kind, const char* text, int x, int y, int width, int height,
                           unsigned styles, int group, const char* pictureUrl, const char* pictureAlt), {
    WibbosDialogs.addControl(handle, index, kind, UTF8ToString(text), x, y, width, height, styles, group,
                             UTF8ToString(pictureUrl), UTF8ToString(pictureAlt));
});
EM_JS(void, jsSetChecked, (int handle, int index, bool checked), {
    WibbosDialogs.setChecked(handle, index, checked);
});
EM_JS(void, jsSetEnterButton, (int handle, int index), { WibbosDialogs.setEnterButton(handle, index); });
EM_JS(void, jsSetText, (int handle, int index, const char* text), {
    WibbosDialogs.setText(handle, index, UTF8ToString(text));
});
EM_JS(void, jsSetEntries, (int handle, int index, const char* const* texts, int count), {
    const entries = [];
    for (let i = 0; i < count; ++i) entries.push(UTF8ToString(HEAPU32[(texts >> 2) + i]));
    WibbosDialogs.setEntries(handle, index, entries);
});
EM_JS(void, jsSetSelection, (int handle, int index, int selection), {
    WibbosDialogs.setSelection(handle, index, selection);
});
EM_JS(void, jsSetFocus, (int handle, int index), { WibbosDialogs.setFocus(handle, index); });
EM_JS(void, jsShowWindow, (int handle), { WibbosDialogs.show(handle); });
EM_JS(void, jsCloseWindow, (int handle), { WibbosDialogs.close(handle); });
EM_JS(int, jsTakeAct, (int handle), { return WibbosDialogs.take(handle); });
// clang-format on

namespace {
// The player's acts as web_dialog.js packs them: the act in the low four
// bits, Shift in bit 4, the control's index from bit 8, a value from bit 20.
enum Act { focusAct = 1, pressAct = 2, pickAct = 3, keyAct = 4, closeBoxAct = 5 };
// Keys by their number in web_dialog.pre.js; a typed letter or digit is
// typedKey plus its character, lower case.
enum Key {
    enterKey = 1, escapeKey, tabKey, spaceKey, upKey, downKey, leftKey, rightKey,
    homeKey, endKey, pageUpKey, pageDownKey, typedKey = 256,
};
constexpr int listRowPixels = 13;

struct ControlView {
    std::vector<std::string> entries;
    int selection = -1;
    bool entriesShown = false;  // the page lists the entries as they are
    std::string text;           // a number field's number
};

struct OpenDialog {
    DialogModel model;
    std::vector<ControlView> views;  // by template index
    int handle = 0;
    bool ended = false;
    int result = 0;
};

OpenDialog* openDialog = nullptr;

// The template's pictures as files of the site, and what they show for a
// screen reader; the message boxes' icons are drawn by the page itself.
struct SitePicture {
    int resource;
    const char* url;
    const char* alt;
};
constexpr SitePicture sitePictures[] = {
    {103, "dialogs/103.bmp", "Wibbos, a puzzle of small walkers"},
    {106, "dialogs/106.bmp", "YOU WIN"},
    {107, "dialogs/107.bmp", "YOU LOSE"},
    {32513, "icon:stop", "Stop"},
    {32515, "icon:exclamation", "Warning"},
    {32516, "icon:information", "Information"},
};

const SitePicture* sitePicture(const char* resourceText) {
    int resource = std::atoi(resourceText ? resourceText : "");
    for (const SitePicture& p : sitePictures)
        if (p.resource == resource) return &p;
    return nullptr;
}

void prepareOnce() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    std::string urls;
    for (const SitePicture& p : sitePictures)
        if (std::string(p.url).rfind("icon:", 0) != 0) urls += (urls.empty() ? "" : "\n") + std::string(p.url);
    jsPrepareDialogs(urls.c_str());
    // A dialog shows in its own lettering and with its picture, or not yet.
    while (!jsDialogsReady()) webWaitForWake();
}

// The player's next act on the dialog, waited for.
int nextAct(const OpenDialog& d) {
    int packed;
    while ((packed = jsTakeAct(d.handle)) == 0) webWaitForWake();
    return packed;
}

int px(int units, float perUnit) { return static_cast<int>(std::round(units * perUnit)); }

// Radio buttons of one group share a name on the page, so a screen reader
// says "1 of 2"; the group starts at the control that starts a group.
int groupStart(const DialogTemplate& t, int index) {
    while (index > 0 && !(t.controls[index].styles & styleGroup)) --index;
    return index;
}

void buildControls(const OpenDialog& d) {
    const DialogTemplate& t = *d.model.dialog;
    for (int i = 0; i < t.controlCount; ++i) {
        const DialogControl& c = t.controls[i];
        const SitePicture* picture = c.kind == DialogControlKind::picture ? sitePicture(c.text) : nullptr;
        // The same rounding of each edge as the desktop dialogs.
        int x0 = px(c.x, webPixelsPerUnitX), y0 = px(c.y, webPixelsPerUnitY);
        int x1 = px(c.x + c.width, webPixelsPerUnitX), y1 = px(c.y + c.height, webPixelsPerUnitY);
        jsAddControl(d.handle, i, static_cast<int>(c.kind), c.kind == DialogControlKind::picture ? "" : c.text, x0,
                     y0, x1 - x0, y1 - y0, c.styles, groupStart(t, i), picture ? picture->url : "",
                     picture ? picture->alt : "");
    }
}

// Shows on the page what the rules and the procedure left in the model.
void showState(OpenDialog& d) {
    const DialogTemplate& t = *d.model.dialog;
    for (int i = 0; i < t.controlCount; ++i) {
        DialogControlKind kind = t.controls[i].kind;
        ControlView& view = d.views[static_cast<size_t>(i)];
        if (kind == DialogControlKind::checkBox || kind == DialogControlKind::radioButton)
            jsSetChecked(d.handle, i, d.model.checked[static_cast<size_t>(i)] != 0);
        if (kind == DialogControlKind::numberField) jsSetText(d.handle, i, view.text.c_str());
        if (kind == DialogControlKind::listBox) {
            if (!view.entriesShown) {
                std::vector<const char*> texts;
                for (const std::string& e : view.entries) texts.push_back(e.c_str());
                jsSetEntries(d.handle, i, texts.data(), static_cast<int>(texts.size()));
                view.entriesShown = true;
            }
            jsSetSelection(d.handle, i, view.selection);
        }
    }
    jsSetEnterButton(d.handle, dialogEnterButton(d.model));
    jsSetFocus(d.handle, d.model.focus);
}

// The rows a list shows at once, inside its sunken edge.
int visibleRows(const DialogControl& c) {
    int height = px(c.y + c.height, webPixelsPerUnitY) - px(c.y, webPixelsPerUnitY) - 4;
    return height / listRowPixels > 1 ? height / listRowPixels : 1;
}

// A new selection of the list at index, its command sent.
void selectListEntry(OpenDialog& d, int index, int entry) {
    ControlView& list = d.views[static_cast<size_t>(index)];
    if (entry < 0 || entry >= static_cast<int>(list.entries.size()) || entry == list.selection) return;
    list.selection = entry;
    dialogSendCommand(&d.model, index);
}

// The focused list's keys: the arrows, the page keys, Home and End, and a
// typed letter or digit, which goes to the next entry that begins with it.
void handleListKey(OpenDialog& d, int index, int key) {
    const ControlView& list = d.views[static_cast<size_t>(index)];
    int count = static_cast<int>(list.entries.size());
    DialogListKey listKey;
    switch (key) {
    case upKey: listKey = DialogListKey::up; break;
    case downKey: listKey = DialogListKey::down; break;
    case pageUpKey: listKey = DialogListKey::pageUp; break;
    case pageDownKey: listKey = DialogListKey::pageDown; break;
    case homeKey: listKey = DialogListKey::home; break;
    case endKey: listKey = DialogListKey::end; break;
    default:
        if (key > typedKey)
            selectListEntry(d, index, dialogListTypedTarget(list.entries, list.selection, static_cast<char>(key - typedKey)));
        return;
    }
    int rows = visibleRows(d.model.dialog->controls[index]);
    selectListEntry(d, index, dialogListKeyTarget(listKey, list.selection, count, rows));
}

void handleKey(OpenDialog& d, int key, bool shift) {
    DialogModel& model = d.model;
    switch (key) {
    case enterKey:
        dialogEnter(&model);
        break;
    case escapeKey:
        dialogCancel(&model);
        break;
    case tabKey:
        dialogTab(&model, shift);
        break;
    case spaceKey:
        dialogSpace(&model);
        break;
    default:
        if (model.focus >= 0 && model.dialog->controls[model.focus].kind == DialogControlKind::listBox)
            handleListKey(d, model.focus, key);
        // Elsewhere the arrows move the choice of a radio group.
        else if (key == upKey || key == leftKey)
            dialogArrow(&model, true);
        else if (key == downKey || key == rightKey)
            dialogArrow(&model, false);
        break;
    }
}

void handleAct(OpenDialog& d, int packed) {
    int act = packed & 15;
    bool shift = (packed & 16) != 0;
    int index = (packed >> 8) & 0xfff;
    int value = packed >> 20;
    bool known = index < d.model.dialog->controlCount;
    switch (act) {
    case focusAct:
        if (known) dialogFocusByMouse(&d.model, index);
        break;
    case pressAct:
        if (known) dialogPressButton(&d.model, index);
        break;
    case pickAct:
        if (known && value < static_cast<int>(d.views[static_cast<size_t>(index)].entries.size())) {
            dialogFocusByMouse(&d.model, index);
            d.views[static_cast<size_t>(index)].selection = value;
            dialogSendCommand(&d.model, index);
        }
        break;
    case keyAct:
        handleKey(d, value, shift);
        break;
    case closeBoxAct:
        dialogCancel(&d.model);
        break;
    default:
        break;
    }
}

// Hands the waiting commands to the procedure until one of them ends the
// dialog. A message box the procedure shows is modal over this dialog: the
// page gives this one no input until the box is answered.
void deliverCommands(OpenDialog& d, DialogProc proc) {
    int id = 0;
    while (!d.ended && dialogTakeCommand(&d.model, &id)) proc(DialogMessage::command, id);
    if (d.ended) d.model.commands.clear();
}

ControlView* viewOf(int id) {
    if (!openDialog) return nullptr;
    int index = dialogControlIndex(openDialog->model, id);
    return index < 0 ? nullptr : &openDialog->views[static_cast<size_t>(index)];
}
}  // namespace

void webMeasureDialogText(const char* text, int* width, int* height) {
    prepareOnce();
    int size[2] = {0, 0};
    jsMeasureText(text ? text : "", size);
    *width = size[0];
    *height = size[1];
}

int platRunDialog(const DialogTemplate& dialog, DialogProc proc) {
    prepareOnce();
    OpenDialog state;
    openDialogModel(&state.model, dialog);
    state.views.resize(state.model.checked.size());
    state.handle = jsOpenWindow(dialog.caption ? dialog.caption : "", px(dialog.width, webPixelsPerUnitX),
                                px(dialog.height, webPixelsPerUnitY), dialog.hasSystemMenu,
                                dialog.resourceId == 0);
    buildControls(state);
    OpenDialog* outer = openDialog;
    openDialog = &state;

    proc(DialogMessage::init, 0);
    jsShowWindow(state.handle);
    showState(state);
    while (!state.ended) {
        handleAct(state, nextAct(state));
        showState(state);
        deliverCommands(state, proc);
        if (!state.ended) showState(state);
    }
    jsCloseWindow(state.handle);
    openDialog = outer;
    return state.result;
}

void platDialogEnd(int result) {
    if (!openDialog) return;
    openDialog->ended = true;
    openDialog->result = result;
}

void platDialogCheck(int id, bool checked) {
    if (openDialog) dialogSetChecked(&openDialog->model, id, checked);
}

bool platDialogIsChecked(int id) { return openDialog && dialogIsChecked(openDialog->model, id); }

void platDialogListReset(int id) {
    if (ControlView* view = viewOf(id)) {
        view->entries.clear();
        view->selection = -1;
        view->entriesShown = false;
    }
}

void platDialogListAdd(int id, const char* text) {
    if (ControlView* view = viewOf(id)) {
        view->entries.emplace_back(text ? text : "");
        view->entriesShown = false;
    }
}

void platDialogListSelect(int id, int index) {
    if (ControlView* view = viewOf(id))
        view->selection = index >= 0 && index < static_cast<int>(view->entries.size()) ? index : -1;
}

int platDialogListSelection(int id) {
    ControlView* view = viewOf(id);
    return view ? view->selection : -1;
}

void platDialogSetNumber(int id, unsigned value) {
    if (ControlView* view = viewOf(id)) view->text = std::to_string(value);
}

// A dialog in the page has no icon of its own: the page's carries the game's.
void platDialogSetLogoIcon() {}
