// map_list_fuzz.cpp -- the map list, read by the start dialog; Start on the
// first entry.
#include "fuzz_support.h"
#include "level/game_state.h"
#include "platform/fake/fake_platform.h"
#include "ui/dialogs.h"

namespace {
const char settings[] = "1\n0\n1\n1\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputFolder folder;
    fakeReset();
    fake.recordCalls = false;
    writeInput("Data/wibbos.ini", reinterpret_cast<const uint8_t*>(settings), sizeof settings - 1);
    writeInput("Data/Maps/maplist.ini", data, size);
    fake.dialogScripts.push_back({fakeSelect(1013, 1), fakeClick(1000)});
    platRunDialog(startDialogTemplate, startDialogProc);
    return 0;
}
