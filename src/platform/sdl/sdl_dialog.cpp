// sdl_dialog.cpp -- modal dialogs from templates, each its own SDL window with
// an OpenGL 2 context, laid out at 1.5 x 1.625 pixels per dialog unit: the
// modal loop (keys to the dialog rules, frames while input is fresh, waiting
// for the next event otherwise, commands to the dialog procedure) and the
// services the procedure calls. Holds the innermost open dialog.
#include <SDL.h>
#include <SDL_opengl.h>
#include <imgui.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_dialog_ui.h"
#include "platform/sdl/sdl_dialog_view.h"
#include "platform/sdl/sdl_video.h"

OpenDialog* openDialog = nullptr;

namespace {
// Frames drawn after each burst of input: a click needs two to register, and
// the third shows what it changed.
constexpr int framesAfterInput = 3;

ControlView* viewOf(int id) {
    if (!openDialog) return nullptr;
    int index = dialogControlIndex(openDialog->model, id);
    return index < 0 ? nullptr : &openDialog->views[static_cast<size_t>(index)];
}

// The focused list's keys: the arrows, the page keys, Home and End, and a
// typed letter or digit, which goes to the next entry that begins with it.
void handleListKey(int index, const SDL_Keysym& key) {
    SDL_Keycode sym = key.sym;
    const ControlView& list = openDialog->views[static_cast<size_t>(index)];
    int count = static_cast<int>(list.entries.size());
    DialogListKey listKey;
    switch (sym) {
    case SDLK_UP: listKey = DialogListKey::up; break;
    case SDLK_DOWN: listKey = DialogListKey::down; break;
    case SDLK_PAGEUP: listKey = DialogListKey::pageUp; break;
    case SDLK_PAGEDOWN: listKey = DialogListKey::pageDown; break;
    case SDLK_HOME: listKey = DialogListKey::home; break;
    case SDLK_END: listKey = DialogListKey::end; break;
    default:
        // Letter keys come lower case, whatever the shift; with Ctrl or Alt
        // they are no typing.
        if (key.mod & (KMOD_CTRL | KMOD_ALT)) return;
        if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9))
            selectListEntry(index, dialogListTypedTarget(list.entries, list.selection, static_cast<char>(sym)));
        return;
    }
    selectListEntry(index, dialogListKeyTarget(listKey, list.selection, count, list.visibleRows));
}

void handleKey(const SDL_KeyboardEvent& key) {
    DialogModel& model = openDialog->model;
    switch (key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (!key.repeat) dialogEnter(&model);
        break;
    case SDLK_ESCAPE:
        if (!key.repeat) dialogCancel(&model);
        break;
    case SDLK_TAB:
        dialogTab(&model, (key.keysym.mod & KMOD_SHIFT) != 0);
        break;
    case SDLK_SPACE:
        if (!key.repeat) dialogSpace(&model);
        break;
    default: {
        bool inList = model.focus >= 0 && model.dialog->controls[model.focus].kind == DialogControlKind::listBox;
        SDL_Keycode sym = key.keysym.sym;
        if (inList) handleListKey(model.focus, key.keysym);
        // Elsewhere the arrows move the choice of a radio group.
        else if (sym == SDLK_UP || sym == SDLK_LEFT) dialogArrow(&model, true);
        else if (sym == SDLK_DOWN || sym == SDLK_RIGHT) dialogArrow(&model, false);
        break;
    }
    }
}

bool isOurWindow(Uint32 windowId) { return openDialog->window && windowId == SDL_GetWindowID(openDialog->window); }

// Takes one event: the window's close box, the dialog keys, and the pointer to ImGui.
void handleEvent(const SDL_Event& event) {
    bool closeBox = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                    isOurWindow(event.window.windowID);
    if (closeBox || event.type == SDL_QUIT) {
        dialogCancel(&openDialog->model);
        return;
    }
    if (event.type == SDL_KEYDOWN && isOurWindow(event.key.windowID)) handleKey(event.key);
    dialogUiTakeEvent(&openDialog->ui, event);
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
    int id = 0;
    while (!openDialog->ended && dialogTakeCommand(&openDialog->model, &id)) {
        Uint32 began = SDL_GetTicks();
        proc(DialogMessage::command, id);
        discardInputSince(began);
        // A message box shown by the procedure took the focus away for a while.
        if (!openDialog->ended && SDL_GetKeyboardFocus() != openDialog->window) {
            SDL_RaiseWindow(openDialog->window);
            SDL_SetWindowInputFocus(openDialog->window);
        }
    }
    if (openDialog->ended) openDialog->model.commands.clear();
}

