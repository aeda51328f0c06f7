// sdl_dialog_ui.cpp -- the dialogs' own link between SDL2, OpenGL 1.1 and
// ImGui: only what the dialogs use (the pointer, its buttons and wheel, the
// font texture and the draw lists). Writes the current ImGui context's input
// and the dialog's DialogUi.
#include "platform/sdl/sdl_dialog_ui.h"

#include <cfloat>
#include <cstddef>

namespace {
// ImGui numbers the buttons left, right, middle; SDL left, middle, right.
int uiButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

// ImGui 1.87 took input as a queue of events; the older releases (Debian 12
// has 1.86) read the state fields once a frame, so a press and release that
// came between two frames must be held over for one frame to count.
#if IMGUI_VERSION_NUM >= 18700
void pointerAt(float x, float y) { ImGui::GetIO().AddMousePosEvent(x, y); }
void buttonChanged(DialogUi* ui, int button, bool down) {
    ui->held[button] = down;
    ImGui::GetIO().AddMouseButtonEvent(button, down);
}
void wheelTurned(float x, float y) { ImGui::GetIO().AddMouseWheelEvent(x, y); }
void buttonsForFrame(DialogUi*) {}
#else
void pointerAt(float x, float y) { ImGui::GetIO().MousePos = ImVec2(x, y); }
void buttonChanged(DialogUi* ui, int button, bool down) {
    ui->held[button] = down;
    if (down) ui->pressed[button] = true;
}
void wheelTurned(float x, float y) {
    ImGui::GetIO().MouseWheelH += x;
    ImGui::GetIO().MouseWheel += y;
}
void buttonsForFrame(DialogUi* ui) {
    for (int i = 0; i < 3; ++i) {
        ImGui::GetIO().MouseDown[i] = ui->pressed[i] || ui->held[i];
        ui->pressed[i] = false;
    }
}
#endif

bool isFor(const DialogUi& ui, Uint32 windowId) { return windowId == SDL_GetWindowID(ui.window); }

// The state a frame is drawn in: every draw list is flat, blended, clipped
// to its rectangles and textured (the font atlas or a picture), in window
// pixels with y downwards.
void setUpDrawing(const ImDrawData* drawData, int framebufferWidth, int framebufferHeight) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const ImVec2 at = drawData->DisplayPos;
    const ImVec2 size = drawData->DisplaySize;
    glOrtho(at.x, at.x + size.x, at.y + size.y, at.y, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
}  // namespace

void dialogUiStart(DialogUi* ui, SDL_Window* window) {
    ui->window = window;
    ImGuiIO& io = ImGui::GetIO();
    io.BackendPlatformName = "wibbos-sdl2";
    io.BackendRendererName = "wibbos-gl1";
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    glGenTextures(1, &ui->fontTexture);
    glBindTexture(GL_TEXTURE_2D, ui->fontTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    io.Fonts->SetTexID(textureIdOf(ui->fontTexture));
}

void dialogUiTakeEvent(DialogUi* ui, const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (isFor(*ui, event.motion.windowID))
            pointerAt(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int button = uiButtonOf(event.button.button);
        if (button < 0 || !isFor(*ui, event.button.windowID)) break;
        // A click where the pointer came without moving (the window opened
        // under it) still lands where it is.
        pointerAt(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        buttonChanged(ui, button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    }
    case SDL_MOUSEWHEEL:
        if (isFor(*ui, event.wheel.windowID))
            wheelTurned(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y));
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE && isFor(*ui, event.window.windowID))
            pointerAt(-FLT_MAX, -FLT_MAX);
        break;
    default:
        break;
    }
}

void dialogUiNewFrame(DialogUi* ui) {
    ImGuiIO& io = ImGui::GetIO();
    int width = 0, height = 0, drawableWidth = 0, drawableHeight = 0;
    SDL_GetWindowSize(ui->window, &width, &height);
    if (SDL_GetWindowFlags(ui->window) & SDL_WINDOW_MINIMIZED) width = height = 0;
    SDL_GL_GetDrawableSize(ui->window, &drawableWidth, &drawableHeight);
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    if (width > 0 && height > 0)
        io.DisplayFramebufferScale = ImVec2(static_cast<float>(drawableWidth) / static_cast<float>(width),
                                            static_cast<float>(drawableHeight) / static_cast<float>(height));

    // ImGui wants a time that moves forward: a frame at least a millisecond.
    Uint64 now = SDL_GetPerformanceCounter();
    double seconds = ui->lastFrame ? static_cast<double>(now - ui->lastFrame) /
                                         static_cast<double>(SDL_GetPerformanceFrequency())
                                   : 1.0 / 60;
    io.DeltaTime = seconds > 0.001 ? static_cast<float>(seconds) : 0.001f;
    ui->lastFrame = now;

    // The pointer as it is now, for what it hovers over after the window
    // opened or came back without a move.
    int x = 0, y = 0;
    Uint32 buttons = SDL_GetMouseState(&x, &y);
    if (SDL_GetMouseFocus() == ui->window) pointerAt(static_cast<float>(x), static_cast<float>(y));
    // A release the modal loop threw away (it came while the dialog
    // procedure ran) must not leave a button held down for ever.
    const Uint32 masks[3] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK};
    for (int i = 0; i < 3; ++i)
        if (ui->held[i] && !(buttons & masks[i])) buttonChanged(ui, i, false);
    buttonsForFrame(ui);
}

