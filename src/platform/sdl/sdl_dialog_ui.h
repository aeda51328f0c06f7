// sdl_dialog_ui.h -- what a dialog's ImGui context needs from its SDL window
// and OpenGL context: the pointer, the frame's size and time, the font atlas
// as a texture, and the draw lists drawn with OpenGL 1.1 vertex arrays. The
// dialogs' keys never reach ImGui: the dialog rules take them.
#pragma once

#include <SDL.h>
#include <SDL_opengl.h>
#include <imgui.h>

#include <cstdint>
#include <type_traits>

// One dialog's link to ImGui; each dialog has its own window, GL context and
// ImGui context, so a message box over a dialog has its own as well.
struct DialogUi {
    SDL_Window* window = nullptr;
    GLuint fontTexture = 0;
    Uint64 lastFrame = 0;      // performance counter at the last frame
    bool held[3] = {};     // the buttons as ImGui was last told
    // Before ImGui 1.87, which reads the buttons once a frame: those that
    // went down since the last frame.
    bool pressed[3] = {};
};

// A GL texture as ImGui names it: a pointer in older releases, a 64-bit
// number from 1.91 on.
template <typename Id = ImTextureID>
Id textureIdOf(GLuint texture) {
    if constexpr (std::is_pointer_v<Id>)
        return reinterpret_cast<Id>(static_cast<std::intptr_t>(texture));
    else
        return static_cast<Id>(texture);
}
template <typename Id>
GLuint glTextureOf(Id id) {
    if constexpr (std::is_pointer_v<Id>)
        return static_cast<GLuint>(reinterpret_cast<std::intptr_t>(id));
    else
        return static_cast<GLuint>(id);
}

// After the font is added to the current ImGui context, with the dialog's GL
// context current: makes the font texture.
void dialogUiStart(DialogUi* ui, SDL_Window* window);
// Every event of the modal loop; those of other windows are passed over.
void dialogUiTakeEvent(DialogUi* ui, const SDL_Event& event);
// Before ImGui::NewFrame: the window's size and the time since the last frame.
void dialogUiNewFrame(DialogUi* ui);
// After ImGui::Render, with the dialog's GL context current.
void dialogUiDraw(const ImDrawData* drawData);
// Before the ImGui context goes, with the GL context still current.
void dialogUiStop(DialogUi* ui);
