// settings_fuzz.cpp -- the settings file, read by the start dialog, which
// then writes it anew on Start.
#include "fuzz_support.h"
#include "level/game_state.h"
#include "platform/fake/fake_platform.h"
#include "ui/dialogs.h"

namespace {
const char mapList[] = "2\nAlpha\nBeta\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputFolder folder;
    fakeReset();
    fake.recordCalls = false;
    writeInput("Data/wibbos.ini", data, size);
    writeInput("Data/Maps/maplist.ini", reinterpret_cast<const uint8_t*>(mapList), sizeof mapList - 1);
    fake.dialogScripts.push_back({fakeSelect(1013, 1), fakeClick(1000)});
    platRunDialog(startDialogTemplate, startDialogProc);
    return 0;
}
