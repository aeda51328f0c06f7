/* read_window.c -- what the end-to-end tests read of wibbos.exe's windows
   through the system itself: a message box's text, icon and buttons, the game
   window's client size and style, a dialog's fields and radio buttons,
   which window owns a box. Exit status 1 when no such window is shown. */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The box's parts, by the ids the system gives them (Windows and Wine number
   the icon differently). */
enum { textId = 0xFFFF, windowsIconId = 0x14, wineIconId = 0x440 };

/* Icon handles belong to the process that loaded them, so the box's icon is
   read off the screen: its 32 x 32 pixels are compared with each system icon
   drawn here, on the pixels where that icon is opaque (the same on white and
   on black). */
enum { side = 32 };
typedef DWORD Pixels[side * side];

/* Draws icon on ground into pixels; without an icon, copies the screen's
   square at corner instead. */
static int drawSquare(HICON icon, HBRUSH ground, POINT corner, DWORD* pixels) {
    BITMAPINFO info = {0};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = side;
    info.bmiHeader.biHeight = -side;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = NULL;
    HDC dc = CreateCompatibleDC(NULL);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (!dc || !bitmap) return 0;
    HGDIOBJ old = SelectObject(dc, bitmap);
    if (icon) {
        RECT all = {0, 0, side, side};
        FillRect(dc, &all, ground);
        DrawIconEx(dc, 0, 0, icon, side, side, 0, NULL, DI_NORMAL);
    } else {
        HDC screen = GetDC(NULL);
        BitBlt(dc, 0, 0, side, side, screen, corner.x, corner.y, SRCCOPY);
        ReleaseDC(NULL, screen);
    }
    GdiFlush();
    memcpy(pixels, bits, sizeof(Pixels));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return 1;
}

static int looksLike(const DWORD* shown, LPCSTR systemIcon) {
    static Pixels onWhite, onBlack;
    HICON icon = LoadIconA(NULL, systemIcon);
    POINT none = {0, 0};
    if (!drawSquare(icon, (HBRUSH)GetStockObject(WHITE_BRUSH), none, onWhite)) return 0;
    if (!drawSquare(icon, (HBRUSH)GetStockObject(BLACK_BRUSH), none, onBlack)) return 0;
    int opaque = 0;
    for (int i = 0; i < side * side; ++i) {
        if (onWhite[i] != onBlack[i]) continue;
        ++opaque;
        if ((onWhite[i] & 0xFFFFFF) != (shown[i] & 0xFFFFFF)) return 0;
    }
    return opaque > 0;
}

static const char* iconName(HWND box) {
    HWND icon = GetDlgItem(box, windowsIconId);
    if (!icon) icon = GetDlgItem(box, wineIconId);
    if (!icon || !IsWindowVisible(icon)) return "none";
    POINT corner = {0, 0};
    ClientToScreen(icon, &corner);
    SetForegroundWindow(box);
    UpdateWindow(box);
    static Pixels shown;
    if (!drawSquare(NULL, NULL, corner, shown)) return "unreadable";
    if (looksLike(shown, (LPCSTR)IDI_EXCLAMATION)) return "exclamation";
    if (looksLike(shown, (LPCSTR)IDI_INFORMATION)) return "information";
    if (looksLike(shown, (LPCSTR)IDI_HAND)) return "stop";
    if (looksLike(shown, (LPCSTR)IDI_QUESTION)) return "question";
    return "other";
}

/* The game window as the system has it: client size, position and style. */
static int readGameWindow(const char* caption) {
    HWND window = FindWindowA("OpenGL", caption);
    if (!window) return 1;
    RECT client;
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    LONG style = GetWindowLongA(window, GWL_STYLE);
    printf("client: %ldx%ld at %ld,%ld\n", client.right - client.left, client.bottom - client.top, origin.x, origin.y);
    printf("style: %s\n", (style & WS_POPUP) ? "popup" : (style & WS_THICKFRAME) ? "bordered" : "other");
    printf("foreground: %s\n", GetForegroundWindow() == window ? "yes" : "no");
    return 0;
}

/* The numbers of a dialog's fields, by control id. */
static int readFields(const char* caption, int count, char** ids) {
    HWND dialog = FindWindowA("#32770", caption);
    if (!dialog) return 1;
    for (int i = 0; i < count; ++i) {
        char text[64] = "";
        GetDlgItemTextA(dialog, atoi(ids[i]), text, sizeof text);
        printf("%s%s", i ? " " : "", text);
    }
    printf("\n");
    return 0;
}

static int readBox(const char* caption) {
    HWND box = FindWindowA("#32770", caption);
    if (!box) return 1;
    char text[1024] = "";
    GetDlgItemTextA(box, textId, text, sizeof text);
    /* The two-line texts come out with their line feed made visible. */
    printf("text: ");
    for (const char* c = text; *c; ++c) {
        if (*c == '\n') printf("\\n");
        else if (*c != '\r') putchar(*c);
    }
    printf("\nicon: %s\nbuttons:", iconName(box));
    static const struct { int id; const char* name; } buttons[] = {{IDOK, "ok"}, {IDYES, "yes"}, {IDNO, "no"}, {IDCANCEL, "cancel"}};
    for (size_t i = 0; i < sizeof buttons / sizeof buttons[0]; ++i)
        if (GetDlgItem(box, buttons[i].id)) printf(" %s", buttons[i].name);
    printf("\n");
    return 0;
}

/* The caption of the window that owns the box (or dialog) titled caption,
   "none" for a box of its own. */
static int readOwner(const char* caption) {
    HWND box = FindWindowA("#32770", caption);
    if (!box) return 1;
    HWND owner = GetWindow(box, GW_OWNER);
    char text[256] = "none";
    if (owner) GetWindowTextA(owner, text, sizeof text);
    printf("owner: %s\n", owner ? text : "none");
    return 0;
}

/* Whether the radio button id of the dialog titled caption is checked. */
static int readChecked(const char* caption, int id) {
    HWND dialog = FindWindowA("#32770", caption);
    if (!dialog) return 1;
    printf("%s\n", IsDlgButtonChecked(dialog, id) == BST_CHECKED ? "checked" : "unchecked");
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 3 && strcmp(argv[1], "owner") == 0) return readOwner(argv[2]);
    if (argc == 4 && strcmp(argv[1], "checked") == 0) return readChecked(argv[2], atoi(argv[3]));
    if (argc == 3 && strcmp(argv[1], "box") == 0) return readBox(argv[2]);
    if (argc == 3 && strcmp(argv[1], "game") == 0) return readGameWindow(argv[2]);
    if (argc >= 4 && strcmp(argv[1], "fields") == 0) return readFields(argv[2], argc - 3, argv + 3);
    fprintf(stderr, "usage: read_window box CAPTION | game CAPTION | fields CAPTION ID... | owner CAPTION |"
                    " checked CAPTION ID\n");
    return 2;
}
