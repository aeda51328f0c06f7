// sdl_dialog.cpp -- modal dialogs from templates: each dialog is its own SDL
// window with an OpenGL 2 context, laid out at 1.5 x 1.625 pixels per dialog
// unit and drawn with Dear ImGui in the classic grey look. Holds the state of
// the one open dialog's controls; the dialog procedure reads and sets them.
#include <SDL.h>
#include <SDL_opengl.h>
#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_impl_opengl2.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/embedded_pictures.h"

namespace {
// The base units of an 8 pt dialog font: 6 pixels per character, 13 per line.
constexpr float pixelsPerUnitX = 1.5f;
constexpr float pixelsPerUnitY = 1.625f;
constexpr const char* uiFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float uiFontPixels = 11.0f;
constexpr float listRowPixels = 13.0f;
constexpr float checkBoxPixels = 13.0f;
constexpr float radioPixels = 12.0f;
constexpr float scrollBarPixels = 16.0f;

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

struct ControlState {
    bool checked = false;
    std::vector<std::string> entries;
    int selection = -1;
    bool scrollToSelection = false;
    int topIndex = 0;        // first entry shown
    float thumbGrab = -1;    // where the scroll thumb is held, while dragged
    std::string text;  // a number field's number
    GLuint texture = 0;
    int imageWidth = 0, imageHeight = 0;
    ImU32 imageGround = textColour;  // what a centred picture leaves around itself
};

struct OpenDialog {
    const DialogTemplate* dialog = nullptr;
    std::vector<ControlState> states;  // by template index
    bool ended = false;
    int result = 0;
    int focus = -1;             // template index of the control with the keyboard focus
    std::vector<int> commands;  // waiting for the procedure, oldest first
    SDL_Window* window = nullptr;
};

OpenDialog* openDialog = nullptr;

struct PixelRect {
    float x0, y0, x1, y1;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    PixelRect inset(float by) const { return {x0 + by, y0 + by, x1 - by, y1 - by}; }
};

PixelRect pixelRect(const DialogControl& c) {
    return {std::round(c.x * pixelsPerUnitX), std::round(c.y * pixelsPerUnitY),
            std::round((c.x + c.width) * pixelsPerUnitX), std::round((c.y + c.height) * pixelsPerUnitY)};
}

const DialogControl& controlAt(int index) { return openDialog->dialog->controls[index]; }

int indexOf(int id) {
    if (!openDialog || id < 0) return -1;
    for (int i = 0; i < openDialog->dialog->controlCount; ++i)
        if (controlAt(i).id == id) return i;
    return -1;
}

ControlState* stateOf(int id) {
    int index = indexOf(id);
    return index < 0 ? nullptr : &openDialog->states[index];
}

bool isPushButton(int index) {
    if (index < 0) return false;
    DialogControlKind kind = controlAt(index).kind;
    return kind == DialogControlKind::pushButton || kind == DialogControlKind::defaultPushButton;
}

// The button Enter presses: a focused push button, else the template's default.
int enterButton() {
    if (isPushButton(openDialog->focus)) return openDialog->focus;
    for (int i = 0; i < openDialog->dialog->controlCount; ++i)
        if (controlAt(i).kind == DialogControlKind::defaultPushButton) return i;
    return -1;
}

void sendCommand(int index) {
    if (index >= 0 && controlAt(index).id >= 0) openDialog->commands.push_back(controlAt(index).id);
}

// An automatic radio button checks itself and clears the rest of its group:
// from the control that starts the group up to the next one that does.
void checkRadio(int index) {
    const DialogTemplate& t = *openDialog->dialog;
    int first = index;
    while (first > 0 && !(t.controls[first].styles & styleGroup)) --first;
    for (int i = first; i < t.controlCount; ++i) {
        if (i > first && (t.controls[i].styles & styleGroup)) break;
        if (t.controls[i].kind == DialogControlKind::radioButton) openDialog->states[i].checked = false;
    }
    openDialog->states[index].checked = true;
}

// What a click, or Space on the focused control, does to a button.
void activate(int index) {
    switch (controlAt(index).kind) {
    case DialogControlKind::checkBox:
        openDialog->states[index].checked = !openDialog->states[index].checked;
        break;
    case DialogControlKind::radioButton:
        checkRadio(index);
        break;
    default:
        break;
    }
    sendCommand(index);
}

void moveFocus(bool backwards) {
    const DialogTemplate& t = *openDialog->dialog;
    int n = t.controlCount;
    int at = openDialog->focus < 0 ? (backwards ? 0 : n - 1) : openDialog->focus;
    for (int step = 1; step <= n; ++step) {
        int i = ((at + (backwards ? -step : step)) % n + n) % n;
        if (t.controls[i].styles & styleTabStop) {
            openDialog->focus = i;
            return;
        }
    }
}

void moveListSelection(int index, int by) {
    ControlState& list = openDialog->states[index];
    if (list.entries.empty()) return;
    int last = static_cast<int>(list.entries.size()) - 1;
    int next = list.selection < 0 ? 0 : list.selection + by;
    next = next < 0 ? 0 : (next > last ? last : next);
    if (next == list.selection) return;
    list.selection = next;
    list.scrollToSelection = true;
    sendCommand(index);
}

void handleKey(const SDL_KeyboardEvent& key) {
    const DialogTemplate& t = *openDialog->dialog;
    int focus = openDialog->focus;
    switch (key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (!key.repeat) sendCommand(enterButton());
        break;
    case SDLK_ESCAPE:
        if (!key.repeat && t.hasSystemMenu) openDialog->commands.push_back(2);
        break;
    case SDLK_TAB:
        moveFocus((key.keysym.mod & KMOD_SHIFT) != 0);
        break;
    case SDLK_SPACE:
        if (!key.repeat && focus >= 0 && controlAt(focus).kind != DialogControlKind::listBox &&
            controlAt(focus).kind != DialogControlKind::numberField)
            activate(focus);
        break;
    case SDLK_UP:
    case SDLK_DOWN:
        if (focus >= 0 && controlAt(focus).kind == DialogControlKind::listBox)
            moveListSelection(focus, key.keysym.sym == SDLK_UP ? -1 : 1);
        break;
    default:
        break;
    }
}

// ---- drawing -------------------------------------------------------------------
void fill(ImDrawList* dl, const PixelRect& r, ImU32 colour) { dl->AddRectFilled({r.x0, r.y0}, {r.x1, r.y1}, colour); }

// One ring of a 3-D edge: top and left in one colour, bottom and right in another.
void edgeRing(ImDrawList* dl, const PixelRect& r, ImU32 topLeft, ImU32 bottomRight) {
    fill(dl, {r.x0, r.y0, r.x1 - 1, r.y0 + 1}, topLeft);
    fill(dl, {r.x0, r.y0, r.x0 + 1, r.y1 - 1}, topLeft);
    fill(dl, {r.x0, r.y1 - 1, r.x1, r.y1}, bottomRight);
    fill(dl, {r.x1 - 1, r.y0, r.x1, r.y1}, bottomRight);
}

void raisedEdge(ImDrawList* dl, const PixelRect& r) {
    edgeRing(dl, r, highlightColour, darkShadowColour);
    edgeRing(dl, r.inset(1), faceColour, shadowColour);
}

void sunkenEdge(ImDrawList* dl, const PixelRect& r) {
    edgeRing(dl, r, shadowColour, highlightColour);
    edgeRing(dl, r.inset(1), darkShadowColour, faceColour);
}

void frame(ImDrawList* dl, const PixelRect& r, ImU32 colour) { edgeRing(dl, r, colour, colour); }

// The dotted rectangle of the control with the keyboard focus; on a
// selected entry it is drawn light, so it shows on the selection colour.
void focusRect(ImDrawList* dl, const PixelRect& r, ImU32 colour = textColour) {
    for (float x = r.x0; x < r.x1; x += 2) {
        fill(dl, {x, r.y0, x + 1, r.y0 + 1}, colour);
        fill(dl, {x, r.y1 - 1, x + 1, r.y1}, colour);
    }
    for (float y = r.y0; y < r.y1; y += 2) {
        fill(dl, {r.x0, y, r.x0 + 1, y + 1}, colour);
        fill(dl, {r.x1 - 1, y, r.x1, y + 1}, colour);
    }
}

ImVec2 textSize(const char* text) { return ImGui::GetFont()->CalcTextSizeA(uiFontPixels, 1e9f, 0, text); }

void text(ImDrawList* dl, float x, float y, const char* s, ImU32 colour = textColour) {
    dl->AddText(ImGui::GetFont(), uiFontPixels, {std::round(x), std::round(y)}, colour, s);
}

// An invisible ImGui item over the control, so the mouse works on it.
bool mouseArea(int index, const PixelRect& r) {
    ImGui::SetCursorScreenPos({r.x0, r.y0});
    ImGui::PushID(index);
    bool pressed = ImGui::InvisibleButton("control", {r.width() > 0 ? r.width() : 1, r.height() > 0 ? r.height() : 1});
    ImGui::PopID();
    if (ImGui::IsItemActivated()) openDialog->focus = index;
    return pressed;
}

void drawPushButton(ImDrawList* dl, int index) {
    const DialogControl& c = controlAt(index);
    PixelRect r = pixelRect(c);
    bool pressed = mouseArea(index, r);
    bool held = ImGui::IsItemActive() && ImGui::IsItemHovered();
    fill(dl, r, faceColour);
    PixelRect body = r;
    if (index == enterButton()) {
        frame(dl, r, textColour);
        body = r.inset(1);
    }
    if (held) {
        frame(dl, body, shadowColour);
    } else {
        raisedEdge(dl, body);
    }
    ImVec2 size = textSize(c.text);
    float offset = held ? 1.0f : 0.0f;
    text(dl, r.x0 + (r.width() - size.x) / 2 + offset, r.y0 + (r.height() - size.y) / 2 + offset, c.text);
    if (openDialog->focus == index) focusRect(dl, r.inset(4));
    if (pressed) sendCommand(index);
}

void drawCheckMark(ImDrawList* dl, float x, float y) {
    // Seven columns, three pixels tall, falling then rising.
    const int tops[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int column = 0; column < 7; ++column)
        fill(dl, {x + column, y + tops[column], x + column + 1, y + tops[column] + 3}, textColour);
}

void drawCheckOrRadio(ImDrawList* dl, int index) {
    const DialogControl& c = controlAt(index);
    ControlState& state = openDialog->states[index];
    PixelRect r = pixelRect(c);
    bool pressed = mouseArea(index, r);
    bool held = ImGui::IsItemActive() && ImGui::IsItemHovered();
    float middle = r.y0 + r.height() / 2;
    bool radio = c.kind == DialogControlKind::radioButton;
    float boxSize = radio ? radioPixels : checkBoxPixels;
    float top = std::floor(middle - boxSize / 2);
    ImU32 inside = held ? faceColour : fieldColour;
    if (radio) {
        ImVec2 centre{r.x0 + boxSize / 2, top + boxSize / 2};
        float radius = boxSize / 2;
        const float pi = 3.14159265f;
        dl->AddCircleFilled(centre, radius - 1, inside, 24);
        dl->PathArcTo(centre, radius - 0.5f, 0.75f * pi, 1.75f * pi, 12);
        dl->PathStroke(shadowColour, 0, 1.0f);
        dl->PathArcTo(centre, radius - 0.5f, 1.75f * pi, 2.75f * pi, 12);
        dl->PathStroke(highlightColour, 0, 1.0f);
        dl->PathArcTo(centre, radius - 1.5f, 0.75f * pi, 1.75f * pi, 12);
        dl->PathStroke(darkShadowColour, 0, 1.0f);
        dl->PathArcTo(centre, radius - 1.5f, 1.75f * pi, 2.75f * pi, 12);
        dl->PathStroke(faceColour, 0, 1.0f);
        if (state.checked) dl->AddCircleFilled(centre, 2.0f, textColour, 12);
    } else {
        PixelRect box{r.x0, top, r.x0 + boxSize, top + boxSize};
        fill(dl, box.inset(2), inside);
        sunkenEdge(dl, box);
        if (state.checked) drawCheckMark(dl, box.x0 + 3, box.y0 + 3);
    }
    float labelX = r.x0 + boxSize + 4;
    ImVec2 size = textSize(c.text);
    float labelY = middle - size.y / 2;
    text(dl, labelX, labelY, c.text);
    if (openDialog->focus == index) focusRect(dl, {labelX - 1, labelY, labelX + size.x + 2, labelY + size.y + 1});
    if (pressed) activate(index);
}

void drawGroupBox(ImDrawList* dl, int index) {
    const DialogControl& c = controlAt(index);
    PixelRect r = pixelRect(c);
    ImVec2 size = textSize(c.text);
    PixelRect line{r.x0, std::round(r.y0 + size.y / 2), r.x1, r.y1};
    frame(dl, {line.x0, line.y0, line.x1 - 1, line.y1 - 1}, shadowColour);
    frame(dl, {line.x0 + 1, line.y0 + 1, line.x1, line.y1}, highlightColour);
    if (c.text[0]) {
        fill(dl, {r.x0 + 6, r.y0, r.x0 + 10 + size.x, r.y0 + size.y}, faceColour);
        text(dl, r.x0 + 8, r.y0, c.text);
    }
}

void drawLabel(ImDrawList* dl, int index) {
    const DialogControl& c = controlAt(index);
    PixelRect r = pixelRect(c);
    text(dl, r.x0, r.y0, c.text);
}

void drawNumberField(ImDrawList* dl, int index) {
    const DialogControl& c = controlAt(index);
    const ControlState& state = openDialog->states[index];
    PixelRect r = pixelRect(c);
    mouseArea(index, r);
    fill(dl, r, faceColour);  // read-only fields show the dialog's face
    sunkenEdge(dl, r);
    ImVec2 size = textSize(state.text.c_str());
    float x = r.x0 + 4;
    float y = r.y0 + (r.height() - size.y) / 2;
    if (openDialog->focus == index && !state.text.empty()) {
        // Tabbing into a field selects its text.
        fill(dl, {x - 1, y, x + size.x + 1, y + size.y}, selectionColour);
        text(dl, x, y, state.text.c_str(), selectedTextColour);
    } else {
        text(dl, x, y, state.text.c_str());
    }
}

void drawPicture(ImDrawList* dl, int index) {
    const DialogControl& c = controlAt(index);
    const ControlState& state = openDialog->states[index];
    PixelRect r = pixelRect(c);
    PixelRect inside = r;
    if (c.styles & styleBorder) {
        frame(dl, inside, textColour);
        inside = inside.inset(1);
    }
    if (c.styles & styleSunken) {
        edgeRing(dl, inside, shadowColour, highlightColour);
        inside = inside.inset(1);
    }
    fill(dl, inside, state.texture ? state.imageGround : textColour);
    if (!state.texture) return;
    float w = static_cast<float>(state.imageWidth), h = static_cast<float>(state.imageHeight);
    float x = std::floor(inside.x0 + (inside.width() - w) / 2);
    float y = std::floor(inside.y0 + (inside.height() - h) / 2);
    dl->PushClipRect({inside.x0, inside.y0}, {inside.x1, inside.y1}, true);
    dl->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(state.texture)), {x, y}, {x + w, y + h});
    dl->PopClipRect();
}