void dialogUiDraw(const ImDrawData* drawData) {
    int framebufferWidth = static_cast<int>(drawData->DisplaySize.x * drawData->FramebufferScale.x);
    int framebufferHeight = static_cast<int>(drawData->DisplaySize.y * drawData->FramebufferScale.y);
    if (framebufferWidth <= 0 || framebufferHeight <= 0) return;
    setUpDrawing(drawData, framebufferWidth, framebufferHeight);

    const ImVec2 origin = drawData->DisplayPos;
    const ImVec2 scale = drawData->FramebufferScale;
    const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    for (int n = 0; n < drawData->CmdListsCount; ++n) {
        const ImDrawList* list = drawData->CmdLists[n];
        const char* vertices = reinterpret_cast<const char*>(list->VtxBuffer.Data);
        glVertexPointer(2, GL_FLOAT, sizeof(ImDrawVert), vertices + offsetof(ImDrawVert, pos));
        glTexCoordPointer(2, GL_FLOAT, sizeof(ImDrawVert), vertices + offsetof(ImDrawVert, uv));
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(ImDrawVert), vertices + offsetof(ImDrawVert, col));
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                if (cmd.UserCallback == ImDrawCallback_ResetRenderState)
                    setUpDrawing(drawData, framebufferWidth, framebufferHeight);
                else
                    cmd.UserCallback(list, &cmd);
                continue;
            }
            // The clip rectangle in framebuffer pixels, y upwards for GL.
            float x0 = (cmd.ClipRect.x - origin.x) * scale.x, y0 = (cmd.ClipRect.y - origin.y) * scale.y;
            float x1 = (cmd.ClipRect.z - origin.x) * scale.x, y1 = (cmd.ClipRect.w - origin.y) * scale.y;
            if (x1 <= x0 || y1 <= y0) continue;
            glScissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(framebufferHeight) - y1),
                      static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
            glBindTexture(GL_TEXTURE_2D, glTextureOf(cmd.GetTexID()));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
                           list->IdxBuffer.Data + cmd.IdxOffset);
        }
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_SCISSOR_TEST);
}

void dialogUiStop(DialogUi* ui) {
    if (ui->fontTexture) glDeleteTextures(1, &ui->fontTexture);
    ui->fontTexture = 0;
    ImGui::GetIO().Fonts->SetTexID(ImTextureID{});
}
