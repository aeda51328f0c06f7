// in_game_commands.h -- the mouse during play: left clicks give the selected
// skill to a Wibbo and work the skill panel; right clicks step the skill.
// The marker a click puts over a Wibbo shows for 500 ms.
#pragma once

struct Wibbo;

// Called by the window's message handling after levelState.clickX and clickY
// are set.
void handleLeftClick();

// The rules a left click follows, for the click itself and for the tools
// that plan clicks. Whether the Wibbo would take the skill (1..7) now, stock
// aside; whether a click at (x, y) lies in its hit box; which panel area
// (0..7, see skill_panel.h) holds (x, y), -1 for none.
bool canTakeSkill(const Wibbo& wibbo, int skill);
bool clickHitsWibbo(const Wibbo& wibbo, int x, int y);
int panelAreaAt(int x, int y);
// The right button: the next skill, 7 wrapping to 1, 0 going to 1.
void selectNextSkill();

// The marker's time-out, read from the clock: true once it has shown 500 ms.
bool markerTimedOut(const Wibbo& wibbo);
// Clears the marker of every Wibbo on the map whose 500 ms are over.
void expireMarkers();
