// in_game_commands.h -- the mouse during play: left clicks give the selected
// skill to a Wibbo and work the skill panel; right clicks step the skill.
// The marker a click puts over a Wibbo shows for 500 ms.
#pragma once

struct Wibbo;

// Called by the window's message handling after levelState.clickX and clickY
// are set.
void handleLeftClick();
// The right button: the next skill, 7 wrapping to 1, 0 going to 1.
void selectNextSkill();

// The marker's time-out, read from the clock: true once it has shown 500 ms.
bool markerTimedOut(const Wibbo& wibbo);
// Clears the marker of every Wibbo on the map whose 500 ms are over.
void expireMarkers();