// A small black triangle pointing up or down, centred in r.
void arrow(ImDrawList* dl, const PixelRect& r, bool up, float offset) {
    float cx = std::floor(r.x0 + r.width() / 2) + offset;
    float cy = std::floor(r.y0 + r.height() / 2) + offset;
    for (int row = 0; row < 4; ++row) {
        float y = up ? cy - 2 + row : cy + 1 - row;
        fill(dl, {cx - row, y, cx + row + 1, y + 1}, textColour);
    }
}

// A scroll button: raised, flat when held.
bool scrollButton(ImDrawList* dl, const char* name, const PixelRect& r, bool up) {
    ImGui::SetCursorScreenPos({r.x0, r.y0});
    ImGui::InvisibleButton(name, {r.width(), r.height()});
    bool held = ImGui::IsItemActive() && ImGui::IsItemHovered();
    fill(dl, r, faceColour);
    if (held) frame(dl, r, shadowColour);
    else raisedEdge(dl, r);
    arrow(dl, r, up, held ? 1.0f : 0.0f);
    return ImGui::IsItemActivated();
}

// The list's vertical scroll bar: arrows step one entry, the track pages,
// the thumb drags. Scrolls by whole entries, as lists do.
void scrollBar(ImDrawList* dl, ControlState& list, const PixelRect& bar, int visibleRows) {
    int count = static_cast<int>(list.entries.size());
    int lastTop = count - visibleRows;
    float side = scrollBarPixels;
    PixelRect up{bar.x0, bar.y0, bar.x1, bar.y0 + side};
    PixelRect down{bar.x0, bar.y1 - side, bar.x1, bar.y1};
    PixelRect track{bar.x0, up.y1, bar.x1, down.y0};
    fill(dl, track, colourOf(236, 234, 230));
    float thumbHeight = std::max(8.0f, std::floor(track.height() * visibleRows / count));
    float travel = track.height() - thumbHeight;
    float thumbTop = track.y0 + std::round(travel * list.topIndex / lastTop);
    PixelRect thumb{bar.x0, thumbTop, bar.x1, thumbTop + thumbHeight};

    if (scrollButton(dl, "up", up, true)) --list.topIndex;
    if (scrollButton(dl, "down", down, false)) ++list.topIndex;

    ImGui::SetCursorScreenPos({track.x0, track.y0});
    ImGui::InvisibleButton("track", {track.width(), track.height() > 0 ? track.height() : 1});
    if (ImGui::IsItemActivated()) {
        float y = ImGui::GetIO().MousePos.y;
        if (y < thumb.y0) list.topIndex -= visibleRows;
        else if (y >= thumb.y1) list.topIndex += visibleRows;
        else list.thumbGrab = y - thumb.y0;  // the thumb itself: dragged below
    }
    if (ImGui::IsItemActive() && list.thumbGrab >= 0 && travel > 0) {
        float at = ImGui::GetIO().MousePos.y - list.thumbGrab - track.y0;
        list.topIndex = static_cast<int>(std::lround(at / travel * lastTop));
    }
    if (!ImGui::IsItemActive()) list.thumbGrab = -1;
    list.topIndex = std::clamp(list.topIndex, 0, lastTop);

    thumbTop = track.y0 + std::round(travel * list.topIndex / lastTop);
    thumb = {bar.x0, thumbTop, bar.x1, thumbTop + thumbHeight};
    fill(dl, thumb, faceColour);
    raisedEdge(dl, thumb);
}

