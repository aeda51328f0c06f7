// platform.h -- every service the game asks of the system, grouped by service.
// The game calls only these (and, in its render library, OpenGL/GLU); each
// backend folder implements them once: sdl/ for Linux and other SDL2
// systems, win32/ for Windows, web/ for the browser, fake/ for the tests and
// the headless programs. Backends call the game at two points only: the process
// entry calls gameMain, and a running dialog calls the dialog procedure it was
// given. Everything else the game pulls as plain records (messages, key
// states) and handles itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// ---- what the game gives the backends -----------------------------------------
// The game's entry, called once by the backend's process entry (main on SDL,
// the real WinMain on Windows); returns the exit code, 0 on every path.
int gameMain();

// ---- performance counter -------------------------------------------------
// False when the system has no high-resolution counter; the clock then falls
// back to the millisecond timer.
bool platCounterFrequency(int64_t* countsPerSecond);
int64_t platCounterReading();
uint32_t platMillisecondTimer();  // wraps after 2^32 - 1 ms

// ---- files ----------------------------------------------------------------
// Opens a path relative to the working directory, matching every component
// without regard to letter case ("Data/x" and "data/X" are one file). A mode
// that writes creates a missing file under the name given; a read mode never
// creates anything. Only a regular file opens: a folder, a pipe or a device
// under the name counts as missing, and the open never waits. Returns null
// on failure, like fopen.
FILE* platOpenFile(const char* path, const char* mode);
// Gives the file at path the bytes as its whole content, so that whoever
// opens it finds the old content or the new, never a mix: the bytes go to a
// fresh file beside it, made exclusively under a new name (never through a
// link), which then takes the file's name. A file that is a link is written
// where the link points; a replaced file keeps its mode. Where the folder
// takes no new file but the file itself can be written, it is written in
// place. False when nothing could be written; the old file is then whole.
// Opens only regular files, as platOpenFile does: a folder, a pipe or a
// device under the name is no file, for reading and writing alike.
bool platWriteFileReplacing(const char* path, const void* bytes, size_t size);
// The working directory (the game folder) as the system spells it, for
// telling the player which folder a message is about. False when it does
// not fit or the system cannot say.
bool platWorkingFolder(char* path, size_t capacity);
// Whether a folder is found under the relative path, letter case aside.
bool platFolderExists(const char* path);

// ---- sound effects --------------------------------------------------------
// Starts a WAV file playing and returns at once; several may sound together.
// A missing or unreadable file is silently not played.
void platPlayWave(const char* path);

// ---- music ----------------------------------------------------------------
struct PlatMusicStream;
bool platMusicInit(int mixRate, int softwareChannels, unsigned flags);
PlatMusicStream* platMusicOpenLooping(const char* path);  // null when unopenable
void platMusicPlay(int channel, PlatMusicStream* stream);
void platMusicCloseStream(PlatMusicStream* stream);
void platMusicClose();

// ---- message boxes --------------------------------------------------------
enum class PlatButtons { ok, yesNo };
enum class PlatIcon { exclamation, information, stop, error };
enum class PlatAnswer { ok, yes, no };
// Modal; blocks until answered. Owned by the dialog running at the time,
// if any (the player cannot press the dialog's buttons again behind it, and
// it goes with the dialog), else over the game window while one exists.
PlatAnswer platMessageBox(const char* text, const char* caption, PlatButtons buttons, PlatIcon icon);

// ---- display mode and the game window --------------------------------------
// Each step can fail on its own, as its counterpart can on every system.
bool platRegisterWindowClass();
bool platUnregisterWindowClass();
bool platChangeDisplayMode(int width, int height, int bitsPerPixel);  // temporary
void platRestoreDisplayMode();
// Client size width x height; fullscreen is borderless over the whole screen,
// windowed is bordered and resizable. The window starts hidden.
bool platCreateWindow(const char* title, int width, int height, bool fullscreen);
bool platDestroyWindow();
bool platGetDeviceContext();
bool platReleaseDeviceContext();
// Returns a format number, 0 when none suits (double buffer, RGBA).
int platChoosePixelFormat(int colourBits, int depthBits);
bool platSetPixelFormat(int format);
bool platCreateGlContext();
bool platDeleteGlContext();
bool platMakeGlContextCurrent();
bool platReleaseGlContext();
// Asks that each swap wait for the display's next refresh (adaptive, tearing
// only a late frame, where the driver offers it), so that play costs one
// frame per refresh and not a whole core. False when the driver refuses;
// the window then draws as fast as it can, as before.
bool platSyncSwapsToDisplay();
void platShowWindow();  // shown, in front, with the keyboard focus
void platSwapBuffers();
// A counter, as the system's own is: each call adds or takes one, and the
// cursor shows while the count is 0 or more. Two hides need two shows.
void platShowCursor(bool shown);

