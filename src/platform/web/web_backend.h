// web_backend.h -- what the files of the web backend share: the waits that
// hand the browser its turn, the page's game canvas, and the GL layer's
// flush. The game itself never sees any of it; it calls platform.h.
//
// How the blocking calls work in a page. The game is one thread that blocks
// (a frame waits for the display, a dialog for the player), while a page may
// never block: its events only arrive when the program gives the browser its
// turn. The program is built with ASYNCIFY, so a wait below unwinds the whole
// call stack to the browser and winds it back when the wait is over; to the
// game the call simply returned later, as on any other system.
//
// The seam for the dialogs and message boxes (src/platform/web/web_dialog*
// and web_message_box*, with their JavaScript and style sheets). They
// implement platRunDialog, platDialog*, and platMessageBox of platform.h; the
// backend's own files provide the rest. Their page side is added to the site
// by file name, with no list to edit (cmake/platform_web.cmake):
//   src/platform/web/*.lib.js   JavaScript libraries (--js-library): functions
//                               the C++ declares extern "C" and calls
//   src/platform/web/*.pre.js   run before the program starts (--pre-js)
//   src/platform/web/*.css      style sheets, copied into the site and linked
//                               from the page
//   src/platform/web/web_dialogs.cmake, when present, is included by the web
//                               build for anything else (pictures for the
//                               site: list(APPEND WIBBOS_WEB_SITE_FILES ...)).
// The page holds <div id="wibbos-dialogs"></div> beside the game canvas as
// the place for dialogs and boxes. A modal runner blocks with:
//     while (!ended) { webWaitForWake(); ...take what the page queued... }
// and the page's event handlers call Module.wibbosWake() (also reachable
// as wibbosWake() from library code) after queueing what the player did.
#pragma once

// Gives the browser its turn until the page calls Module.wibbosWake(). A wake
// that came while the program was not waiting is kept, so none is lost:
// the next wait then returns at its first turn.
void webWaitForWake();

// Gives the browser its turn until it is ready for the next frame
// (requestAnimationFrame). While the page is hidden the browser gives no
// frames, and the program waits with the counter standing still.
void webWaitForFrame();

// Gives the browser one turn (its pending events run), then goes on.
void webYield();

// Sends what the GL layer has batched to WebGL; called before the browser
// shows the canvas (the swap) and before anything reads the picture back.
void webGlFlush();
// Makes a WebGL context on the game canvas the current one; false when the
// browser has none to give. Deleting it frees its textures with it.
bool webGlCreateContext();
void webGlDeleteContext();
bool webGlMakeCurrent();
void webGlReleaseCurrent();

// The player's files (settings, log) live in the browser's storage over the
// packed game folder; after a write they are stored within a moment.
void webFilesChanged();
// Mounts the storage and reads it back; called once before the game starts.
void webFilesStart();
