// sdl_dialog_drawing.cpp -- the dialog's controls drawn with Dear ImGui in
// the classic grey look, each at its template rectangle; the mouse on them
// goes to the dialog rules. Writes the views' scroll positions and list
// selections, and through the rules the focus, checks and commands.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/sdl/sdl_dialog_view.h"

namespace {
// drawListBox uses this both to count the rows that fit and to place them, so the two stay in
// step. A list 100 pixels high inside shows 7 whole rows (91 pixels) and 9 pixels of an eighth.
constexpr float listRowPixels = 13.0f;
constexpr float checkBoxPixels = 13.0f;
constexpr float radioPixels = 12.0f;
// Serves as the bar's width and as the height of its two arrow buttons, which makes the buttons
// square.
constexpr float scrollBarPixels = 16.0f;

// The same index also selects the control's entry in openDialog->views and in model.checked, so it
// must be a valid position in the template's control array.
const DialogControl& controlAt(int index) { return openDialog->model.dialog->controls[index]; }

// x1 and y1 lie just outside the filled area, so {x, y, x + 1, y + 1} is exactly one pixel. The
// edges, dots and arrows below all count on this.
void fill(ImDrawList* dl, const PixelRect& r, ImU32 colour) { dl->AddRectFilled({r.x0, r.y0}, {r.x1, r.y1}, colour); }

// One ring of a 3-D edge: top and left in one colour, bottom and right in another.
void edgeRing(ImDrawList* dl, const PixelRect& r, ImU32 topLeft, ImU32 bottomRight) {
    // The top and left strips stop one pixel short while the bottom and right ones run the full
    // length, so the top-right and bottom-left corners take the bottomRight colour.
    fill(dl, {r.x0, r.y0, r.x1 - 1, r.y0 + 1}, topLeft);
    fill(dl, {r.x0, r.y0, r.x0 + 1, r.y1 - 1}, topLeft);
    fill(dl, {r.x0, r.y1 - 1, r.x1, r.y1}, bottomRight);
    fill(dl, {r.x1 - 1, r.y0, r.x1, r.y1}, bottomRight);
}

// Two nested rings, two pixels on each side in all. Only the edge is painted, so the caller fills
// the face first.
void raisedEdge(ImDrawList* dl, const PixelRect& r) {
    edgeRing(dl, r, highlightColour, darkShadowColour);
    edgeRing(dl, r.inset(1), faceColour, shadowColour);
}

// The light of raisedEdge turned round, also two pixels wide; what is drawn inside such a control
// therefore starts at inset(2).
void sunkenEdge(ImDrawList* dl, const PixelRect& r) {
    edgeRing(dl, r, shadowColour, highlightColour);
    edgeRing(dl, r.inset(1), darkShadowColour, faceColour);
}

void frame(ImDrawList* dl, const PixelRect& r, ImU32 colour) { edgeRing(dl, r, colour, colour); }

// The dotted rectangle of the control with the keyboard focus; on a
// selected entry it is drawn light, so it shows on the selection colour.
void focusRect(ImDrawList* dl, const PixelRect& r, ImU32 colour = textColour) {
    // Every second pixel is set, counted from the top-left corner in both loops, so the horizontal
    // and vertical dots meet there on the same pixel.
    for (float x = r.x0; x < r.x1; x += 2) {
        fill(dl, {x, r.y0, x + 1, r.y0 + 1}, colour);
        fill(dl, {x, r.y1 - 1, x + 1, r.y1}, colour);
    }
    for (float y = r.y0; y < r.y1; y += 2) {
        fill(dl, {r.x0, y, r.x0 + 1, y + 1}, colour);
        fill(dl, {r.x1 - 1, y, r.x1, y + 1}, colour);
    }
}

// Measures with the font and size that text() draws with, which is what makes centring and the
// focus rectangles fit. The huge width limit and the wrap width of 0 keep long text from being cut
// or wrapped.
ImVec2 textSize(const char* text) { return ImGui::GetFont()->CalcTextSizeA(uiFontPixels, 1e9f, 0, text); }

void text(ImDrawList* dl, float x, float y, const char* s, ImU32 colour = textColour) {
    // Centred text often comes out at a fraction of a pixel, for instance (75 - 40) / 2 = 17.5;
    // rounding puts the glyphs on whole pixels so they stay sharp.
    dl->AddText(ImGui::GetFont(), uiFontPixels, {std::round(x), std::round(y)}, colour, s);
}

// An invisible ImGui item over the control, so the mouse works on it.
bool mouseArea(int index, const PixelRect& r) {
    // The button becomes ImGui's last item, so callers must ask IsItemActive and IsItemHovered
    // before they submit another one. The pushed index keeps the shared name "control" distinct
    // for each control, and the size is held to at least 1 because ImGui does not accept an empty
    // button.
    ImGui::SetCursorScreenPos({r.x0, r.y0});
    ImGui::PushID(index);
    bool pressed = ImGui::InvisibleButton("control", {r.width() > 0 ? r.width() : 1, r.height() > 0 ? r.height() : 1});
    ImGui::PopID();
    // The focus moves as soon as the mouse goes down, while the returned value becomes true only
    // when the button is released over the control.
    if (ImGui::IsItemActivated()) dialogFocusByMouse(&openDialog->model, index);
    return pressed;
}

void drawPushButton(ImDrawList* dl, int index) {
    const DialogControl& c = controlAt(index);
    PixelRect r = pixelRect(c);
    bool pressed = mouseArea(index, r);
    // Dragging the pointer off a held button makes it look released, and dragging back sinks it
    // again; letting go outside gives no press.
    bool held = ImGui::IsItemActive() && ImGui::IsItemHovered();
    fill(dl, r, faceColour);
    PixelRect body = r;
    // The button that Enter would press gets a black ring, and its 3-D edge moves one pixel
    // inwards to make room. This is asked of the rules in each frame, so the ring follows their
    // answer.
    if (index == dialogEnterButton(openDialog->model)) {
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
    // The caption is centred in the whole control, not in body, so the black ring does not shift
    // it. While held it moves one pixel right and down with the sunken look.
    text(dl, r.x0 + (r.width() - size.x) / 2 + offset, r.y0 + (r.height() - size.y) / 2 + offset, c.text);
    if (openDialog->model.focus == index) focusRect(dl, r.inset(4));
    // Sent last, once the button is completely drawn for this frame.
    if (pressed) dialogSendCommand(&openDialog->model, index);
}

// The mark is 7 pixels wide and 7 tall: the tops run from 0 to 4 and each column adds 3. Column 2
// is the lowest, covering y + 4 to y + 6.
void drawCheckMark(ImDrawList* dl, float x, float y) {
    // Seven columns, three pixels tall, falling then rising.
    const int tops[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int column = 0; column < 7; ++column)
        fill(dl, {x + column, y + tops[column], x + column + 1, y + tops[column] + 3}, textColour);
}

void drawCheckOrRadio(ImDrawList* dl, int index) {
    const DialogControl& c = controlAt(index);
    PixelRect r = pixelRect(c);
    // The whole template rectangle takes the mouse, so a click on the label counts as much as one
    // on the box.
    bool pressed = mouseArea(index, r);
    bool held = ImGui::IsItemActive() && ImGui::IsItemHovered();
    float middle = r.y0 + r.height() / 2;
    bool radio = c.kind == DialogControlKind::radioButton;
    float boxSize = radio ? radioPixels : checkBoxPixels;
    // The box sits on the control's vertical middle, moved up to a whole pixel. With y0 = 20 and a
    // height of 14 the middle is 27, and a check box starts at floor(27 - 6.5) = 20.
    float top = std::floor(middle - boxSize / 2);
    ImU32 inside = held ? faceColour : fieldColour;
    if (radio) {
        ImVec2 centre{r.x0 + boxSize / 2, top + boxSize / 2};
        float radius = boxSize / 2;
        const float pi = 3.14159265f;
        dl->AddCircleFilled(centre, radius - 1, inside, 24);
        // Angles run clockwise on the screen because y points down: 0.75 pi is the lower left and
        // 1.75 pi the upper right. This arc is therefore the upper-left half of the ring and the
        // next one the lower-right half. The radii 5.5 and 4.5 make two one-pixel rings, the round
        // form of sunkenEdge. PathStroke empties the path, so each arc needs its own stroke.
        dl->PathArcTo(centre, radius - 0.5f, 0.75f * pi, 1.75f * pi, 12);
        dl->PathStroke(shadowColour, 0, 1.0f);
        dl->PathArcTo(centre, radius - 0.5f, 1.75f * pi, 2.75f * pi, 12);
        dl->PathStroke(highlightColour, 0, 1.0f);
        dl->PathArcTo(centre, radius - 1.5f, 0.75f * pi, 1.75f * pi, 12);
        dl->PathStroke(darkShadowColour, 0, 1.0f);
        dl->PathArcTo(centre, radius - 1.5f, 1.75f * pi, 2.75f * pi, 12);
        dl->PathStroke(faceColour, 0, 1.0f);
        if (openDialog->model.checked[index]) dl->AddCircleFilled(centre, 2.0f, textColour, 12);
    } else {
        PixelRect box{r.x0, top, r.x0 + boxSize, top + boxSize};
        fill(dl, box.inset(2), inside);
        sunkenEdge(dl, box);
        // The 7-pixel mark in the 13-pixel box leaves 3 pixels on each side, hence the offset.
        if (openDialog->model.checked[index]) drawCheckMark(dl, box.x0 + 3, box.y0 + 3);
    }
    float labelX = r.x0 + boxSize + 4;
    ImVec2 size = textSize(c.text);
    float labelY = middle - size.y / 2;
    text(dl, labelX, labelY, c.text);
    if (openDialog->model.focus == index) focusRect(dl, {labelX - 1, labelY, labelX + size.x + 2, labelY + size.y + 1});
    // The rules decide what the press does to the checks. The mark is already drawn here, so a
    // change shows from the next frame.
    if (pressed) dialogPressButton(&openDialog->model, index);
}

// The frame starts at half the caption's height, so its top line runs through the middle of the
// text. No mouse area is made, which leaves the controls inside the box free to take clicks.
void drawGroupBox(ImDrawList* dl, int index) {
    const DialogControl& c = controlAt(index);
    PixelRect r = pixelRect(c);
    ImVec2 size = textSize(c.text);
    PixelRect line{r.x0, std::round(r.y0 + size.y / 2), r.x1, r.y1};
    // Two one-pixel frames, the light one moved right and down by one, together look like a groove
    // cut into the face.
    frame(dl, {line.x0, line.y0, line.x1 - 1, line.y1 - 1}, shadowColour);
    frame(dl, {line.x0 + 1, line.y0 + 1, line.x1, line.y1}, highlightColour);
    if (c.text[0]) {
        // Wipes the line behind the caption with 2 pixels to spare on each side: a caption 40 wide
        // runs from +8 to +48 and the gap from +6 to +50. Without a caption the line stays
        // unbroken.
        fill(dl, {r.x0 + 6, r.y0, r.x0 + 10 + size.x, r.y0 + size.y}, faceColour);
        text(dl, r.x0 + 8, r.y0, c.text);
    }
}

void drawLabel(ImDrawList* dl, int index) {
    const DialogControl& c = controlAt(index);
    PixelRect r = pixelRect(c);
    text(dl, r.x0, r.y0, c.text);
}

// A number wider than its field is clipped at the field's inner edge, as a
// one-line edit box shows it: from its start, or, while the field has the
// focus (and so its text selected, the caret after it), up to its end.
void drawNumberField(ImDrawList* dl, int index) {
    const DialogControl& c = controlAt(index);
    const ControlView& view = openDialog->views[index];
    PixelRect r = pixelRect(c);
    // The result is not used: a click on a field gives it the focus and nothing more.
    mouseArea(index, r);
    fill(dl, r, faceColour);  // read-only fields show the dialog's face
    sunkenEdge(dl, r);
    PixelRect inside = r.inset(2);
    ImVec2 size = textSize(view.text.c_str());
    // An empty field has nothing to select, so it is drawn plain even with the focus.
    bool focused = openDialog->model.focus == index && !view.text.empty();
    float x = r.x0 + 4;
    // Moves the text left until its end is 2 pixels inside the edge. With inside.x1 = 100, x = 30
    // and a text 80 wide, 110 is past 98, so x becomes 18 and the clip rectangle cuts off whatever
    // falls outside the field.
    if (focused && x + size.x > inside.x1 - 2) x = inside.x1 - 2 - size.x;
    float y = r.y0 + (r.height() - size.y) / 2;
    dl->PushClipRect({inside.x0, inside.y0}, {inside.x1, inside.y1}, true);
    if (focused) {
        // Tabbing into a field selects its text.
        fill(dl, {x - 1, y, x + size.x + 1, y + size.y}, selectionColour);
        text(dl, x, y, view.text.c_str(), selectedTextColour);
    } else {
        text(dl, x, y, view.text.c_str());
    }
    dl->PopClipRect();
}

// The message boxes' three icons, 32 x 32 pixels centred in r: a white
// balloon with a blue "i", a yellow triangle with a black "!", and a red
// disc with a white cross.
void drawMessageIcon(ImDrawList* dl, const PixelRect& r, int icon) {
    // The centre is put on a whole pixel so that the bars of the "i" and the "!" keep sharp edges.
    ImVec2 c{std::floor(r.x0 + r.width() / 2), std::floor(r.y0 + r.height() / 2)};
    const ImU32 blue = colourOf(0, 0, 255), yellow = colourOf(255, 255, 0), red = colourOf(255, 0, 0);
    if (icon == informationIcon) {
        // The shadow is the same disc one pixel right and down. It must be drawn first, so that
        // only its rim shows; the other two icons do the same.
        dl->AddCircleFilled({c.x + 1, c.y + 1}, 15, shadowColour, 32);
        dl->AddCircleFilled(c, 15, fieldColour, 32);
        dl->AddCircle(c, 15, textColour, 32, 1.0f);
        dl->AddCircleFilled({c.x, c.y - 8}, 2.5f, blue, 12);
        fill(dl, {c.x - 2, c.y - 3, c.x + 3, c.y + 10}, blue);
        fill(dl, {c.x - 4, c.y + 8, c.x + 5, c.y + 10}, blue);
    } else if (icon == exclamationIcon) {
        ImVec2 top{c.x, c.y - 15}, left{c.x - 16, c.y + 13}, right{c.x + 16, c.y + 13};
        dl->AddTriangleFilled({top.x + 1, top.y + 1}, {left.x + 1, left.y + 1}, {right.x + 1, right.y + 1},
                              shadowColour);
        dl->AddTriangleFilled(top, left, right, yellow);
        dl->AddTriangle(top, left, right, textColour, 1.0f);
        fill(dl, {c.x - 2, c.y - 7, c.x + 2, c.y + 5}, textColour);
        fill(dl, {c.x - 2, c.y + 7, c.x + 2, c.y + 11}, textColour);
    } else {
        dl->AddCircleFilled({c.x + 1, c.y + 1}, 15, shadowColour, 32);
        dl->AddCircleFilled(c, 15, red, 32);
        dl->AddCircle(c, 15, colourOf(128, 0, 0), 32, 1.0f);
        dl->AddLine({c.x - 7, c.y - 7}, {c.x + 7, c.y + 7}, fieldColour, 3.0f);
        dl->AddLine({c.x + 7, c.y - 7}, {c.x - 7, c.y + 7}, fieldColour, 3.0f);
    }
}

void drawPicture(ImDrawList* dl, int index) {
    const DialogControl& c = controlAt(index);
    const ControlView& view = openDialog->views[index];
    PixelRect r = pixelRect(c);
    // A picture's template text holds its resource number. Text that does not start with a number
    // gives 0.
    int resource = std::atoi(c.text);
    if (resource == informationIcon || resource == exclamationIcon || resource == stopIcon) {
        drawMessageIcon(dl, r, resource);
        return;
    }
    PixelRect inside = r;
    // Each border style takes one pixel and shrinks inside, so a control with both styles has them
    // nested and the picture is centred in what remains.
    if (c.styles & styleBorder) {
        frame(dl, inside, textColour);
        inside = inside.inset(1);
    }
    if (c.styles & styleSunken) {
        edgeRing(dl, inside, shadowColour, highlightColour);
        inside = inside.inset(1);
    }
    // The ground shows around a picture smaller than its control; without a texture the area is
    // just filled with the text colour.
    fill(dl, inside, view.texture ? view.imageGround : textColour);
    if (!view.texture) return;
    float w = static_cast<float>(view.imageWidth), h = static_cast<float>(view.imageHeight);
    // The picture keeps its own size. One larger than the control gets a negative margin, and the
    // clip rectangle crops it about equally on both sides: 120 pixels in 100 start 10 to the left.
    float x = std::floor(inside.x0 + (inside.width() - w) / 2);
    float y = std::floor(inside.y0 + (inside.height() - h) / 2);
    dl->PushClipRect({inside.x0, inside.y0}, {inside.x1, inside.y1}, true);
    dl->AddImage(textureIdOf(view.texture), {x, y}, {x + w, y + h});
    dl->PopClipRect();
}

// A small black triangle pointing up or down, centred in r.
void arrow(ImDrawList* dl, const PixelRect& r, bool up, float offset) {
    float cx = std::floor(r.x0 + r.width() / 2) + offset;
    float cy = std::floor(r.y0 + r.height() / 2) + offset;
    for (int row = 0; row < 4; ++row) {
        // The rows are 1, 3, 5 and 7 pixels wide. Pointing up they go down from cy - 2, pointing
        // down they go up from cy + 1, so both arrows fill the same four lines.
        float y = up ? cy - 2 + row : cy + 1 - row;
        fill(dl, {cx - row, y, cx + row + 1, y + 1}, textColour);
    }
}

// A scroll button: raised, flat when held.
bool scrollButton(ImDrawList* dl, const char* name, const PixelRect& r, bool up) {
    // The name is unique only within one list; drawListBox has pushed the list's index before it
    // comes here.
    ImGui::SetCursorScreenPos({r.x0, r.y0});
    ImGui::InvisibleButton(name, {r.width(), r.height()});
    bool held = ImGui::IsItemActive() && ImGui::IsItemHovered();
    fill(dl, r, faceColour);
    if (held) frame(dl, r, shadowColour);
    else raisedEdge(dl, r);
    arrow(dl, r, up, held ? 1.0f : 0.0f);
    // True once, in the frame the mouse goes down, so holding the button does not repeat the step.
    return ImGui::IsItemActivated();
}

// The list's vertical scroll bar: arrows step one entry, the track pages,
// the thumb drags. Scrolls by whole entries, as lists do.
void scrollBar(ImDrawList* dl, ControlView& list, const PixelRect& bar, int visibleRows) {
    int count = static_cast<int>(list.entries.size());
    // drawListBox calls this only when count is greater than visibleRows, so lastTop is at least 1
    // and can be divided by below.
    int lastTop = count - visibleRows;
    float side = scrollBarPixels;
    PixelRect up{bar.x0, bar.y0, bar.x1, bar.y0 + side};
    PixelRect down{bar.x0, bar.y1 - side, bar.x1, bar.y1};
    PixelRect track{bar.x0, up.y1, bar.x1, down.y0};
    fill(dl, track, colourOf(236, 234, 230));
    // The thumb takes the share of the track that the visible rows have of all entries, but at
    // least 8 pixels so it can still be grabbed. With a 100-pixel track and 10 of 50 rows visible,
    // it is 20 high, travel is 80 and lastTop 40, so topIndex 10 puts it 20 pixels down.
    float thumbHeight = std::max(8.0f, std::floor(track.height() * visibleRows / count));
    float travel = track.height() - thumbHeight;
    float thumbTop = track.y0 + std::round(travel * list.topIndex / lastTop);
    PixelRect thumb{bar.x0, thumbTop, bar.x1, thumbTop + thumbHeight};

    // The steps and pages may leave topIndex out of range for a moment; the clamp below brings it
    // back before anything uses it for drawing.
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
    // thumbGrab is set only when the press began on the thumb, so holding the mouse after a page
    // click does not start a drag.
    if (ImGui::IsItemActive() && list.thumbGrab >= 0 && travel > 0) {
        float at = ImGui::GetIO().MousePos.y - list.thumbGrab - track.y0;
        // The reverse of the thumb's placing: with travel 80 and lastTop 40, a thumb dragged to 22
        // pixels gives entry 11.
        list.topIndex = static_cast<int>(std::lround(at / travel * lastTop));
    }
    if (!ImGui::IsItemActive()) list.thumbGrab = -1;
    list.topIndex = std::clamp(list.topIndex, 0, lastTop);

    // Worked out again because topIndex may have changed above; the first position was needed to
    // tell where the click fell.
    thumbTop = track.y0 + std::round(travel * list.topIndex / lastTop);
    thumb = {bar.x0, thumbTop, bar.x1, thumbTop + thumbHeight};
    fill(dl, thumb, faceColour);
    raisedEdge(dl, thumb);
}

void drawListBox(ImDrawList* dl, int index) {
    const DialogControl& c = controlAt(index);
    ControlView& view = openDialog->views[index];
    PixelRect r = pixelRect(c);
    PixelRect inside = r.inset(2);
    fill(dl, inside, fieldColour);
    sunkenEdge(dl, r);

    int count = static_cast<int>(view.entries.size());
    // Counts whole rows only, and at least one, since paging and the scroll limits are built on
    // it.
    int visibleRows = std::max(1, static_cast<int>(inside.height() / listRowPixels));
    view.visibleRows = visibleRows;
    // When everything fits, or the style has no scroll bar, lastTop is 0 and the clamp keeps the
    // list at its first entry.
    bool scrolls = (c.styles & styleVScroll) && count > visibleRows;
    int lastTop = scrolls ? count - visibleRows : 0;
    // Scrolls no further than needed to show the selection: with 7 rows visible from entry 0 and
    // entry 9 selected, topIndex becomes 9 - 7 + 1 = 3.
    if (view.scrollToSelection && view.selection >= 0) {
        if (view.selection < view.topIndex) view.topIndex = view.selection;
        if (view.selection >= view.topIndex + visibleRows) view.topIndex = view.selection - visibleRows + 1;
    }
    // Cleared after one frame; otherwise the wheel and the scroll bar could not move the selection
    // out of sight.
    view.scrollToSelection = false;
    ImGui::PushID(index);
    // The wheel scrolls three entries a notch while the pointer is over the list.
    if (scrolls && ImGui::IsMouseHoveringRect({r.x0, r.y0}, {r.x1, r.y1}))
        view.topIndex -= static_cast<int>(ImGui::GetIO().MouseWheel) * 3;
    // Must come before scrollBar, which places its thumb from topIndex. It also brings the list
    // back when it has become shorter.
    view.topIndex = std::clamp(view.topIndex, 0, lastTop);

    PixelRect rows = inside;
    if (scrolls) {
        rows.x1 -= scrollBarPixels;
        // Runs before the rows are drawn, so they already follow a scroll made in this frame.
        scrollBar(dl, view, {rows.x1, inside.y0, inside.x1, inside.y1}, visibleRows);
    }
    // Focus and caret are read before the rows take their clicks, so a click shows its dotted
    // rectangle from the next frame. Without a selection the caret stands on the first entry.
    bool focused = openDialog->model.focus == index;
    int caret = view.selection < 0 ? 0 : view.selection;
    dl->PushClipRect({rows.x0, rows.y0}, {rows.x1, rows.y1}, true);
    // One row more than fits whole, for the part of a row left at the bottom; the clip rectangle
    // cuts it.
    for (int e = view.topIndex; e < count && e < view.topIndex + visibleRows + 1; ++e) {
        float top = rows.y0 + (e - view.topIndex) * listRowPixels;
        PixelRect row{rows.x0, top, rows.x1, top + listRowPixels};
        // The mouse area ends where the list does, so a cut-off last row takes no clicks below it.
        // With less than a pixel showing, the row gets no mouse area at all.
        float visibleHeight = std::min(row.y1, rows.y1) - row.y0;
        if (visibleHeight >= 1) {
            ImGui::SetCursorScreenPos({row.x0, row.y0});
            ImGui::PushID(e);
            ImGui::InvisibleButton("entry", {row.width(), visibleHeight});
            ImGui::PopID();
            // An entry is chosen on the press, not the release. The selection is set before the
            // command goes out, and pressing the entry already selected sends the command again,
            // unlike selectListEntry.
            if (ImGui::IsItemActivated()) {
                dialogFocusByMouse(&openDialog->model, index);
                view.selection = e;
                dialogSendCommand(&openDialog->model, index);
            }
        }
        bool selected = e == view.selection;
        if (selected) fill(dl, row, selectionColour);
        text(dl, row.x0 + 2, row.y0, view.entries[e].c_str(), selected ? selectedTextColour : textColour);
        if (focused && e == caret) focusRect(dl, row, selected ? selectedTextColour : textColour);
    }
    // An empty list has no row to carry the focus, so the rectangle goes where the first one would
    // be.
    if (count == 0 && focused) focusRect(dl, {rows.x0, rows.y0, rows.x1, rows.y0 + listRowPixels});
    dl->PopClipRect();
    // Clicks on the list's empty rest give it the focus all the same.
    float usedBottom = rows.y0 + std::min(count - view.topIndex, visibleRows + 1) * listRowPixels;
    // Three entries leave everything below 39 pixels as rest. A list with more entries than fit
    // draws one row past the bottom, so nothing remains here.
    if (usedBottom < rows.y1) {
        ImGui::SetCursorScreenPos({rows.x0, usedBottom});
        ImGui::InvisibleButton("rest", {rows.width(), rows.y1 - usedBottom});
        if (ImGui::IsItemActivated()) dialogFocusByMouse(&openDialog->model, index);
    }
    ImGui::PopID();
}

}  // namespace

// Called by the modal loop for the list keys.
void selectListEntry(int index, int entry) {
    ControlView& list = openDialog->views[index];
    // An entry before the first or past the last is ignored, and so is the current one, so a key
    // pressed at the end of the list sends no command.
    if (entry < 0 || entry >= static_cast<int>(list.entries.size()) || entry == list.selection) return;
    list.selection = entry;
    // The scrolling itself waits for drawListBox, which knows how many rows fit.
    list.scrollToSelection = true;
    dialogSendCommand(&openDialog->model, index);
}


void drawDialog() {
    ImGuiIO& io = ImGui::GetIO();
    // One ImGui window covers the whole SDL window, so the controls' pixel rectangles can be used
    // directly as screen positions. io.DisplaySize comes from dialogUiNewFrame, and the ImGui
    // frame must have been started before this is called.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, faceColour);
    ImGui::Begin("dialog", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // Controls are drawn in template order, so where two overlap the later one lies on top.
    for (int i = 0; i < openDialog->model.dialog->controlCount; ++i) {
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
    // Starts from ImGui's defaults, so the result does not depend on what the current context's
    // style held before. The context must exist by then.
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

