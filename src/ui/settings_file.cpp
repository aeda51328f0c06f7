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

void writeSettingsNumbers(const SettingsNumbers& numbers) {
    FILE* file = platOpenFile(settingsWriteName, "wb");
    if (!file) return;
    std::fprintf(file, "%d\n%d\n%d\n%d\n", static_cast<int>(numbers.fullscreen), static_cast<int>(numbers.skillChoice),
                 static_cast<int>(numbers.music), static_cast<int>(numbers.sound));
    std::fclose(file);
}
