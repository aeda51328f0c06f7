// win32_main.cpp -- the process entry on Windows: moves into the program's
// own folder, then hands over to the game.
#include "platform/win32/win32_shared.h"

#include <cwchar>

#include "platform/platform.h"

namespace {
// Every game file is named relative to the game folder, the program's own. A
// shortcut, a command line or a file manager may start it from anywhere
// else, and then the dialog would find no maps and no settings. Wide names,
// so a folder whose name the ANSI code page cannot spell is still found.
void moveToOwnFolder() {
    static wchar_t path[32768];
    DWORD length = GetModuleFileNameW(nullptr, path, sizeof path / sizeof path[0]);
    if (length == 0 || length >= sizeof path / sizeof path[0]) return;
    wchar_t* name = std::wcsrchr(path, L'\\');
    if (!name) return;
    // A program at the top of a drive keeps the drive's own backslash.
    if (name == path + 2 && path[1] == L':') ++name;
    *name = L'\0';
    SetCurrentDirectoryW(path);
}
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    moveToOwnFolder();
    return gameMain();
}
