// dialog_ids.h -- the numbers of the dialog templates, their pictures and
// their controls, named once for the templates, the procedures and the tests.
#pragma once

#include "platform/platform.h"

enum DialogResource : int {
    startDialogResource = 101,
    wonReportResource = 105,
    lostReportResource = 109,
};

// Start dialog (101).
enum StartDialogId : int {
    idStart = 1000,
    idExit = dialogCancelCommand,  // Escape and the close box are Exit
    idHelp = 9,
    idFullscreen = 1004,
    idSound = 1005,
    idMusic = 1006,
    idMapList = 1013,
    idTrainee = 1014,
    idExpert = 1015,
};

// Report dialogs (105 won, 109 lost).
enum ReportDialogId : int {
    idReportOk = 1,
    idReportPicture = 1017,
    idRescued = 1018,
    idTimeLeft = 1021,
    idTotal = 1024,
    idQuota = 1025,
    idTimeAllowed = 1026,
};

// Picture resources, as a picture control's text names them.
inline constexpr char titlePicture[] = "103";
inline constexpr char wonPicture[] = "106";
inline constexpr char lostPicture[] = "107";
