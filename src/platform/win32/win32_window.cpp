// win32_window.cpp -- the window class "OpenGL", the display mode change for
// fullscreen play, the game window with its device context, pixel format and
// WGL context, presenting, and the cursor. Each step is the system's own call
// and fails where it does; the game decides what a failure means.
#include <GL/gl.h>

#include <cstring>

#include "platform/platform.h"
#include "platform/win32/win32_shared.h"

namespace {
constexpr const char* className = "OpenGL";

HWND window = nullptr;
HDC deviceContext = nullptr;
HGLRC glContext = nullptr;

// The bordered window is resizable and has the usual frame; the fullscreen
// one is a bare pop-up over the switched screen.
constexpr DWORD windowedStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD windowedExStyle = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE;
constexpr DWORD fullscreenStyle = WS_POPUP;
constexpr DWORD fullscreenExStyle = WS_EX_APPWINDOW;
}  // namespace

HINSTANCE win32Instance() { return GetModuleHandleA(nullptr); }
HWND win32GameWindow() { return window; }

// ---- the window class ------------------------------------------------------------
bool platRegisterWindowClass() {
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    windowClass.lpfnWndProc = win32GameWindowProc;
    windowClass.hInstance = win32Instance();
    windowClass.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_WINLOGO));
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_CROSS));
    windowClass.lpszClassName = className;
    return RegisterClassA(&windowClass) != 0;
}

bool platUnregisterWindowClass() { return UnregisterClassA(className, win32Instance()) != 0; }

// ---- display mode -------------------------------------------------------------------
// A temporary change: the desktop's own mode comes back when the program ends,
// however it ends.
bool platChangeDisplayMode(int width, int height, int bitsPerPixel) {
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = static_cast<DWORD>(width);
    mode.dmPelsHeight = static_cast<DWORD>(height);
    mode.dmBitsPerPel = static_cast<DWORD>(bitsPerPixel);
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    return ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL;
}

void platRestoreDisplayMode() { ChangeDisplaySettingsA(nullptr, 0); }

// ---- the window and its contexts ------------------------------------------------------
bool platCreateWindow(const char* title, int width, int height, bool fullscreen) {
    if (window) return false;
    DWORD style = fullscreen ? fullscreenStyle : windowedStyle;
    DWORD exStyle = fullscreen ? fullscreenExStyle : windowedExStyle;
    // The outer size is the client area plus the frame, so the client area
    // is exactly width x height.
    RECT frame = {0, 0, width, height};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    window = CreateWindowExA(exStyle, className, title, style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0,
                             frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, win32Instance(),
                             nullptr);
    return window != nullptr;
}

bool platDestroyWindow() {
    if (!window) return false;
    bool destroyed = DestroyWindow(window) != 0;
    window = nullptr;
    deviceContext = nullptr;
    win32ForgetWindowMessages();
    return destroyed;
}

bool platGetDeviceContext() {
    if (!window) return false;
    deviceContext = GetDC(window);
    return deviceContext != nullptr;
}

bool platReleaseDeviceContext() {
    if (!window || !deviceContext) return false;
    bool released = ReleaseDC(window, deviceContext) != 0;
    deviceContext = nullptr;
    return released;
}

namespace {
// One descriptor for the program: double-buffered RGBA drawing in a window,
// everything the game does not ask for left at 0.
PIXELFORMATDESCRIPTOR formatWanted(int colourBits, int depthBits) {
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = static_cast<BYTE>(colourBits);
    format.cDepthBits = static_cast<BYTE>(depthBits);
    format.iLayerType = PFD_MAIN_PLANE;
    return format;
}
PIXELFORMATDESCRIPTOR lastFormat{};
}  // namespace

int platChoosePixelFormat(int colourBits, int depthBits) {
    if (!deviceContext) return 0;
    lastFormat = formatWanted(colourBits, depthBits);
    return ChoosePixelFormat(deviceContext, &lastFormat);
}

bool platSetPixelFormat(int format) {
    if (!deviceContext) return false;
    return SetPixelFormat(deviceContext, format, &lastFormat) != 0;
}

bool platCreateGlContext() {
    if (!deviceContext || glContext) return false;
    glContext = wglCreateContext(deviceContext);
    return glContext != nullptr;
}

bool platDeleteGlContext() {
    if (!glContext) return false;
    bool deleted = wglDeleteContext(glContext) != 0;
    glContext = nullptr;
    return deleted;
}

bool platMakeGlContextCurrent() {
    if (!deviceContext || !glContext) return false;
    return wglMakeCurrent(deviceContext, glContext) != 0;
}

bool platReleaseGlContext() { return wglMakeCurrent(nullptr, nullptr) != 0; }

// The swap interval is an extension of the driver's, reached by name through
// the current context; its declarations are ours (the system headers lack them).
bool platSyncSwapsToDisplay() {
    using SwapInterval = BOOL(WINAPI*)(int);
    using ExtensionNames = const char*(WINAPI*)();
    auto setInterval = reinterpret_cast<SwapInterval>(
        reinterpret_cast<void (*)()>(wglGetProcAddress("wglSwapIntervalEXT")));
    if (!setInterval) return false;
    auto names = reinterpret_cast<ExtensionNames>(
        reinterpret_cast<void (*)()>(wglGetProcAddress("wglGetExtensionsStringEXT")));
    const char* extensions = names ? names() : nullptr;
    // -1 is the adaptive interval: a frame that missed its refresh is shown at
    // once rather than a whole refresh late.
    bool adaptive = extensions && std::strstr(extensions, "WGL_EXT_swap_control_tear");
    return (adaptive && setInterval(-1)) || setInterval(1);
}

void platShowWindow() {
    if (!window) return;
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(window);
}

void platSwapBuffers() {
    if (deviceContext) SwapBuffers(deviceContext);
}

// The system's display count itself: shown while it is 0 or more.
void platShowCursor(bool shown) { ShowCursor(shown ? TRUE : FALSE); }