void presentFrame() {
    // A message box opened by the procedure had its own context current.
    SDL_GL_MakeCurrent(openDialog->window, openDialog->context);
    dialogUiNewFrame(&openDialog->ui);
    ImGui::NewFrame();
    drawDialog();
    ImGui::Render();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(openDialog->window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(212 / 255.0f, 208 / 255.0f, 200 / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    dialogUiDraw(ImGui::GetDrawData());
    SDL_GL_SwapWindow(openDialog->window);
}

// Nothing in a dialog moves by itself: with no input for a few frames the
// loop sleeps in the wait until the next event (a key, the pointer, the
// window shown again), costing no processor time while the player reads.
void runModalLoop(DialogProc proc) {
    int busyFrames = framesAfterInput;
    while (!openDialog->ended) {
        SDL_Event event;
        bool got = busyFrames > 0 ? SDL_PollEvent(&event) != 0 : SDL_WaitEvent(&event) != 0;
        if (got) busyFrames = framesAfterInput;
        while (got) {
            handleEvent(event);
            got = SDL_PollEvent(&event) != 0;
        }
        presentFrame();
        if (busyFrames > 0) --busyFrames;
        deliverCommands(proc);
    }
}
}  // namespace

// The GL context current before (the game window's, or an outer dialog's) is
// current again afterwards, so a message box can open over either.
int platRunDialog(const DialogTemplate& dialog, DialogProc proc) {
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 0;
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previousContext = SDL_GL_GetCurrentContext();

    OpenDialog state;
    openDialogModel(&state.model, dialog);
    state.views.resize(state.model.checked.size());
    OpenDialog* outer = openDialog;
    openDialog = &state;

    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    int width = static_cast<int>(std::lround(dialog.width * pixelsPerUnitX));
    int height = static_cast<int>(std::lround(dialog.height * pixelsPerUnitY));
    state.window = SDL_CreateWindow(dialog.caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    state.context = state.window ? SDL_GL_CreateContext(state.window) : nullptr;
    if (!state.context) {
        if (state.window) SDL_DestroyWindow(state.window);
        SDL_GL_ResetAttributes();
        if (previousContext) SDL_GL_MakeCurrent(previousWindow, previousContext);
        openDialog = outer;
        return 0;
    }
    SDL_GL_MakeCurrent(state.window, state.context);
    SDL_GL_SetSwapInterval(1);
    sdlSetProgramIcon(state.window);
    // Owned by the dialog it opens from (a message box), shown first if that
    // is still in its set-up; else over the game window, never behind it.
    SDL_Window* owner = outer && outer->window ? outer->window : previousWindow;
    if (outer && outer->window && (SDL_GetWindowFlags(outer->window) & SDL_WINDOW_HIDDEN)) {
        openDialog = outer;
        SDL_ShowWindow(outer->window);
        for (int frame = 0; frame < framesAfterInput; ++frame) presentFrame();
        openDialog = &state;
        SDL_GL_MakeCurrent(state.window, state.context);
    }
    if (owner) SDL_SetWindowModalFor(state.window, owner);

    IMGUI_CHECKVERSION();
    ImGuiContext* previousUi = ImGui::GetCurrentContext();
    ImGuiContext* ui = ImGui::CreateContext();
    ImGui::SetCurrentContext(ui);
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
    styleClassic();
    loadUiFont();
    dialogUiStart(&state.ui, state.window);
    loadPictures();

    proc(DialogMessage::init, 0);
    SDL_ShowWindow(state.window);
    SDL_RaiseWindow(state.window);
    SDL_SetWindowInputFocus(state.window);
    runModalLoop(proc);

    SDL_GL_MakeCurrent(state.window, state.context);
    for (ControlView& view : state.views)
        if (view.texture) glDeleteTextures(1, &view.texture);
    dialogUiStop(&state.ui);
    ImGui::DestroyContext(ui);
    ImGui::SetCurrentContext(previousUi);
    SDL_GL_MakeCurrent(state.window, nullptr);
    SDL_GL_DeleteContext(state.context);
    SDL_DestroyWindow(state.window);
    SDL_GL_ResetAttributes();
    if (previousContext) SDL_GL_MakeCurrent(previousWindow, previousContext);
    // What the dialog's window left in the queue (its close, late key ups)
    // must not reach the window that comes next.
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
    if (openDialog) dialogSetChecked(&openDialog->model, id, checked);
}

bool platDialogIsChecked(int id) { return openDialog && dialogIsChecked(openDialog->model, id); }

void platDialogListReset(int id) {
    if (ControlView* view = viewOf(id)) {
        view->entries.clear();
        view->selection = -1;
    }
}

void platDialogListAdd(int id, const char* text) {
    if (ControlView* view = viewOf(id)) view->entries.emplace_back(text ? text : "");
}

void platDialogListSelect(int id, int index) {
    ControlView* view = viewOf(id);
    if (!view) return;
    view->selection = index >= 0 && index < static_cast<int>(view->entries.size()) ? index : -1;
    view->scrollToSelection = true;
}

int platDialogListSelection(int id) {
    ControlView* view = viewOf(id);
    return view ? view->selection : -1;
}

void platDialogSetNumber(int id, unsigned value) {
    if (ControlView* view = viewOf(id)) view->text = std::to_string(value);
}

// The system's logo has no counterpart here: the game's icon stands in.
void platDialogSetLogoIcon() {
    if (openDialog && openDialog->window) sdlSetProgramIcon(openDialog->window);
}
