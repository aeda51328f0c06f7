// web_dialog.cpp -- placeholder modal dialogs for the web backend: plain HTML
// controls at the template's places, driven by the shared dialog rules, so
// that the game can be started and played in a page. The real dialogs
// (web-ui) replace this file; the seam they use is in web_backend.h.
#include <emscripten/emscripten.h>

#include "platform/common/dialog_rules.h"
#include "platform/platform.h"
#include "platform/web/web_backend.h"

namespace {
DialogModel model;
bool running = false;
bool ended = false;
int endResult = 0;

constexpr float pixelsPerUnitX = 1.5f, pixelsPerUnitY = 1.625f;
}  // namespace

EM_JS(void, webDialogOpen, (const char* caption, int width, int height), {
    const place = document.getElementById("wibbos-dialogs");
    const box = document.createElement("div");
    box.id = "wibbos-dialog";
    box.setAttribute("role", "dialog");
    box.setAttribute("aria-label", UTF8ToString(caption));
    box.style.cssText = "position:relative;border:1px solid #444;background:#ece9d8;font:12px sans-serif;margin:8px auto";
    box.style.width = width + "px";
    box.style.height = height + "px";
    place.appendChild(box);
    Module.wibbosDialogEvents = [];
    box.addEventListener("keydown", (event) => {
        if (event.key === "Enter") Module.wibbosDialogEvents.push([1, -1, 0]);
        else if (event.key === "Escape") Module.wibbosDialogEvents.push([2, -1, 0]);
        else return;
        event.preventDefault();
        wibbosWake();
    });
});
EM_JS(void, webDialogAdd, (int index, int kind, const char* text, int x, int y, int width, int height), {
    const box = document.getElementById("wibbos-dialog");
    const label = UTF8ToString(text);
    let element;
    const send = (type, value) => { Module.wibbosDialogEvents.push([type, index, value]); wibbosWake(); };
    if (kind === 0 || kind === 1) {
        element = document.createElement("button");
        element.textContent = label.replace("&", "");
        element.addEventListener("click", () => send(0, 0));
    } else if (kind === 2 || kind === 3) {
        element = document.createElement("label");
        const input = document.createElement("input");
        input.type = kind === 2 ? "checkbox" : "radio";
        input.addEventListener("click", (event) => { event.preventDefault(); send(0, 0); });
        element.append(input, label.replace("&", ""));
    } else if (kind === 4) {
        element = document.createElement("select");
        element.size = 6;
        element.addEventListener("change", () => send(3, element.selectedIndex));
    } else if (kind === 5) {
        element = document.createElement("fieldset");
        const legend = document.createElement("legend");
        legend.textContent = label;
        element.append(legend);
    } else if (kind === 7) {
        element = document.createElement("input");
        element.readOnly = true;
    } else {
        element = document.createElement("span");
        element.textContent = kind === 8 ? "" : label;
    }
    element.dataset.index = index;
    element.style.cssText = "position:absolute;box-sizing:border-box;margin:0;padding:0";
    element.style.left = x + "px";
    element.style.top = y + "px";
    element.style.width = width + "px";
    element.style.height = height + "px";
    box.appendChild(element);
});
EM_JS(void, webDialogClose, (), {
    const box = document.getElementById("wibbos-dialog");
    if (box) box.remove();
});
// The next thing the player did: type (0 click, 1 Enter, 2 Escape, 3 list
// choice), control index and value; false when nothing waits.
EM_JS(int, webDialogTake, (int* type, int* index, int* value), {
    const event = (Module.wibbosDialogEvents || []).shift();
    if (!event) return 0;
    HEAP32[type >> 2] = event[0];
    HEAP32[index >> 2] = event[1];
    HEAP32[value >> 2] = event[2];
    return 1;
});
EM_JS(void, webDialogShowChecked, (int index, int checked), {
    const element = document.querySelector("#wibbos-dialog [data-index=" + JSON.stringify(String(index)) + "] input");
    if (element) element.checked = checked !== 0;
});
EM_JS(void, webDialogListReset, (int index), {
    const list = document.querySelector("#wibbos-dialog [data-index=" + JSON.stringify(String(index)) + "]");
    if (list && list.options) list.length = 0;
});
EM_JS(void, webDialogListAdd, (int index, const char* text), {
    const list = document.querySelector("#wibbos-dialog [data-index=" + JSON.stringify(String(index)) + "]");
    if (list && list.options) list.add(new Option(UTF8ToString(text)));
});
EM_JS(void, webDialogListSelect, (int index, int entry), {
    const list = document.querySelector("#wibbos-dialog [data-index=" + JSON.stringify(String(index)) + "]");
    if (list && list.options) list.selectedIndex = entry;
});
EM_JS(int, webDialogListSelection, (int index), {
    const list = document.querySelector("#wibbos-dialog [data-index=" + JSON.stringify(String(index)) + "]");
    return list && list.options ? list.selectedIndex : -1;
});
EM_JS(void, webDialogSetText, (int index, unsigned value), {
    const field = document.querySelector("#wibbos-dialog [data-index=" + JSON.stringify(String(index)) + "]");
    if (field) field.value = String(value);
});

