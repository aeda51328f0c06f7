// start_dialog.cpp -- the start dialog: pre-sets its choices from the
// settings file, lists the maps, and on Start leaves the chosen map, skill
// level and switches in the game state, and skillChoice, mapCount and
// folderTroubleSaid in `programState`.
#include <cstdio>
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

// What the player is told when the game folder cannot serve the game, said
// once a run: a dialog that silently lists nothing, or forgets every choice,
// would leave them guessing.
constexpr const char* noDataFolderText =
    "Wibbos finds no Data folder in its folder:\n%s\n\n"
    "The maps, pictures and sounds belong there, so there is nothing to play.\n"
    "Start the game from the folder it came in\n"
    "(on Windows: extract the whole zip into a folder of your own first).";
constexpr const char* noMapListText =
    "Wibbos cannot find its list of maps, Data/Maps/maplist.ini,\nin its folder:\n%s\n\n"
    "There is nothing to play. Put the whole game in a folder of your own\n"
    "(on Windows: extract the whole zip into a folder of your own)\n"
    "and start it from there.";
constexpr const char* choicesNotSavedText =
    "Wibbos cannot save your choices in its folder:\n%s\n\n"
    "You can play, but the next start will not remember them.\n"
    "To keep them, put the game in a folder of your own\n"
    "(on Windows: extract the whole zip into a folder of your own)\n"
    "and start it from there.";

void sayFolderTrouble(const char* text) {
    if (programState.folderTroubleSaid) return;
    programState.folderTroubleSaid = true;
    char folder[1024];
    if (!platWorkingFolder(folder, sizeof folder)) std::strcpy(folder, "(the folder the game was started in)");
    char message[2048];
    std::snprintf(message, sizeof message, text, folder);
    platMessageBox(message, "Wibbos", PlatButtons::ok, PlatIcon::exclamation);
}

// Without a settings file (none can be made in this folder) the boxes show
// the game's own choices; without a map list the list holds the placeholder
// alone. Either way the dialog comes up whole and says what is wrong.
void initStartDialog() {
    platDialogSetLogoIcon();
    FILE* settings = openSettingsForReading();
    // Binary: every system reads the same bytes (no line-end change, no stop at Ctrl-Z).
    FILE* list = platOpenFile(mapListName, "rb");

    // A number the file does not give leaves its box as the game has it now.
    SettingsNumbers numbers = {game.fullscreen, programState.skillChoice, game.musicEnabled, game.soundEnabled};
    if (settings) readSettingsNumbers(settings, &numbers);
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
    programState.mapCount = 0;
    if (list) fillMapList(list);
    // The map played last is not pre-selected.
    platDialogListSelect(idMapList, 0);

    if (settings) std::fclose(settings);
    if (list) std::fclose(list);
    if (!list) sayFolderTrouble(platFolderExists("Data") ? noMapListText : noDataFolderText);
    else if (!settings) sayFolderTrouble(choicesNotSavedText);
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
