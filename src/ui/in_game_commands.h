// in_game_commands.h -- the mouse during play: left clicks give the selected
// skill to a Wibbo and work the skill panel; right clicks step the skill.
#pragma once

// Called by the window's message handling after levelState.clickX and clickY
// are set.
void handleLeftClick();
// The right button: the next skill, 7 wrapping to 1, 0 going to 1.
void selectNextSkill();
