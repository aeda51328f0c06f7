// win32_shared.h -- what the Win32 window, message, keyboard, dialog and
// message-box services share: the module, the one game window, and the
// message queue's reset when a window goes or a modal loop starts.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// The program's own module: the window class, DirectInput and the dialogs'
// pictures all belong to it.
HINSTANCE win32Instance();

// The game window while it exists, else null.
HWND win32GameWindow();

// The dialog that is running, else null: the owner of message boxes.
HWND win32RunningDialog();

// The window procedure of the class "OpenGL" (win32_messages.cpp).
LRESULT CALLBACK win32GameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Forgets every message made for the game window and not yet handed out, and
// takes what the destroyed window left in the thread's queue.
void win32ForgetWindowMessages();

// A quit message still waiting would end the next modal loop (a dialog or a
// message box) the moment it starts: take it off the queue first.
void win32DropPendingQuit();

// "Data/x" as the system's own path "Data\x", for the calls that want it.
void win32SystemPath(const char* path, char* out, size_t outSize);
