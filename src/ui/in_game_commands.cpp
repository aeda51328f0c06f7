// in_game_commands.cpp -- (being written) the mouse commands.
#include "ui/in_game_commands.h"

int clickX = 0, clickY = 0;

void handleLeftClick() {}
void selectNextSkill() {}
