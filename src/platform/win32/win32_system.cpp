// win32_system.cpp -- the performance counter and millisecond timer, files
// and their replacement, sound effects through the system's own player,
// message boxes and the shell's document opener. Holds no state of its own.
#include "platform/win32/win32_shared.h"

#include <mmsystem.h>
#include <shellapi.h>

#include <cstdio>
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
namespace {
// A folder, a device name (CON, NUL, COM1 ...) or a pipe under a game
// file's name is no file: it would read as nothing, or wait for ever.
bool isOrdinaryFile(const char* path) {
    DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;  // missing: the open says so
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return false;
    HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return true;
    bool disk = GetFileType(file) == FILE_TYPE_DISK;
    CloseHandle(file);
    return disk;
}

bool writeAll(HANDLE file, const void* bytes, size_t size) {
    DWORD written = 0;
    return size <= MAXDWORD && WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr) &&
           written == size && FlushFileBuffers(file);
}
}  // namespace

// The file system is case-blind already. Every file is opened in binary mode:
// a text-mode read would end at a Ctrl-Z byte and fold CR LF, and the game's
// readers must read the same tokens, and its writes the same bytes, as on
// every other system.
FILE* platOpenFile(const char* path, const char* mode) {
    char systemPath[MAX_PATH];
    win32SystemPath(path, systemPath, sizeof systemPath);
    if (!isOrdinaryFile(systemPath)) return nullptr;
    std::string binaryMode = mode;
    if (binaryMode.find('b') == std::string::npos) binaryMode += 'b';
    return std::fopen(systemPath, binaryMode.c_str());
}

// The new bytes go to a file of a fresh name (CREATE_NEW never opens what is
// already there), which then takes the file's name in one step of the file
// system. A folder that takes no new file (unpacked where the player may
// not write) still lets a writable file be written in place, from the start
// and only then cut, so it is never left empty on the way.
bool platWriteFileReplacing(const char* path, const void* bytes, size_t size) {
    char target[MAX_PATH];
    win32SystemPath(path, target, sizeof target);
    if (!isOrdinaryFile(target)) return false;
    DWORD oldAttributes = GetFileAttributesA(target);
    bool existed = oldAttributes != INVALID_FILE_ATTRIBUTES;
    char temporary[MAX_PATH + 32];
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD why = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < 50 && file == INVALID_HANDLE_VALUE && why == ERROR_FILE_EXISTS; ++attempt) {
        std::snprintf(temporary, sizeof temporary, "%s.%08lx%04x.new", target, GetTickCount(),
                      static_cast<unsigned>((GetCurrentProcessId() * 7919u + static_cast<unsigned>(attempt)) & 0xFFFF));
        file = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) why = GetLastError();
    }
    if (file == INVALID_HANDLE_VALUE) {
        if (!existed || (why != ERROR_ACCESS_DENIED && why != ERROR_DISK_FULL && why != ERROR_WRITE_PROTECT))
            return false;
        HANDLE old = CreateFileA(target, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (old == INVALID_HANDLE_VALUE) return false;
        bool ok = writeAll(old, bytes, size) && SetEndOfFile(old);
        return CloseHandle(old) && ok;
    }
    bool ok = writeAll(file, bytes, size);
    ok = CloseHandle(file) && ok;
    // The replaced file's attributes (hidden, say) stay the file's.
    if (ok && existed) SetFileAttributesA(temporary, oldAttributes & ~FILE_ATTRIBUTE_READONLY);
    if (ok && MoveFileExA(temporary, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    DeleteFileA(temporary);
    return false;
}

bool platWorkingFolder(char* path, size_t capacity) {
    if (capacity == 0 || capacity > MAXDWORD) return false;
    DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(capacity), path);
    return length > 0 && length < capacity;
}

bool platFolderExists(const char* path) {
    char systemPath[MAX_PATH];
    win32SystemPath(path, systemPath, sizeof systemPath);
    DWORD attributes = GetFileAttributesA(systemPath);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// ---- sound effects ------------------------------------------------------------------
// Without "no default", a missing file would play the system's default sound
// instead of nothing.
void platPlayWave(const char* path) {
    char systemPath[MAX_PATH];
    win32SystemPath(path, systemPath, sizeof systemPath);
    if (!isOrdinaryFile(systemPath)) return;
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
    // Owned by the running dialog, which the box disables until answered (no
    // second Start behind it, no box left alone after Exit); else over the
    // game window while one exists (a keyboard error during play), so that a
    // fullscreen window cannot hide the box. A dialog still in its set-up is
    // shown first, so the box has it to stand over.
    HWND owner = win32RunningDialog();
    if (owner && !IsWindowVisible(owner)) ShowWindow(owner, SW_SHOW);
    if (!owner) owner = win32GameWindow();
    int answer = MessageBoxA(owner, text, caption, type);
    if (buttons == PlatButtons::yesNo) return answer == IDYES ? PlatAnswer::yes : PlatAnswer::no;
    return PlatAnswer::ok;
}

// ---- shell --------------------------------------------------------------------------------
void platOpenDocument(const char* path) {
    char systemPath[MAX_PATH];
    win32SystemPath(path, systemPath, sizeof systemPath);
    ShellExecuteA(nullptr, "open", systemPath, nullptr, nullptr, SW_SHOWNORMAL);
}