void drawListBox(ImDrawList* dl, int index) {
    const DialogControl& c = controlAt(index);
    ControlState& state = openDialog->states[index];
    PixelRect r = pixelRect(c);
    PixelRect inside = r.inset(2);
    fill(dl, inside, fieldColour);
    sunkenEdge(dl, r);

    int count = static_cast<int>(state.entries.size());
    int visibleRows = std::max(1, static_cast<int>(inside.height() / listRowPixels));
    bool scrolls = (c.styles & styleVScroll) && count > visibleRows;
    int lastTop = scrolls ? count - visibleRows : 0;
    if (state.scrollToSelection && state.selection >= 0) {
        if (state.selection < state.topIndex) state.topIndex = state.selection;
        if (state.selection >= state.topIndex + visibleRows) state.topIndex = state.selection - visibleRows + 1;
    }
    state.scrollToSelection = false;
    ImGui::PushID(index);
    // The wheel scrolls three entries a notch while the pointer is over the list.
    if (scrolls && ImGui::IsMouseHoveringRect({r.x0, r.y0}, {r.x1, r.y1}))
        state.topIndex -= static_cast<int>(ImGui::GetIO().MouseWheel) * 3;
    state.topIndex = std::clamp(state.topIndex, 0, lastTop);

    PixelRect rows = inside;
    if (scrolls) {
        rows.x1 -= scrollBarPixels;
        scrollBar(dl, state, {rows.x1, inside.y0, inside.x1, inside.y1}, visibleRows);
    }
    bool focused = openDialog->focus == index;
    int caret = state.selection < 0 ? 0 : state.selection;
    dl->PushClipRect({rows.x0, rows.y0}, {rows.x1, rows.y1}, true);
    for (int e = state.topIndex; e < count && e < state.topIndex + visibleRows + 1; ++e) {
        float top = rows.y0 + (e - state.topIndex) * listRowPixels;
        PixelRect row{rows.x0, top, rows.x1, top + listRowPixels};
        float visibleHeight = std::min(row.y1, rows.y1) - row.y0;
        if (visibleHeight >= 1) {
            ImGui::SetCursorScreenPos({row.x0, row.y0});
            ImGui::PushID(e);
            ImGui::InvisibleButton("entry", {row.width(), visibleHeight});
            ImGui::PopID();
            if (ImGui::IsItemActivated()) {
                openDialog->focus = index;
                state.selection = e;
                sendCommand(index);
            }
        }
        bool selected = e == state.selection;
        if (selected) fill(dl, row, selectionColour);
        text(dl, row.x0 + 2, row.y0, state.entries[e].c_str(), selected ? selectedTextColour : textColour);
        if (focused && e == caret) focusRect(dl, row, selected ? selectedTextColour : textColour);
    }
    if (count == 0 && focused) focusRect(dl, {rows.x0, rows.y0, rows.x1, rows.y0 + listRowPixels});
    dl->PopClipRect();
    // Clicks on the list's empty rest give it the focus all the same.
    float usedBottom = rows.y0 + std::min(count - state.topIndex, visibleRows + 1) * listRowPixels;
    if (usedBottom < rows.y1) {
        ImGui::SetCursorScreenPos({rows.x0, usedBottom});
        ImGui::InvisibleButton("rest", {rows.width(), rows.y1 - usedBottom});
        if (ImGui::IsItemActivated()) openDialog->focus = index;
    }
    ImGui::PopID();
}

