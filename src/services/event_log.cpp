// event_log.cpp -- the event log. Every line feed is stored as CR LF on every
// system, as the log has always been read; failures are silent. Holds only
// whether the log is silenced.
#include "services/event_log.h"

#include <cstdio>

#include "platform/platform.h"

namespace {
bool silenced = false;

void writeLine(const char* mode, const char* text) {
    if (silenced) return;
    FILE* file = platOpenFile(logFileName, mode);
    if (!file) return;  // a missing folder or a read-only file loses the line
    for (const char* c = text; *c; ++c) {
        if (*c == '\n') std::fputc('\r', file);
        std::fputc(*c, file);
    }
    std::fputs("\r\n", file);
    std::fflush(file);
    std::fclose(file);
}
}  // namespace

void silenceLog(bool silent) { silenced = silent; }

void logAppend(const char* text) { writeLine("ab", text); }
void logRestart(const char* text) { writeLine("wb", text); }
