// level_file.cpp -- the level-file reader. Both skill levels consume the
// same tokens and differ only in which of the two values they keep, so every
// later record lines up the same way.
#include "level/level_file.h"

#include <cstdio>

#include "level/game_state.h"
#include "level/text_tokens.h"
#include "platform/platform.h"

void levelFileName(int mapNumber, char* buffer, int capacity) {
    std::snprintf(buffer, static_cast<size_t>(capacity), "Data/Maps/map%i.lev", mapNumber);
}

void mapPictureName(int mapNumber, char* buffer, int capacity) {
    std::snprintf(buffer, static_cast<size_t>(capacity), "Data/Maps/map%i.TGA", mapNumber);
}

namespace {
// A Trainee/Expert pair: keeps the value of the skill level being played.
// Any level other than Expert plays the Trainee values.
template <typename T, typename ReadFn>
void readPair(TokenReader& reader, bool expert, T* target, ReadFn readValue) {
    skipToken(reader);  // label
    if (expert) {
        skipToken(reader);
        readValue(reader, target);
    } else {
        readValue(reader, target);
        skipToken(reader);
    }
}
}  // namespace

bool readLevelFile(LevelStart* start, bool* cut) {
    char name[64];
    levelFileName(game.mapNumber, name, sizeof name);
    *start = LevelStart{0, 0, 0, 0};
    // Binary: every system reads the same bytes (no line-end change, no stop at Ctrl-Z).
    FILE* file = platOpenFile(name, "rb");
    if (!file) return false;
    TokenReader reader = tokenReader(file);
    bool expert = game.skillLevel == 2;

    readPair(reader, expert, &game.timeLeft, readReal);
    game.timeAtStart = game.timeLeft;

    skipToken(reader);
    readInteger(reader, &start->wibboCount);
    if (start->wibboCount > maxWibboCount) start->wibboCount = maxWibboCount;
    readInteger(reader, &game.rescueQuota);

    skipToken(reader);
    readInteger(reader, &start->x);
    readInteger(reader, &start->y);
    readInteger(reader, &start->direction);

    skipToken(reader);
    readInteger(reader, &game.exitZone.left);
    readInteger(reader, &game.exitZone.top);
    readInteger(reader, &game.exitZone.right);
    readInteger(reader, &game.exitZone.bottom);

    skipToken(reader);
    readReal(reader, &game.arrowX);
    readReal(reader, &game.arrowY);

    for (int skill = 0; skill < skillCount; ++skill) readPair(reader, expert, &game.skillStock[skill], readInteger);

    if (cut) *cut = reader.cut;
    std::fclose(file);
    return true;
}