void drawDialog() {
    ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, faceColour);
    ImGui::Begin("dialog", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    for (int i = 0; i < openDialog->dialog->controlCount; ++i) {
        switch (controlAt(i).kind) {
        case DialogControlKind::pushButton:
        case DialogControlKind::defaultPushButton:
            drawPushButton(dl, i);
            break;
        case DialogControlKind::checkBox:
        case DialogControlKind::radioButton:
            drawCheckOrRadio(dl, i);
            break;
        case DialogControlKind::listBox:
            drawListBox(dl, i);
            break;
        case DialogControlKind::groupBox:
            drawGroupBox(dl, i);
            break;
        case DialogControlKind::label:
            drawLabel(dl, i);
            break;
        case DialogControlKind::numberField:
            drawNumberField(dl, i);
            break;
        case DialogControlKind::picture:
            drawPicture(dl, i);
            break;
        }
    }
    ImGui::End();
    ImGui::PopStyleColor();
}

void styleClassic() {
    ImGuiStyle& style = ImGui::GetStyle();
    style = ImGuiStyle{};
    style.WindowPadding = {0, 0};
    style.WindowRounding = 0;
    style.WindowBorderSize = 0;
    style.ChildRounding = 0;
    style.ChildBorderSize = 0;
    style.FrameRounding = 0;
    style.GrabRounding = 0;
    // Smooth circles for the radio buttons; the square edges are whole
    // pixels either way.
    style.AntiAliasedLines = true;
    style.AntiAliasedFill = true;
    style.Colors[ImGuiCol_Text] = ImGui::ColorConvertU32ToFloat4(textColour);
}

