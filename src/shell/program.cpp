// program.cpp -- the game's entry and its outer loop: start dialog, level
// set-up, play, teardown, report, and round again until Exit. Writes only
// through the steps it calls. gameMain is declared in platform.h, with the
// other points where a backend and the game meet.
#include <cstdlib>

#include "level/game_state.h"
#include "platform/platform.h"
#include "render/render.h"
#include "services/event_log.h"
#include "services/game_clock.h"
#include "services/keyboard.h"
#include "shell/game_window.h"
#include "shell/level_play.h"
#include "shell/level_setup.h"
#include "shell/main_loop.h"
#include "shell/music.h"
#include "ui/dialogs.h"

namespace {
// Everything a level holds is released in this order before the report.
void tearDownLevel() {
    freeWibbos();
    if (game.musicEnabled) stopMusic();
    closeKeyboard();
    releaseFontLists();
    destroyGameWindow();
}
}  // namespace

// The early exits return without tearing down: ending the process releases
// what was set up.
int gameMain() {
    for (;;) {
        startClock();
        if (platRunDialog(startDialogTemplate, startDialogProc) == 0) return 0;
        std::srand(static_cast<unsigned>(static_cast<int64_t>(clockMs())));
        logRestart("Start Wibbo:");
        if (!beginLevel()) return 0;

        platShowCursor(false);
        if (!createGameWindow(windowTitle, fieldWidth, fieldHeight, 16, game.fullscreen != 0,
                              TerrainMaskStep::readFromMap))
            return 0;
        openKeyboard();
        if (game.musicEnabled && !startMusic()) return 0;
        startPlay();

        if (!runMainLoop()) return 0;

        tearDownLevel();
        platRunDialog(game.won ? wonReportTemplate : lostReportTemplate, reportDialogProc);
        logAppend("\nProgram closed. (Shut Down All Systems)");
    }
}
