// sdl_dialog.cpp -- modal dialogs from templates, drawn with Dear ImGui.
// (Being written: for now a dialog ends at once with result 0.)
#include "platform/platform.h"

int platRunDialog(const DialogTemplate&, DialogProc) { return 0; }
void platDialogEnd(int) {}
void platDialogCheck(int, bool) {}
bool platDialogIsChecked(int) { return false; }
void platDialogListReset(int) {}
void platDialogListAdd(int, const char*) {}
void platDialogListSelect(int, int) {}
int platDialogListSelection(int) { return -1; }
void platDialogSetNumber(int, unsigned) {}
