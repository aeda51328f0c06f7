// dialogs.cpp -- (being written) the two dialogs.
#include "ui/dialogs.h"

// The null control list goes with a count of 0, so a loop bounded by the count never touches the
// pointer; both reports below do the same.
const DialogTemplate startDialogTemplate = {101, "Wibbos ", 214, 245, true, "MS Sans Serif", 8, nullptr, 0};
const DialogTemplate wonReportTemplate = {105, "Wibbos - Report", 199, 154, false, "MS Sans Serif", 8, nullptr, 0};
const DialogTemplate lostReportTemplate = {109, "Wibbos - Report", 199, 154, false, "MS Sans Serif", 8, nullptr, 0};

int skillChoice = 0;
int mapCount = 0;

void startDialogProc(DialogMessage, int) {}
void reportDialogProc(DialogMessage, int) {}
