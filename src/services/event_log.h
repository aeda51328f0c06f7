// event_log.h -- "data/log.txt": how far each game's start-up got. Every line
// opens, writes and closes the file, so the log is complete after any crash.
#pragma once

// Appends text and a line end; creates the file when missing.
void logAppend(const char* text);
// Empties the file and writes text and a line end. Used for "Start Wibbo:".
void logRestart(const char* text);

// A headless run (the level runner) plays without a log: the game folder's
// log stays as the last real game left it. Off until switched on.
void silenceLog(bool silent);

constexpr const char* logFileName = "data/log.txt";
