// web_dialog.pre.js -- the dialogs and message boxes of the browser build as real
// HTML controls: a window with its caption over the page, one element per
// template control at its pixel rectangle, and the player's acts on them
// queued for the dialog's modal loop in web_dialog.cpp. The loop applies the
// game's dialog rules and tells this file what to show (checks, focus, the
// button Enter presses, list entries), so nothing here decides what a key or
// a click means. Holds the open dialog windows, innermost last.
"use strict";

var WibbosDialogs = (function () {
  // The player's acts, packed with the control's index and a value into one
  // number for the modal loop (web_dialog.cpp reads them the same way).
  const act = { focus: 1, press: 2, pick: 3, key: 4, closeBox: 5 };
  const keyCodes = {
    Enter: 1, NumpadEnter: 1, Escape: 2, Tab: 3, Space: 4,
    ArrowUp: 5, ArrowDown: 6, ArrowLeft: 7, ArrowRight: 8,
    Home: 9, End: 10, PageUp: 11, PageDown: 12,
  };
  const kinds = ["pushButton", "defaultPushButton", "checkBox", "radioButton", "listBox",
                 "groupBox", "label", "numberField", "picture"];
  // The template styles the page shows itself (platform.h numbers them).
  const styleBits = { border: 1 << 2, sunken: 1 << 7, textCentred: 1 << 10 };
  const listRowPixels = 13;

  function pack(kind, index, value, shift) {
    return kind | (shift ? 16 : 0) | (index << 8) | (value << 20);
  }

  let nextHandle = 1;
  const open = [];          // open windows, the innermost last
  let prepared = false;     // the lettering and pictures are on their way
  let ready = false;        // ... and in

  function byHandle(handle) {
    for (const w of open) if (w.handle === handle) return w;
    return null;
  }

  // The page shows dialogs only after their lettering and pictures are in,
  // so a dialog never appears in a stand-in font or without its picture.
  function prepare(pictureUrls) {
    if (prepared) return;
    prepared = true;
    // The page links the style sheet, which names the lettering.
    const link = [...document.querySelectorAll('link[rel="stylesheet"]')]
      .find((l) => /web_dialog\.css$/.test(l.href));
    const sheet = new Promise((resolve) => {
      if (!link || link.sheet) return resolve();
      link.addEventListener("load", resolve);
      link.addEventListener("error", resolve);
    });
    const pictures = pictureUrls.map((url) => new Promise((resolve) => {
      const img = new Image();
      img.onload = img.onerror = resolve;
      img.src = url;
    }));
    sheet
      .then(() => document.fonts.load('11px "Wibbos Dialog"').catch(() => null))
      .then(() => Promise.all(pictures))
      .then(() => { ready = true; wibbosPage.wake(); });
  }

  // The width and height in pixels of a text in the dialogs' lettering, one
  // line per line feed.
  let measurer = null;
  function measure(text) {
    if (!measurer) measurer = document.createElement("canvas").getContext("2d");
    measurer.font = '11px "Wibbos Dialog", sans-serif';
    const lines = text.split("\n");
    let width = 0;
    for (const line of lines) width = Math.max(width, measurer.measureText(line).width);
    return [Math.ceil(width), lines.length * listRowPixels];
  }

  function place(el, x, y, w, h) {
    el.style.left = x + "px";
    el.style.top = y + "px";
    el.style.width = w + "px";
    el.style.height = h + "px";
  }

  // Opens a window, hidden until show: the caption bar with the close box
  // where the template has a system menu, and the client area of the given
  // size. A message box (alert) reads its text out when it opens.
  function openWindow(caption, width, height, closeBox, alert) {
    const handle = nextHandle++;
    const layer = document.createElement("div");
    layer.className = "wd-layer";
    layer.style.zIndex = String(1000 + open.length);
    layer.hidden = true;
    const win = document.createElement("div");
    win.className = "wd-window";
    win.setAttribute("role", alert ? "alertdialog" : "dialog");
    win.setAttribute("aria-modal", "true");
    const title = document.createElement("div");
    title.className = "wd-caption";
    const titleText = document.createElement("span");
    titleText.id = "wd-caption-" + handle;
    titleText.textContent = caption;
    title.appendChild(titleText);
    win.setAttribute("aria-labelledby", titleText.id);
    const w = { handle, layer, win, client: null, controls: [], queue: [], returnFocus: document.activeElement };
    if (closeBox) {
      const close = document.createElement("button");
      close.className = "wd-close";
      close.tabIndex = -1;
      close.setAttribute("aria-label", "Close");
      close.addEventListener("mousedown", (e) => e.preventDefault());
      close.addEventListener("click", (e) => { e.preventDefault(); queue(w, pack(act.closeBox, 0, 0)); });
      title.appendChild(close);
    }
    const client = document.createElement("div");
    client.className = "wd-client";
    client.style.width = width + "px";
    client.style.height = height + "px";
    win.appendChild(title);
    win.appendChild(client);
    layer.appendChild(win);
    w.client = client;
    win.addEventListener("keydown", (e) => onKey(w, e));
    win.addEventListener("keyup", (e) => {
      // A button's own Space and Enter act on the key going up; the rules
      // have acted on its going down already.
      if (keyCodes[e.code] !== undefined) e.preventDefault();
    });
    // Clicks beside the controls leave the focus where it is, as on the desktop.
    win.addEventListener("mousedown", (e) => { if (!e.target.closest(".wd-list")) e.preventDefault(); });
    layer.addEventListener("mousedown", (e) => { if (e.target === layer) e.preventDefault(); });
    open.push(w);
    return handle;
  }

  // A typed letter or digit, lower case: a focused list goes to the entry
  // that begins with it.
  const typedKey = 256;
  function typed(e) {
    if (e.ctrlKey || e.altKey || e.metaKey || e.key.length !== 1) return undefined;
    const c = e.key.toLowerCase();
    return /[a-z0-9]/.test(c) ? typedKey + c.charCodeAt(0) : undefined;
  }

  function onKey(w, e) {
    let code = keyCodes[e.code] !== undefined ? keyCodes[e.code] : keyCodes[e.key === " " ? "Space" : e.key];
    if (code === undefined) code = typed(e);
    // The game's own keys are read from the game window, never from a dialog.
    e.stopPropagation();
    if (code === undefined) return;
    e.preventDefault();
    if (e.repeat && (code === 1 || code === 2 || code === 4)) return;
    queue(w, pack(act.key, 0, code, e.shiftKey));
  }

  // The modal loop waits for the backend's wake (web_backend.h) and then
  // takes what was queued.
  function queue(w, packed) {
    w.queue.push(packed);
    wibbosPage.wake();
  }

  // The player's oldest act on window handle not yet taken; 0 when none.
  function take(handle) {
    const w = byHandle(handle);
    if (!w) return pack(act.closeBox, 0, 0);
    return w.queue.length ? w.queue.shift() : 0;
  }

  // The group box a control lies in, if any: its controls are read out as
  // one group.
  function containerFor(w, x, y, width, height) {
    for (const c of w.controls) {
      if (!c || c.kind !== "groupBox") continue;
      if (x >= c.x && y >= c.y && x + width <= c.x + c.w && y + height <= c.y + c.h) return c;
    }
    return null;
  }

  // The label at the left of a control on its row names it for a screen
  // reader ("Map:" for the map list, "You rescued" for its number).
  function nameFrom(w, x, y, height) {
    let best = null;
    for (const c of w.controls) {
      if (!c || c.kind !== "label") continue;
      const overlaps = c.y < y + height && y < c.y + c.h;
      if (overlaps && c.x + c.w <= x + 2 && (!best || c.x > best.x)) best = c;
    }
    return best;
  }

  function addControl(handle, index, kindNumber, text, x, y, width, height, styles, groupName, pictureUrl,
                      pictureAlt) {
    const w = byHandle(handle);
    const kind = kinds[kindNumber];
    const id = "wd-" + handle + "-" + index;
    const c = { kind, index, x, y, w: width, h: height, el: null, focusEl: null, entries: [], box: null };
    let el;
    const pressOnClick = (target) => {
      target.addEventListener("mousedown", (e) => {
        if (e.button !== 0) return;
        e.preventDefault();
        queue(w, pack(act.focus, index, 0));
      });
      target.addEventListener("click", (e) => {
        e.preventDefault();
        queue(w, pack(act.press, index, 0));
      });
    };
    switch (kind) {
    case "pushButton":
    case "defaultPushButton":
      el = document.createElement("button");
      el.type = "button";
      el.className = "wd-button";
      el.textContent = text;
      el.tabIndex = -1;
      pressOnClick(el);
      c.focusEl = el;
      break;
    case "checkBox":
    case "radioButton": {
      el = document.createElement("div");
      el.className = kind === "checkBox" ? "wd-check" : "wd-check wd-radio";
      const input = document.createElement("input");
      input.type = kind === "checkBox" ? "checkbox" : "radio";
      input.id = id;
      input.tabIndex = -1;
      if (kind === "radioButton") input.name = "wd-" + handle + "-" + groupName;
      const label = document.createElement("label");
      label.htmlFor = id;
      label.textContent = text;
      el.appendChild(input);
      el.appendChild(label);
      pressOnClick(el);
      c.focusEl = input;
      break;
    }
    case "listBox": {
      el = document.createElement("div");
      el.className = "wd-list";
      el.setAttribute("role", "listbox");
      el.tabIndex = -1;
      el.addEventListener("mousedown", (e) => {
        if (e.button !== 0) return;
        const option = e.target.closest('[role="option"]');
        if (option) {
          e.preventDefault();
          queue(w, pack(act.pick, index, Number(option.dataset.entry)));
        } else {
          queue(w, pack(act.focus, index, 0));
        }
      });
      c.box = document.createElement("div");
      c.box.className = "wd-list-rows";
      el.appendChild(c.box);
      c.focusEl = el;
      break;
    }
    case "groupBox": {
      el = document.createElement("div");
      el.className = "wd-group";
      el.setAttribute("role", "group");
      const legend = document.createElement("span");
      legend.className = "wd-legend";
      legend.id = id + "-legend";
      legend.textContent = text;
      if (text) el.setAttribute("aria-labelledby", legend.id);
      else legend.hidden = true;
      el.appendChild(legend);
      break;
    }
    case "label":
      el = document.createElement("span");
      el.className = "wd-label";
      el.id = id;
      el.textContent = text;
      break;
    case "numberField":
      el = document.createElement("input");
      el.type = "text";
      el.className = "wd-number";
      el.readOnly = true;
      el.tabIndex = -1;
      el.addEventListener("mousedown", (e) => { e.preventDefault(); queue(w, pack(act.focus, index, 0)); });
      c.focusEl = el;
      break;
    case "picture":
      el = document.createElement("div");
      el.className = "wd-picture";
      if (styles & styleBits.border) el.classList.add("wd-bordered");
      if (styles & styleBits.sunken) el.classList.add("wd-sunken");
      el.setAttribute("role", "img");
      el.setAttribute("aria-label", pictureAlt);
      if (pictureUrl.startsWith("icon:")) {
        el.className = "wd-icon wd-icon-" + pictureUrl.slice(5);
      } else if (pictureUrl) {
        const img = document.createElement("img");
        img.src = pictureUrl;
        img.alt = "";
        el.appendChild(img);
      }
      break;
    }
    if (styles & styleBits.textCentred) el.classList.add("wd-centred");
    el.dataset.control = String(index);
    c.el = el;
    const group = kind === "groupBox" ? null : containerFor(w, x, y, width, height);
    if (group) {
      place(el, x - group.x, y - group.y, width, height);
      group.el.appendChild(el);
    } else {
      place(el, x, y, width, height);
      w.client.appendChild(el);
    }
    if (kind === "listBox" || kind === "numberField" || kind === "radioButton") {
      const name = nameFrom(w, x, y, height);
      if (name && kind !== "radioButton") el.setAttribute("aria-labelledby", name.el.id);
      if (name && kind === "radioButton") c.focusEl.setAttribute("aria-describedby", name.el.id);
    }
    w.controls[index] = c;
  }

  // What the loop tells each control to show.
  function setChecked(handle, index, checked) {
    const c = byHandle(handle).controls[index];
    c.focusEl.checked = !!checked;
  }

  function setEnterButton(handle, index) {
    for (const c of byHandle(handle).controls)
      if (c && c.el.classList.contains("wd-button")) c.el.classList.toggle("wd-enter", c.index === index);
  }

  function setText(handle, index, text) {
    byHandle(handle).controls[index].el.value = text;
  }

  function setEntries(handle, index, entries) {
    const c = byHandle(handle).controls[index];
    c.box.textContent = "";
    c.entries = entries.map((text, entry) => {
      const row = document.createElement("div");
      row.setAttribute("role", "option");
      row.id = "wd-" + handle + "-" + index + "-" + entry;
      row.dataset.entry = String(entry);
      row.textContent = text;
      row.setAttribute("aria-selected", "false");
      c.box.appendChild(row);
      return row;
    });
  }

  function setSelection(handle, index, selection) {
    const c = byHandle(handle).controls[index];
    c.entries.forEach((row, entry) => {
      row.setAttribute("aria-selected", entry === selection ? "true" : "false");
    });
    const caret = c.entries[selection >= 0 ? selection : 0];
    if (caret) {
      c.el.setAttribute("aria-activedescendant", caret.id);
      c.entries.forEach((row) => row.classList.toggle("wd-caret", row === caret));
      // The list scrolls by whole entries, keeping the chosen one in view.
      const top = Math.floor(c.box.scrollTop / listRowPixels);
      const rows = Math.max(1, Math.floor(c.box.clientHeight / listRowPixels));
      const at = Number(caret.dataset.entry);
      if (at < top) c.box.scrollTop = at * listRowPixels;
      else if (at >= top + rows) c.box.scrollTop = (at - rows + 1) * listRowPixels;
    } else {
      c.el.removeAttribute("aria-activedescendant");
    }
  }

  function setFocus(handle, index) {
    const w = byHandle(handle);
    const c = index >= 0 ? w.controls[index] : null;
    const target = c && c.focusEl ? c.focusEl : w.win;
    if (target === w.win) w.win.tabIndex = -1;
    if (document.activeElement !== target) target.focus({ preventScroll: true });
    // Tabbing into a number field selects its text.
    if (c && c.kind === "numberField") c.el.select();
  }

  // The window in front: everything behind it, the game window and an outer
  // dialog included, takes no input until it closes.
  function show(handle) {
    const w = byHandle(handle);
    for (const other of open) if (other !== w) other.layer.inert = true;
    (document.getElementById("wibbos-dialogs") || document.body).appendChild(w.layer);
    w.layer.hidden = false;
    centre(w);
  }

  // Centred on whole pixels: a window at half a pixel blurs every edge and
  // letter in it.
  function centre(w) {
    const box = w.win.getBoundingClientRect();
    w.win.style.left = Math.max(0, Math.floor((window.innerWidth - box.width) / 2)) + "px";
    w.win.style.top = Math.max(0, Math.floor((window.innerHeight - box.height) / 2)) + "px";
  }
  window.addEventListener("resize", () => { for (const w of open) centre(w); });

  function close(handle) {
    const at = open.findIndex((w) => w.handle === handle);
    if (at < 0) return;
    const w = open[at];
    open.splice(at, 1);
    w.layer.remove();
    if (open.length) open[open.length - 1].layer.inert = false;
    if (w.returnFocus && w.returnFocus.isConnected && w.returnFocus.focus) w.returnFocus.focus({ preventScroll: true });
  }

  return { prepare, measure, openWindow, addControl, setChecked, setEnterButton, setText, setEntries,
           setSelection, setFocus, show, close, take, ready: () => ready };
})();
globalThis.WibbosDialogs = WibbosDialogs;
