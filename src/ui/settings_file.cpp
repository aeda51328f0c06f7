// settings_file.cpp -- reading and writing "data/wibbos.ini". Written with
// bare line feeds on every system: the file has always looked like that.
#include "ui/settings_file.h"

#include "level/text_tokens.h"
#include "platform/platform.h"

FILE* openSettingsForReading() {
    // Binary, as every reader: the same bytes on every system.
    FILE* file = platOpenFile(settingsReadName, "rb");
    // "w+b" creates the missing file empty and still reads (nothing) from it.
    if (!file) file = platOpenFile(settingsReadName, "w+b");
    return file;
}

void readSettingsNumbers(FILE* file, SettingsNumbers* numbers) {
    TokenReader reader = tokenReader(file);
    readInteger(reader, &numbers->fullscreen);
    readInteger(reader, &numbers->skillChoice);
    readInteger(reader, &numbers->music);
    readInteger(reader, &numbers->sound);
}

// The new file is written whole beside the old one and only then put in its
// place, so a kill or a full disk at any moment leaves the player's last
// choices or the new ones, never an empty or half file.
bool writeSettingsNumbers(const SettingsNumbers& numbers) {
    char text[64];
    int length = std::snprintf(text, sizeof text, "%d\n%d\n%d\n%d\n", static_cast<int>(numbers.fullscreen),
                               static_cast<int>(numbers.skillChoice), static_cast<int>(numbers.music),
                               static_cast<int>(numbers.sound));
    if (length <= 0 || length >= static_cast<int>(sizeof text)) return false;
    return platWriteFileReplacing(settingsWriteName, text, static_cast<size_t>(length));
}