void loadUiFont() {
    ImGuiIO& io = ImGui::GetIO();
    ImFontConfig config;
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    config.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
    io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    if (!io.Fonts->AddFontFromFileTTF(uiFontPath, uiFontPixels, &config)) io.Fonts->AddFontDefault();
}

// ---- pictures -------------------------------------------------------------------
// The program carries its pictures only when the content was built into it.
const EmbeddedPicture* embeddedPicture(int resourceId) {
#ifdef WIBBOS_EMBEDDED_PICTURES
    return findEmbeddedPicture(resourceId);
#else
    (void)resourceId;
    return nullptr;
#endif
}

void loadPictures() {
    for (int i = 0; i < openDialog->dialog->controlCount; ++i) {
        const DialogControl& c = controlAt(i);
        if (c.kind != DialogControlKind::picture) continue;
        const EmbeddedPicture* picture = embeddedPicture(std::atoi(c.text));
        if (!picture || !picture->pixels || (picture->channels != 3 && picture->channels != 4)) continue;
        ControlState& state = openDialog->states[i];
        const unsigned char* first = picture->pixels;
        state.imageGround = colourOf(first[0], first[1], first[2]);
        state.imageWidth = picture->width;
        state.imageHeight = picture->height;
        glGenTextures(1, &state.texture);
        glBindTexture(GL_TEXTURE_2D, state.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        GLenum format = picture->channels == 4 ? GL_RGBA : GL_RGB;
        glTexImage2D(GL_TEXTURE_2D, 0, format, picture->width, picture->height, 0, format, GL_UNSIGNED_BYTE,
                     picture->pixels);
    }
}

void setWindowIcon(SDL_Window* window) {
    const EmbeddedPicture* icon = embeddedPicture(128);
    if (!icon || !icon->pixels || (icon->channels != 3 && icon->channels != 4)) return;
    Uint32 format = icon->channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(icon->pixels), icon->width,
                                                              icon->height, icon->channels * 8,
                                                              icon->width * icon->channels, format);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

bool isOurWindow(Uint32 windowId) { return openDialog->window && windowId == SDL_GetWindowID(openDialog->window); }

// Takes one event: the window's close box, the dialog keys, and the rest to ImGui.
void handleEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE && isOurWindow(event.window.windowID)) {
        if (openDialog->dialog->hasSystemMenu) openDialog->commands.push_back(2);
        return;
    }
    if (event.type == SDL_QUIT) {
        if (openDialog->dialog->hasSystemMenu) openDialog->commands.push_back(2);
        return;
    }
    if (event.type == SDL_KEYDOWN && isOurWindow(event.key.windowID)) handleKey(event.key);
    ImGui_ImplSDL2_ProcessEvent(&event);
}