namespace {
void showChecks() {
    for (size_t i = 0; i < model.checked.size(); ++i) webDialogShowChecked(static_cast<int>(i), model.checked[i]);
}
}  // namespace

int platRunDialog(const DialogTemplate& dialog, DialogProc proc) {
    if (running) return 0;
    openDialogModel(&model, dialog);
    running = true;
    ended = false;
    endResult = 0;
    webDialogOpen(dialog.caption, static_cast<int>(dialog.width * pixelsPerUnitX),
                  static_cast<int>(dialog.height * pixelsPerUnitY));
    for (int i = 0; i < dialog.controlCount; ++i) {
        const DialogControl& c = dialog.controls[i];
        webDialogAdd(i, static_cast<int>(c.kind), c.text ? c.text : "", static_cast<int>(c.x * pixelsPerUnitX),
                     static_cast<int>(c.y * pixelsPerUnitY), static_cast<int>(c.width * pixelsPerUnitX),
                     static_cast<int>(c.height * pixelsPerUnitY));
    }
    proc(DialogMessage::init, 0);
    showChecks();
    while (!ended) {
        int command = 0;
        while (!ended && dialogTakeCommand(&model, &command)) proc(DialogMessage::command, command);
        showChecks();
        if (ended) break;
        webWaitForWake();
        int type = 0, index = 0, value = 0;
        while (webDialogTake(&type, &index, &value)) {
            if (type == 0) dialogClick(&model, index);
            if (type == 1) dialogEnter(&model);
            if (type == 2) dialogCancel(&model);
            if (type == 3) {
                dialogClick(&model, index);
                dialogSendCommand(&model, index);
            }
        }
    }
    webDialogClose();
    running = false;
    model = DialogModel{};
    return endResult;
}

void platDialogEnd(int result) {
    ended = true;
    endResult = result;
}
void platDialogCheck(int id, bool checked) {
    int index = dialogControlIndex(model, id);
    if (index < 0) return;
    model.checked[static_cast<size_t>(index)] = checked ? 1 : 0;
    webDialogShowChecked(index, checked ? 1 : 0);
}
bool platDialogIsChecked(int id) {
    int index = dialogControlIndex(model, id);
    return index >= 0 && model.checked[static_cast<size_t>(index)] != 0;
}
void platDialogListReset(int id) { webDialogListReset(dialogControlIndex(model, id)); }
void platDialogListAdd(int id, const char* text) { webDialogListAdd(dialogControlIndex(model, id), text); }
void platDialogListSelect(int id, int index) { webDialogListSelect(dialogControlIndex(model, id), index); }
int platDialogListSelection(int id) { return webDialogListSelection(dialogControlIndex(model, id)); }
void platDialogSetNumber(int id, unsigned value) { webDialogSetText(dialogControlIndex(model, id), value); }
// A dialog in the page has no icon of its own: the page's carries the game's.
void platDialogSetLogoIcon() {}
