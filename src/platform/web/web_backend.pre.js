// web_backend.pre.js -- the page side of the web backend: what the browser
// tells the program (mouse, keys, focus, the page being hidden), the wakes
// the program waits for, the game canvas, fullscreen, Web Audio and the
// player's files in IndexedDB. The C++ side (src/platform/web/*.cpp) reads
// and drives this through small functions; nothing here knows the game.

var wibbosPage = (function () {
  const page = {};

  // ---- wakes ----------------------------------------------------------------
  // The program waits for a wake (a dialog for the player, say); a wake that
  // comes while it is busy is kept for its next wait.
  let waker = null;
  let wakePending = false;
  page.wake = function () {
    if (waker) {
      const resume = waker;
      waker = null;
      resume();
    } else {
      wakePending = true;
    }
  };
  page.waitForWake = function () {
    if (wakePending) {
      wakePending = false;
      return Promise.resolve();
    }
    return new Promise((resolve) => { waker = resolve; });
  };
  // Each frame the browser gave: its time and the game's own work in it,
  // from the wake at the frame to the next swap (bench/web/run_web_bench.py).
  page.frameWork = [];
  let frameWoken = -1;
  let frameTime = 0;
  page.waitForFrame = function () {
    if (frameWoken >= 0 && page.frameWork.length < 100000)
      page.frameWork.push([frameTime, performance.now() - frameWoken]);
    return new Promise((resolve) => requestAnimationFrame((time) => {
      frameTime = time;
      frameWoken = performance.now();
      resolve();
    }));
  };
  // One turn of the browser's event loop, without the 4 ms that nested
  // timeouts are held back by.
  const turnChannel = new MessageChannel();
  const turnWaiters = [];
  turnChannel.port1.onmessage = () => { const resume = turnWaiters.shift(); if (resume) resume(); };
  page.yieldTurn = function () {
    return new Promise((resolve) => { turnWaiters.push(resolve); turnChannel.port2.postMessage(0); });
  };

  // ---- the counter --------------------------------------------------------------
  // Milliseconds that stand still while the page is hidden: the game's clock,
  // and with it the level, waits for the player to come back.
  let hiddenTotal = 0;
  let hiddenSince = document.hidden ? performance.now() : -1;
  page.counterMs = function () {
    return (hiddenSince >= 0 ? hiddenSince : performance.now()) - hiddenTotal;
  };

  // ---- messages for the game window ---------------------------------------------
  // Kinds as the program numbers them (PlatMessageKind).
  const kind = { close: 1, activate: 2, leftButton: 4, rightButton: 5, screenSaver: 6, other: 7 };
  const messages = [];
  const messageLimit = 64;  // a full queue drops the newest, as a system queue would
  function post(message) {
    if (messages.length < messageLimit) messages.push(message);
  }
  page.takeMessage = function () { return messages.shift() || null; };

  page.screen = function () { return document.getElementById('wibbos-screen'); };
  page.canvas = function () { return document.getElementById('canvas'); };

  // The canvas keeps 640 x 480 pixels; fullscreen shows them scaled to fit,
  // centred, so a click is measured in the picture's own pixels.
  function canvasPoint(canvas, event) {
    const box = canvas.getBoundingClientRect();
    const scale = Math.min(box.width / canvas.width, box.height / canvas.height) || 1;
    const left = box.left + (box.width - canvas.width * scale) / 2;
    const top = box.top + (box.height - canvas.height * scale) / 2;
    const clamp = (v) => Math.max(0, Math.min(65535, Math.floor(v)));
    return { x: clamp((event.clientX - left) / scale), y: clamp((event.clientY - top) / scale) };
  }

  document.addEventListener('mousedown', (event) => {
    const canvas = page.canvas();
    if (!canvas || event.target !== canvas) return;
    const point = canvasPoint(canvas, event);
    const button = event.button === 0 ? kind.leftButton : event.button === 2 ? kind.rightButton : kind.other;
    post({ kind: button, x: point.x, y: point.y });
    event.preventDefault();
    canvas.focus();
  });
  document.addEventListener('contextmenu', (event) => {
    if (event.target === page.canvas()) event.preventDefault();
  });

  // ---- keys -------------------------------------------------------------------
  // The PC key numbers of the 256-byte state, by the key's place on the
  // keyboard (KeyboardEvent.code), whatever the layout prints on it.
  const keyNumbers = {
    Escape: 0x01, Digit1: 0x02, Digit2: 0x03, Digit3: 0x04, Digit4: 0x05, Digit5: 0x06, Digit6: 0x07,
    Digit7: 0x08, Digit8: 0x09, Digit9: 0x0A, Digit0: 0x0B, Minus: 0x0C, Equal: 0x0D, Backspace: 0x0E,
    Tab: 0x0F, KeyQ: 0x10, KeyW: 0x11, KeyE: 0x12, KeyR: 0x13, KeyT: 0x14, KeyY: 0x15, KeyU: 0x16,
    KeyI: 0x17, KeyO: 0x18, KeyP: 0x19, BracketLeft: 0x1A, BracketRight: 0x1B, Enter: 0x1C,
    ControlLeft: 0x1D, KeyA: 0x1E, KeyS: 0x1F, KeyD: 0x20, KeyF: 0x21, KeyG: 0x22, KeyH: 0x23, KeyJ: 0x24,
    KeyK: 0x25, KeyL: 0x26, Semicolon: 0x27, Quote: 0x28, Backquote: 0x29, ShiftLeft: 0x2A,
    Backslash: 0x2B, KeyZ: 0x2C, KeyX: 0x2D, KeyC: 0x2E, KeyV: 0x2F, KeyB: 0x30, KeyN: 0x31, KeyM: 0x32,
    Comma: 0x33, Period: 0x34, Slash: 0x35, ShiftRight: 0x36, NumpadMultiply: 0x37, AltLeft: 0x38,
    Space: 0x39, CapsLock: 0x3A, F1: 0x3B, F2: 0x3C, F3: 0x3D, F4: 0x3E, F5: 0x3F, F6: 0x40, F7: 0x41,
    F8: 0x42, F9: 0x43, F10: 0x44, NumLock: 0x45, ScrollLock: 0x46, Numpad7: 0x47, Numpad8: 0x48,
    Numpad9: 0x49, NumpadSubtract: 0x4A, Numpad4: 0x4B, Numpad5: 0x4C, Numpad6: 0x4D, NumpadAdd: 0x4E,
    Numpad1: 0x4F, Numpad2: 0x50, Numpad3: 0x51, Numpad0: 0x52, NumpadDecimal: 0x53,
    IntlBackslash: 0x56, F11: 0x57, F12: 0x58, NumpadEnter: 0x9C, ControlRight: 0x9D,
    NumpadDivide: 0xB5, PrintScreen: 0xB7, AltRight: 0xB8, Pause: 0xC5, Home: 0xC7, ArrowUp: 0xC8,
    PageUp: 0xC9, ArrowLeft: 0xCB, ArrowRight: 0xCD, End: 0xCF, ArrowDown: 0xD0, PageDown: 0xD1,
    Insert: 0xD2, Delete: 0xD3, MetaLeft: 0xDB, MetaRight: 0xDC, ContextMenu: 0xDD,
  };
  // A key tapped on the game window between two polls (a quick tap, a slow
  // frame) is still seen down by the next poll, once; a key held is down
  // until it is let go. Keys typed into a dialog (a letter picking a map)
  // are not the game's, and the keyboard forgets taps when it is acquired.
  const keysHeld = new Uint8Array(256);
  const keysTapped = new Uint8Array(256);
  page.pollKeys = function (target) {
    for (let i = 0; i < 256; ++i) target[i] = keysHeld[i] | keysTapped[i];
    keysTapped.fill(0);
  };
  page.forgetTaps = function () { keysTapped.fill(0); };
  function releaseAllKeys() {
    keysHeld.fill(0);
    keysTapped.fill(0);
  }
  function inDialog(event) {
    const dialogs = document.getElementById('wibbos-dialogs');
    return dialogs && event.target instanceof Node && dialogs.contains(event.target);
  }
  function onKey(event, down) {
    const number = keyNumbers[event.code];
    // While the game window is up its keys are the game's: F1 is not the
    // browser's help, Space does not scroll. The dialogs keep theirs.
    const games = page.canvas() && !inDialog(event);
    if (number !== undefined) {
      keysHeld[number] = down ? 0x80 : 0;
      if (down && games) keysTapped[number] = 0x80;
    }
    if (event.code === 'F1' || games) event.preventDefault();
  }
  window.addEventListener('keydown', (event) => onKey(event, true));
  window.addEventListener('keyup', (event) => onKey(event, false));

  // ---- focus and the page being hidden --------------------------------------------
  page.hasFocus = function () { return document.hasFocus() && !document.hidden; };
  function activate() {
    post({ kind: kind.activate, minimised: document.hidden });
  }
  window.addEventListener('focus', () => {
    activate();
    post({ kind: kind.screenSaver });
  });
  window.addEventListener('blur', () => {
    // Keys let go of elsewhere never come back as key-ups.
    releaseAllKeys();
    activate();
  });
  document.addEventListener('visibilitychange', () => {
    const now = performance.now();
    if (document.hidden) {
      if (hiddenSince < 0) hiddenSince = now;
      releaseAllKeys();
      page.syncFiles();
    } else if (hiddenSince >= 0) {
      hiddenTotal += now - hiddenSince;
      hiddenSince = -1;
    }
    activate();
  });

  // ---- the game window ----------------------------------------------------------
  let cursorShown = true;
  function applyCursor() {
    const canvas = page.canvas();
    if (canvas) canvas.style.cursor = cursorShown ? 'crosshair' : 'none';
  }
  page.setCursorShown = function (shown) { cursorShown = shown; applyCursor(); };

  page.createWindow = function (title, width, height) {
    if (page.canvas()) return false;
    const canvas = document.createElement('canvas');
    canvas.id = 'canvas';
    canvas.width = width;
    canvas.height = height;
    canvas.tabIndex = 0;
    canvas.hidden = true;
    canvas.setAttribute('aria-label', title);
    // A context the browser takes away (its graphics process failed) leaves
    // a window that can show nothing more: the level ends as if its window
    // were closed, and the next level makes a window of its own.
    canvas.addEventListener('webglcontextlost', () => {
      if (page.canvas() === canvas) post({ kind: kind.close });
    });
    page.screen().prepend(canvas);
    document.title = title;
    applyCursor();
    return true;
  };
  page.destroyWindow = function () {
    const canvas = page.canvas();
    if (!canvas) return false;
    canvas.remove();
    return true;
  };
  page.showWindow = function () {
    const canvas = page.canvas();
    if (!canvas) return;
    canvas.hidden = false;
    canvas.focus();
  };

  // Fullscreen on the game's screen (the canvas and the place of the boxes
  // shown over it); the answer is the browser's, refused without a player's
  // recent click or key, or where fullscreen is not allowed.
  page.requestFullscreen = async function () {
    const screen = page.screen();
    if (!screen || !screen.requestFullscreen || document.fullscreenEnabled === false) return false;
    if (document.fullscreenElement === screen) return true;
    const answer = screen.requestFullscreen({ navigationUI: 'hide' }).then(() => true, () => false);
    const noAnswer = new Promise((resolve) => setTimeout(() => resolve(false), 3000));
    return Promise.race([answer, noAnswer]);
  };
  page.exitFullscreen = function () {
    if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(() => {});
  };

  page.ended = function () {
    const ended = document.getElementById('wibbos-ended');
    if (ended) ended.hidden = false;
  };

  // ---- sound ------------------------------------------------------------------
  // One audio context for the effects and the music. Browsers start it only
  // after the player's first click or key; until then, and where a browser
  // has no Web Audio, the game is silent.
  let audio = null;
  let audioRefused = false;
  function audioContext() {
    if (audio || audioRefused) return audio;
    try {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (Context) audio = new Context();
    } catch (e) {
      audio = null;
    }
    if (!audio) audioRefused = true;
    return audio;
  }
  function startAudio() {
    const context = audioContext();
    if (context && context.state === 'suspended') context.resume().catch(() => {});
  }
  document.addEventListener('pointerdown', startAudio, true);
  document.addEventListener('keydown', startAudio, true);

  function decode(bytes) {
    const context = audioContext();
    if (!context) return Promise.resolve(null);
    return new Promise((resolve) => {
      try {
        context.decodeAudioData(bytes.buffer, (buffer) => resolve(buffer), () => resolve(null))
          .catch(() => resolve(null));
      } catch (e) {
        resolve(null);
      }
    });
  }

  // Effects by the number the program gives each file; decoded once.
  const effects = [];
  page.loadEffect = function (number, bytes) { effects[number] = decode(bytes); };
  page.playEffect = function (number) {
    const context = audioContext();
    const decoding = effects[number];
    if (!context || !decoding || context.state !== 'running') return;
    const asked = performance.now();
    decoding.then((buffer) => {
      // An effect still decoding plays only if it would still be on time.
      if (!buffer || performance.now() - asked > 250) return;
      const source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(context.destination);
      source.start();
    });
  };

  // Music: a track opens when it decodes; where there is no sound at all a
  // track that is there still opens, and plays silently.
  const tracks = [];
  let playing = null;
  page.openTrack = async function (bytes) {
    const context = audioContext();
    let buffer = null;
    if (context) {
      buffer = await decode(bytes);
      if (!buffer) return 0;
    }
    tracks.push(buffer);
    return tracks.length;
  };
  page.playTrack = function (number) {
    page.stopTrack();
    const context = audioContext();
    const buffer = tracks[number - 1];
    if (!context || !buffer) return;
    playing = context.createBufferSource();
    playing.buffer = buffer;
    playing.loop = true;
    playing.connect(context.destination);
    playing.start();
  };
  page.stopTrack = function () {
    if (playing) {
      try { playing.stop(); } catch (e) { /* never started */ }
      playing.disconnect();
      playing = null;
    }
  };
  page.closeTrack = function (number) {
    if (number >= 1 && number <= tracks.length) tracks[number - 1] = null;
  };

  // ---- files -------------------------------------------------------------------
  // The player's folder /player lives in IndexedDB: read back once at the
  // start, stored again shortly after each change and when the page goes
  // away. Without IndexedDB it is kept for this visit only.
  let filesMounted = false;
  let syncing = false;
  let syncAgain = false;
  let syncTimer = 0;
  page.startFiles = async function () {
    try {
      FS.mkdir('/player');
    } catch (e) { /* already there */ }
    if (typeof indexedDB === 'undefined' || typeof IDBFS === 'undefined') return;
    try {
      FS.mount(IDBFS, {}, '/player');
    } catch (e) {
      return;
    }
    const readBack = new Promise((resolve) => FS.syncfs(true, (error) => resolve(!error)));
    const noAnswer = new Promise((resolve) => setTimeout(() => resolve(false), 5000));
    filesMounted = await Promise.race([readBack, noAnswer]);
  };
  page.syncFiles = function () {
    if (!filesMounted) return;
    clearTimeout(syncTimer);
    syncTimer = 0;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, () => {
      syncing = false;
      if (syncAgain) {
        syncAgain = false;
        page.syncFiles();
      }
    });
  };
  page.filesChanged = function () {
    if (filesMounted && !syncTimer) syncTimer = setTimeout(page.syncFiles, 100);
  };
  // A page being hidden stores what waits too (the visibility handler above).
  window.addEventListener('pagehide', () => page.syncFiles());

  // The big files of the game folder (the map pictures, the music) are not
  // in the package the page loads first: each is fetched from the site when
  // the game first opens it.
  // A network that fails once is given a second try; a file the site does
  // not have is missing at once.
  page.fetchFile = async function (path, target) {
    const url = 'files/' + path.split('/').map(encodeURIComponent).join('/');
    for (let attempt = 0; attempt < 2; ++attempt) {
      try {
        const response = await fetch(url);
        if (!response.ok) return false;
        FS.writeFile(target, new Uint8Array(await response.arrayBuffer()));
        return true;
      } catch (e) {
        await new Promise((resolve) => setTimeout(resolve, 500));
      }
    }
    return false;
  };

  return page;
})();

// The wake of the seam (web_backend.h), for the dialogs' and boxes' code.
function wibbosWake() { wibbosPage.wake(); }
Module['wibbosWake'] = wibbosWake;
