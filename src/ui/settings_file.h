// settings_file.h -- the start dialog's two files: the settings file
// "data/wibbos.ini" (four numbers) and the map list "data/maps/maplist.ini".
#pragma once

#include <cstdint>
#include <cstdio>

constexpr const char* settingsReadName = "data/wibbos.ini";
constexpr const char* settingsWriteName = "Data/wibbos.ini";
constexpr const char* mapListName = "data/maps/maplist.ini";
constexpr int mapNameCapacity = 28;  // 27 characters and the terminator

// The settings file's numbers in file order.
struct SettingsNumbers {
    int32_t fullscreen;
    int32_t skillChoice;
    int32_t music;
    int32_t sound;
};

// Opens the settings file for reading; a missing one is created empty, so a
// first run still gets its dialog. Null when it can be neither.
FILE* openSettingsForReading();
// Reads the four numbers in order. A token that is not a number stores 0 and
// ends the reading; every number not read keeps what the caller put there.
void readSettingsNumbers(FILE* file, SettingsNumbers* numbers);
// Replaces the file with one holding the four numbers, each followed by a
// bare line feed. False when that failed; the old file is then left whole
// (the caller goes on silently, as the player's game must start anyway).
bool writeSettingsNumbers(const SettingsNumbers& numbers);