// ---- window messages -------------------------------------------------------
enum class PlatMessageKind {
    quit,          // the quit message posted by platPostQuit
    close,         // the close box was pressed
    activate,      // minimised tells whether the window is now minimised
    size,          // new client size in width, height
    leftButton,    // client position in x, y (0..65535)
    rightButton,
    screenSaver,   // the system wants to start the screen saver or power saving
    other,
};
struct PlatMessage {
    PlatMessageKind kind;
    bool minimised;
    int width, height;
    unsigned x, y;
};
// Takes the next pending message off the queue; false when none is waiting.
bool platNextMessage(PlatMessage* message);
void platPostQuit();
// Lets the system do its default handling of a message the game passed on.
void platDefaultMessage(const PlatMessage& message);

// ---- keyboard ---------------------------------------------------------------
// Key numbers of the 256-byte state; bit 7 set means down.
constexpr int keyEscape = 0x01;
constexpr int keyI = 0x17;
constexpr int keyF1 = 0x3B;
enum class PlatKeyResult { ok, inputLost, notAcquired, failed };
bool platKeyboardCreateInterface();
bool platKeyboardCreateDevice();
bool platKeyboardSetFormat();
bool platKeyboardSetCooperation();  // exclusive, foreground, no system key
bool platKeyboardAcquire();
// notAcquired while the window lacks the input focus; inputLost once when the
// focus was taken away while acquired.
PlatKeyResult platKeyboardPoll(uint8_t state[256]);
void platKeyboardUnacquire();
void platKeyboardReleaseDevice();
void platKeyboardReleaseInterface();

// ---- modal dialogs ------------------------------------------------------------
enum class DialogControlKind { pushButton, defaultPushButton, checkBox, radioButton, listBox, groupBox, label, numberField, picture };
// Control styles, as bits.
enum : unsigned {
    styleTabStop = 1u << 0,
    styleGroup = 1u << 1,       // first control of a group (a radio pair, a label)
    styleBorder = 1u << 2,
    styleVScroll = 1u << 3,
    styleNotify = 1u << 4,
    styleReadOnly = 1u << 5,
    styleAutoHScroll = 1u << 6,
    styleSunken = 1u << 7,
    styleCentreImage = 1u << 8,
    styleRealSize = 1u << 9,
    styleTextCentred = 1u << 10,
};
struct DialogControl {
    int id;                 // -1 when the control has no id
    DialogControlKind kind;
    const char* text;       // caption; for a picture its resource number ("103")
    int x, y, width, height;  // dialog units
    unsigned styles;
};
struct DialogTemplate {
    int resourceId;         // 101, 105, 109
    const char* caption;
    int width, height;      // dialog units
    bool hasSystemMenu;     // close box, and Escape sends dialogCancelCommand
    const char* fontName;
    int fontPoints;
    const DialogControl* controls;
    int controlCount;
};
// The command of Escape and the close box, where the template has a system
// menu; a button with this id cancels like them.
constexpr int dialogCancelCommand = 2;
enum class DialogMessage { init, command };
// The dialog procedure, game code that the backend's dialog runner calls: init
// once, then command with the control id.
using DialogProc = void (*)(DialogMessage message, int commandId);
// Runs the dialog until the procedure calls platDialogEnd; returns its result.
int platRunDialog(const DialogTemplate& dialog, DialogProc proc);
void platDialogEnd(int result);
void platDialogCheck(int id, bool checked);
bool platDialogIsChecked(int id);
void platDialogListReset(int id);
void platDialogListAdd(int id, const char* text);
void platDialogListSelect(int id, int index);
int platDialogListSelection(int id);  // -1 when nothing is selected
void platDialogSetNumber(int id, unsigned value);
// Gives the running dialog the system's logo as its big and small icon; on
// a system without one the game's own icon stands in.
void platDialogSetLogoIcon();

// ---- shell -------------------------------------------------------------------
void platOpenDocument(const char* path);  // relative path; result ignored
