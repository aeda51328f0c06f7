// level_setup.h -- what every game does between the start dialog and its
// first frame, shared by the game's entry, the headless runner and the tests,
// and the program's values as they are when it starts.
#pragma once

// The shell's values that each game starts afresh: levelDone, the two key
// latches and the whole keyboard state.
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
// window, as the headless runner and the level sweep play it: the log kept
// silent, the window counted as minimised (so no pass draws), the clock at 0,
// the terrain mask built from the map picture alone, then the keyboard and
// startPlay. Stops at the first step that fails; cut as for beginLevel.
enum class HeadlessStart { ready, noLevelFile, noMapPicture };
HeadlessStart beginHeadlessLevel(bool* cut = nullptr);

// Every value the game keeps from one game to the next back as the program
// starts: the game state (its Wibbos freed), the shell's values, the start
// dialog's skill choice and map count, the last click, the log switched on.
// For the tests, which
// play many programs' lives in one process.
void resetToProgramStart();
