// dialogs.h -- the start dialog (map, skill level, switches, help) with its
// settings file and map list, and the report dialog after each level.
#pragma once

#include "platform/platform.h"

extern const DialogTemplate startDialogTemplate;      // 101
extern const DialogTemplate wonReportTemplate;        // 105
extern const DialogTemplate lostReportTemplate;       // 109

// The start dialog's procedure; its dialog ends with 1 to play, 0 on Exit.
void startDialogProc(DialogMessage message, int commandId);
// The report's procedure, for both report templates; its dialog ends with 1.
void reportDialogProc(DialogMessage message, int commandId);
