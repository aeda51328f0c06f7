// report_dialog.cpp -- the report after each level: rescued of total, the
// quota, and the time left of the limit. Reads the game state only.
#include <cmath>
#include <cstdint>

#include "level/game_state.h"
#include "platform/platform.h"
#include "ui/dialog_ids.h"
#include "ui/dialogs.h"

namespace {
// Seconds as the field shows them: truncated toward zero. A value beyond the
// 32-bit range is held at its end rather than left undefined.
int32_t wholeSeconds(float seconds) {
    if (std::isnan(seconds)) return 0;
    double whole = std::trunc(static_cast<double>(seconds));
    if (whole >= 2147483647.0) return INT32_MAX;
    if (whole <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(whole);
}

// The fields are unsigned, as the dialog has always shown them.
unsigned asField(int32_t value) { return static_cast<unsigned>(value); }
}  // namespace

// Run by the outer loop after the level's teardown, from template 105 (won)
// or 109 (lost). Only OK, or Enter, closes it; it has no close box and
// Escape does nothing.
void reportDialogProc(DialogMessage message, int commandId) {
    if (message == DialogMessage::init) {
        platDialogSetNumber(idRescued, asField(game.rescuedCount));
        platDialogSetNumber(idTotal, asField(game.wibboTotal));
        platDialogSetNumber(idQuota, asField(game.rescueQuota));
        platDialogSetNumber(idTimeAllowed, asField(wholeSeconds(game.timeAtStart)));
        // A late last countdown step can leave the time below -1 seconds,
        // which would read as a huge number: a time that ran out shows 0.
        int32_t left = wholeSeconds(game.timeLeft);
        platDialogSetNumber(idTimeLeft, asField(left < 0 ? 0 : left));
        return;
    }
    if (commandId == idReportOk) platDialogEnd(1);
}
