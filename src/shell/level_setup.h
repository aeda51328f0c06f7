// level_setup.h -- what every game does between the start dialog and its
// first frame, shared by the game's entry, the headless driver and the
// tests, and the records as they are when the program starts.
#pragma once

// A fresh levelState for the next game: levelDone, the key latches, the
// keyboard state, the duty stamps and the click all start from zero.
void resetForNewGame();
// A fresh game's values, the level file of game.mapNumber read for
// game.skillLevel and the level reset at the clock's present reading. False
// when the level file cannot be opened; cut tells, where asked, that the file
// ran on past the text files' size bound and only its start was read.
bool beginLevel(bool* cut = nullptr);
// The last steps before the main loop, once the level's window (or, headless,
// its terrain mask) and keyboard exist: the countdown's first stamp, the
// cursor shown again and the start sound.
void startPlay();

// A level of game.mapNumber at game.skillLevel made ready to play with no
// window, as the headless programs play it with the null render: the log
// kept silent, the window counted as shown (the null render draws nothing),
// the clock at 0, the terrain mask built from the map picture alone, then
// the keyboard and startPlay. Stops at the first step that fails; cut as for
// beginLevel.
enum class HeadlessStart { ready, noLevelFile, noMapPicture };
HeadlessStart beginHeadlessLevel(bool* cut = nullptr);

// The play-state records back as the program starts: the game state (its
// Wibbos freed), programState and levelState, and the log switched on. What
// the services and backends hold (the clock's source, the devices, the
// textures) has its own resets. For the tests, which play many programs'
// lives in one process.
void resetToProgramStart();
