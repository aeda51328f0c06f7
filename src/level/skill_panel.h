// skill_panel.h -- the skill panel that every map picture paints at the top
// of the playfield: seven skill buttons in panel order, then the nuke. The
// in-game commands read clicks on it, the frame prints the counts on it, the
// content generator paints it and the sweep clicks it, all from these values.
#pragma once

constexpr int panelTop = 7;          // first row of every button
constexpr int panelBottom = 72;      // last row of every button
constexpr int panelFirstLeft = 201;  // first column of the first button
constexpr int panelButtonWidth = 42;
constexpr int panelPitch = 50;       // from one button's left column to the next's
constexpr int panelAreaCount = 8;    // the seven skills, then the nuke
constexpr int nukeArea = 7;

// First column of area 0..7 (skill k is area k - 1).
constexpr int panelAreaLeft(int area) { return panelFirstLeft + area * panelPitch; }
// Where the frame prints an area's count: 6 pixels into the button, 5 rows
// below the panel's top.
constexpr int panelCountX(int area) { return panelAreaLeft(area) + 6; }
constexpr int panelCountY = panelTop + 5;
// A point well inside an area's button, where a scripted player clicks it.
constexpr int panelClickX(int area) { return panelAreaLeft(area) + 20; }
constexpr int panelClickY = 40;