// Input that came while the procedure ran was meant for what it showed (a
// message box is modal over the dialog), never for the dialog itself.
void discardInputSince(Uint32 since) {
    SDL_PumpEvents();
    std::vector<SDL_Event> kept;
    SDL_Event batch[64];
    int n;
    while ((n = SDL_PeepEvents(batch, 64, SDL_GETEVENT, SDL_KEYDOWN, SDL_MULTIGESTURE)) > 0)
        for (int i = 0; i < n; ++i)
            if (static_cast<Sint32>(batch[i].common.timestamp - since) < 0) kept.push_back(batch[i]);
    for (SDL_Event& event : kept) SDL_PushEvent(&event);
}

// Hands the waiting commands to the procedure until one of them ends the dialog.
void deliverCommands(DialogProc proc) {
    while (!openDialog->commands.empty() && !openDialog->ended) {
        int id = openDialog->commands.front();
        openDialog->commands.erase(openDialog->commands.begin());
        Uint32 began = SDL_GetTicks();
        proc(DialogMessage::command, id);
        discardInputSince(began);
        // A message box shown by the procedure took the focus away for a while.
        if (!openDialog->ended && SDL_GetKeyboardFocus() != openDialog->window) {
            SDL_RaiseWindow(openDialog->window);
            SDL_SetWindowInputFocus(openDialog->window);
        }
    }
    if (openDialog->ended) openDialog->commands.clear();
}

