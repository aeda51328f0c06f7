// start_dialog.cpp -- the start dialog: pre-sets its choices from the
// settings file, lists the maps, and on Start leaves the chosen map, skill
// level and switches in the game state, and skillChoice and mapCount in
// `programState`.
#include <cstring>

#include "level/game_state.h"
#include "level/text_tokens.h"
#include "platform/platform.h"
#include "ui/dialog_ids.h"
#include "ui/dialogs.h"
#include "ui/settings_file.h"

namespace {
constexpr const char* mapPlaceholder = "Choose Map To Play...";
// A list cannot announce more maps than a player could ever scroll through;
// without a bound a damaged count would fill memory with repeated names.
constexpr int32_t maxListedMaps = 9999;
constexpr const char* helpPage = "help/index.htm";

// Entries 1 .. mapCount in file order; a list that runs out of names
// repeats the last one it gave.
void fillMapList(FILE* list) {
    TokenReader reader = tokenReader(list);
    int32_t count = 0;
    // A count that cannot be read announces no map; the last game's count
    // must not stand for this list.
    if (!readInteger(reader, &count)) count = 0;
    programState.mapCount = count < maxListedMaps ? count : maxListedMaps;
    char name[mapNameCapacity] = "";
    for (int entry = 1; entry <= programState.mapCount; ++entry) {
        char next[mapNameCapacity];
        if (readName(reader, next, sizeof next)) std::memcpy(name, next, sizeof name);
        platDialogListAdd(idMapList, name);
    }
}

void initStartDialog() {
    FILE* settings = openSettingsForReading();
    if (!settings) return;
    // Binary: every system reads the same bytes (no line-end change, no stop at Ctrl-Z).
    FILE* list = platOpenFile(mapListName, "rb");
    if (!list) {
        std::fclose(settings);
        return;
    }

    // A number the file does not give leaves its box as the game has it now.
    SettingsNumbers numbers = {game.fullscreen, programState.skillChoice, game.musicEnabled, game.soundEnabled};
    readSettingsNumbers(settings, &numbers);
    programState.skillChoice = numbers.skillChoice;

    if (numbers.fullscreen != 0) platDialogCheck(idFullscreen, true);
    if (programState.skillChoice == 0 || programState.skillChoice == 1) {
        platDialogCheck(idTrainee, programState.skillChoice == 0);
        platDialogCheck(idExpert, programState.skillChoice == 1);
    }
    if (numbers.music != 0) platDialogCheck(idMusic, true);
    if (numbers.sound != 0) platDialogCheck(idSound, true);

    platDialogListReset(idMapList);
    platDialogListAdd(idMapList, mapPlaceholder);
    fillMapList(list);
    // The map played last is not pre-selected.
    platDialogListSelect(idMapList, 0);

    std::fclose(settings);
    std::fclose(list);
}

void startPressed() {
    bool trainee = platDialogIsChecked(idTrainee);
    bool expert = platDialogIsChecked(idExpert);
    if (trainee) game.skillLevel = 1;
    else if (expert) game.skillLevel = 2;
    game.fullscreen = platDialogIsChecked(idFullscreen) ? 1 : 0;
    if (trainee) programState.skillChoice = 0;
    else if (expert) programState.skillChoice = 1;
    game.musicEnabled = platDialogIsChecked(idMusic) ? 1 : 0;
    game.soundEnabled = platDialogIsChecked(idSound) ? 1 : 0;
    game.mapNumber = platDialogListSelection(idMapList);

    if (game.mapNumber < 1 || game.mapNumber > programState.mapCount) {
        platMessageBox("Select a valid Map first!", "Error", PlatButtons::ok, PlatIcon::information);
        return;
    }
    writeSettingsNumbers({game.fullscreen, programState.skillChoice, game.musicEnabled, game.soundEnabled});
    platDialogEnd(1);
}
}  // namespace

// Run by the outer loop at the start of every game; ends with 1 to play the
// chosen map, 0 when the player chose Exit.
void startDialogProc(DialogMessage message, int commandId) {
    if (message == DialogMessage::init) {
        initStartDialog();
        return;
    }
    switch (commandId) {
    case idStart:
        startPressed();
        break;
    case idExit:
        platDialogEnd(0);
        break;
    case idHelp:
        platOpenDocument(helpPage);
        break;
    default:
        // The boxes, the radio pair and the list change their own state; a
        // double click on a map does not start the game.
        break;
    }
}
