// sdl_dialog_view.h -- what the SDL dialog's modal loop and its drawing share:
// the open dialog (the rules' model and what each control shows), the layout
// in pixels, the classic colours, and the drawing and resource steps.
#pragma once

#include <SDL.h>
#include <SDL_opengl.h>
#include <imgui.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/common/dialog_rules.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_dialog_ui.h"

// The base units of an 8 pt dialog font: 6 pixels per character, 13 per line.
constexpr float pixelsPerUnitX = 1.5f;
constexpr float pixelsPerUnitY = 1.625f;
constexpr float uiFontPixels = 11.0f;

// The classic system colours.
constexpr ImU32 colourOf(int r, int g, int b) { return IM_COL32(r, g, b, 255); }
constexpr ImU32 faceColour = colourOf(212, 208, 200);
constexpr ImU32 highlightColour = colourOf(255, 255, 255);
constexpr ImU32 shadowColour = colourOf(128, 128, 128);
constexpr ImU32 darkShadowColour = colourOf(64, 64, 64);
constexpr ImU32 textColour = colourOf(0, 0, 0);
constexpr ImU32 fieldColour = colourOf(255, 255, 255);
constexpr ImU32 selectionColour = colourOf(10, 36, 106);
constexpr ImU32 selectedTextColour = colourOf(255, 255, 255);

// Picture numbers of the message boxes' icons, as the system numbers them;
// drawn by the dialogs themselves.
constexpr int stopIcon = 32513;
constexpr int exclamationIcon = 32515;
constexpr int informationIcon = 32516;

// What a control shows beyond the rules' checks and focus.
struct ControlView {
    std::vector<std::string> entries;
    int selection = -1;
    bool scrollToSelection = false;
    int topIndex = 0;        // first entry shown
    int visibleRows = 1;     // whole rows a list shows, as last drawn: its page
    float thumbGrab = -1;    // where the scroll thumb is held, while dragged
    std::string text;        // a number field's number
    GLuint texture = 0;
    int imageWidth = 0, imageHeight = 0;
    ImU32 imageGround = textColour;  // what a centred picture leaves around itself
};

struct OpenDialog {
    DialogModel model;
    std::vector<ControlView> views;  // by template index
    bool ended = false;
    int result = 0;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    DialogUi ui;
};

// The innermost dialog open; a message box opens over a dialog.
extern OpenDialog* openDialog;

struct PixelRect {
    float x0, y0, x1, y1;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    PixelRect inset(float by) const { return {x0 + by, y0 + by, x1 - by, y1 - by}; }
};

inline PixelRect pixelRect(const DialogControl& c) {
    return {std::round(c.x * pixelsPerUnitX), std::round(c.y * pixelsPerUnitY),
            std::round((c.x + c.width) * pixelsPerUnitX), std::round((c.y + c.height) * pixelsPerUnitY)};
}

// One ImGui frame of the open dialog's controls, in template order; mouse
// acts on them go to the rules.
void drawDialog();
// A list key's entry selected and shown, its command sent; an entry outside
// the list, or the one already selected, changes nothing.
void selectListEntry(int index, int entry);

// The dialogs' look and lettering, set up in each dialog's ImGui context.
void styleClassic();
void loadUiFont();
// The size of a text in the dialogs' lettering, before any dialog is open.
ImVec2 measureDialogText(const char* text);
// The template's pictures as textures of the current GL context.
void loadPictures();