void renderFrame() {
    ImGui_ImplOpenGL2_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    drawDialog();
    ImGui::Render();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(openDialog->window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(212 / 255.0f, 208 / 255.0f, 200 / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
    SDL_GL_SwapWindow(openDialog->window);
}
}  // namespace

int platRunDialog(const DialogTemplate& dialog, DialogProc proc) {
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 0;

    OpenDialog state;
    state.dialog = &dialog;
    state.states.resize(static_cast<size_t>(dialog.controlCount > 0 ? dialog.controlCount : 0));
    OpenDialog* outer = openDialog;
    openDialog = &state;
    for (int i = 0; i < dialog.controlCount; ++i)
        if (dialog.controls[i].styles & styleTabStop) {
            state.focus = i;  // the first tab stop has the focus when the dialog opens
            break;
        }

    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    int width = static_cast<int>(std::lround(dialog.width * pixelsPerUnitX));
    int height = static_cast<int>(std::lround(dialog.height * pixelsPerUnitY));
    state.window = SDL_CreateWindow(dialog.caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = state.window ? SDL_GL_CreateContext(state.window) : nullptr;
    if (!context) {
        if (state.window) SDL_DestroyWindow(state.window);
        SDL_GL_ResetAttributes();
        openDialog = outer;
        return 0;
    }
    SDL_GL_MakeCurrent(state.window, context);
    SDL_GL_SetSwapInterval(1);
    setWindowIcon(state.window);

    IMGUI_CHECKVERSION();
    ImGuiContext* previousUi = ImGui::GetCurrentContext();
    ImGuiContext* ui = ImGui::CreateContext();
    ImGui::SetCurrentContext(ui);
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
    styleClassic();
    loadUiFont();
    ImGui_ImplSDL2_InitForOpenGL(state.window, context);
    ImGui_ImplOpenGL2_Init();
    loadPictures();

    proc(DialogMessage::init, 0);
    SDL_ShowWindow(state.window);
    SDL_RaiseWindow(state.window);
    SDL_SetWindowInputFocus(state.window);

    // Frames are drawn while input is fresh (a click needs two to register),
    // otherwise the dialog waits for the next event.
    int busyFrames = 3;
    while (!state.ended) {
        SDL_Event event;
        bool got = busyFrames > 0 ? SDL_PollEvent(&event) : SDL_WaitEventTimeout(&event, 500);
        if (got) busyFrames = 3;
        while (got) {
            handleEvent(event);
            got = SDL_PollEvent(&event);
        }
        renderFrame();
        if (busyFrames > 0) --busyFrames;
        deliverCommands(proc);
    }

    for (ControlState& control : state.states)
        if (control.texture) glDeleteTextures(1, &control.texture);
    ImGui_ImplOpenGL2_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(ui);
    ImGui::SetCurrentContext(previousUi);
    SDL_GL_MakeCurrent(state.window, nullptr);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(state.window);
    SDL_GL_ResetAttributes();
    // What the dialog's window left in the queue (its close, late key ups)
    // must not reach the game window that comes next.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    int result = state.result;
    openDialog = outer;
    return result;
}

void platDialogEnd(int result) {
    if (!openDialog) return;
    openDialog->ended = true;
    openDialog->result = result;
}

void platDialogCheck(int id, bool checked) {
    if (ControlState* state = stateOf(id)) state->checked = checked;
}

bool platDialogIsChecked(int id) {
    ControlState* state = stateOf(id);
    return state && state->checked;
}

void platDialogListReset(int id) {
    if (ControlState* state = stateOf(id)) {
        state->entries.clear();
        state->selection = -1;
    }
}

void platDialogListAdd(int id, const char* text) {
    if (ControlState* state = stateOf(id)) state->entries.emplace_back(text ? text : "");
}

void platDialogListSelect(int id, int index) {
    ControlState* state = stateOf(id);
    if (!state) return;
    state->selection = index >= 0 && index < static_cast<int>(state->entries.size()) ? index : -1;
    state->scrollToSelection = true;
}

int platDialogListSelection(int id) {
    ControlState* state = stateOf(id);
    return state ? state->selection : -1;
}

void platDialogSetNumber(int id, unsigned value) {
    if (ControlState* state = stateOf(id)) state->text = std::to_string(value);
}
