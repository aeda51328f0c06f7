// win32_system.cpp -- the performance counter and millisecond timer, files
// and their replacement, sound effects through the system's own player,
// message boxes and the shell's document opener. Holds no state of its own.
#include "platform/win32/win32_shared.h"

#include <mmsystem.h>
#include <shellapi.h>

#include <cstring>
#include <string>

#include "platform/platform.h"

void win32SystemPath(const char* path, char* out, size_t outSize) {
    if (outSize == 0) return;
    size_t i = 0;
    for (; path[i] && i + 1 < outSize; ++i) out[i] = path[i] == '/' ? '\\' : path[i];
    out[i] = '\0';
}

// ---- counter and timer ---------------------------------------------------------
bool platCounterFrequency(int64_t* countsPerSecond) {
    LARGE_INTEGER frequency;
    if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart <= 0) return false;
    *countsPerSecond = frequency.QuadPart;
    return true;
}

int64_t platCounterReading() {
    LARGE_INTEGER reading;
    QueryPerformanceCounter(&reading);
    return reading.QuadPart;
}

uint32_t platMillisecondTimer() { return timeGetTime(); }

// ---- files ------------------------------------------------------------------------
// The file system is case-blind already. Every file is opened in binary mode:
// a text-mode read would end at a Ctrl-Z byte and fold CR LF, and the game's
// readers must read the same tokens, and its writes the same bytes, as on
// every other system.
FILE* platOpenFile(const char* path, const char* mode) {
    std::string binaryMode = mode;
    if (binaryMode.find('b') == std::string::npos) binaryMode += 'b';
    return std::fopen(path, binaryMode.c_str());
}

// One step of the file system: the old file stays whole until the new one
// takes its name.
bool platReplaceFile(const char* from, const char* to) {
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// ---- sound effects ------------------------------------------------------------------
// Without "no default", a missing file would play the system's default sound
// instead of nothing.
void platPlayWave(const char* path) {
    char systemPath[MAX_PATH];
    win32SystemPath(path, systemPath, sizeof systemPath);
    PlaySoundA(systemPath, nullptr, SND_ASYNC | SND_FILENAME | SND_NODEFAULT);
}

// ---- message boxes -----------------------------------------------------------------------
PlatAnswer platMessageBox(const char* text, const char* caption, PlatButtons buttons, PlatIcon icon) {
    UINT type = buttons == PlatButtons::yesNo ? MB_YESNO : MB_OK;
    switch (icon) {
    case PlatIcon::exclamation:
        type |= MB_ICONEXCLAMATION;
        break;
    case PlatIcon::information:
        type |= MB_ICONINFORMATION;
        break;
    case PlatIcon::stop:
        type |= MB_ICONSTOP;
        break;
    case PlatIcon::error:
        type |= MB_ICONERROR;
        break;
    }
    win32DropPendingQuit();
    // Over the game window while one exists (a keyboard error during play),
    // so that a fullscreen window cannot hide the box.
    int answer = MessageBoxA(win32GameWindow(), text, caption, type);
    if (buttons == PlatButtons::yesNo) return answer == IDYES ? PlatAnswer::yes : PlatAnswer::no;
    return PlatAnswer::ok;
}

// ---- shell --------------------------------------------------------------------------------
void platOpenDocument(const char* path) {
    char systemPath[MAX_PATH];
    win32SystemPath(path, systemPath, sizeof systemPath);
    ShellExecuteA(nullptr, "open", systemPath, nullptr, nullptr, SW_SHOWNORMAL);
}
