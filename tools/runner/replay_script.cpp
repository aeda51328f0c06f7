// replay_script.cpp -- the replay file reader. Lines are read into a bounded
// buffer and the file up to a size bound, so a file of any size or shape
// gives events or a clean refusal.
#include "replay_script.h"

#include <cstdio>

#include "runner_options.h"

namespace {
constexpr size_t longestLine = 256;
constexpr uint64_t largestCoordinate = 65535;
// Far above any real replay (an event every frame of a whole level is about
// 1 MB); an endless input (a device) is refused at this size, not waited on.
constexpr long replayFileBound = 16L << 20;

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\r'; }

// One line as the reader judges it: its first characters, the first
// character that is not a blank, and whether anything but blanks comes after
// the longest line an event may have.
struct ReplayLine {
    std::string start;   // at most longestLine characters
    int firstNonBlank;   // EOF when the line is blank
    bool tooLong;
};

// Reads one line without its end into line; false at the end of the file or
// once the file has run past the bound (tooLarge tells which).
bool nextLine(FILE* file, long* bytesLeft, ReplayLine* line, bool* tooLarge) {
    line->start.clear();
    line->firstNonBlank = EOF;
    line->tooLong = false;
    int c = std::fgetc(file);
    if (c == EOF) return false;
    size_t length = 0;
    for (; c != EOF && c != '\n'; c = std::fgetc(file), ++length) {
        if (--*bytesLeft < 0) {
            *tooLarge = true;
            return false;
        }
        if (line->firstNonBlank == EOF && !isBlank(c)) line->firstNonBlank = c;
        if (length < longestLine) {
            line->start.push_back(static_cast<char>(c));
        } else if (!isBlank(c)) {
            line->tooLong = true;
        }
    }
    --*bytesLeft;  // the line end
    return true;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (isBlank(c)) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// Empty reason: the line holds no event. Otherwise false with the reason.
bool readEvent(const std::vector<std::string>& words, ReplayEvent* event, std::string* reason) {
    if (!parsePlainDecimal(words[0], &event->ms)) {
        *reason = "the time '" + quotable(words[0]) + "' is not a plain decimal number of milliseconds";
        return false;
    }
    if (words.size() < 2) {
        *reason = "no event after the time";
        return false;
    }
    const std::string& keyword = words[1];
    if (keyword == "click") {
        uint64_t x, y;
        if (words.size() != 4 || !parseUnsigned(words[2], largestCoordinate, &x) ||
            !parseUnsigned(words[3], largestCoordinate, &y)) {
            *reason = "a click needs x and y from 0 to 65535";
            return false;
        }
        event->kind = ReplayKind::leftClick;
        event->x = static_cast<unsigned>(x);
        event->y = static_cast<unsigned>(y);
        return true;
    }
    if (keyword == "rclick") {
        if (words.size() != 2) {
            *reason = "rclick takes nothing more";
            return false;
        }
        event->kind = ReplayKind::rightClick;
        return true;
    }
    if (keyword == "key") {
        if (words.size() != 4 || words[2] != "escape" || (words[3] != "down" && words[3] != "up")) {
            *reason = "a key event is 'key escape down' or 'key escape up'";
            return false;
        }
        event->kind = ReplayKind::escapeKey;
        event->down = words[3] == "down";
        return true;
    }
    *reason = "unknown event '" + quotable(keyword) + "'";
    return false;
}
}  // namespace

bool readReplayScript(const std::string& path, std::vector<ReplayEvent>* events, std::string* error) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *error = "cannot open the replay file " + quotable(path);
        return false;
    }
    events->clear();
    ReplayLine line;
    long bytesLeft = replayFileBound;
    bool tooLarge = false;
    bool ok = true;
    for (long lineNumber = 1; ok && nextLine(file, &bytesLeft, &line, &tooLarge); ++lineNumber) {
        // Blank and comment lines are told by their first character that is
        // not a blank, however far in it stands; only then does the length
        // of an event line count.
        if (line.firstNonBlank == EOF || line.firstNonBlank == '#') continue;
        std::string reason;
        if (line.tooLong) {
            reason = "longer than " + std::to_string(longestLine) + " characters";
        } else {
            std::vector<std::string> words = splitWords(line.start);
            ReplayEvent event{};
            if (readEvent(words, &event, &reason)) {
                if (events->empty() || event.ms >= events->back().ms) {
                    events->push_back(event);
                    continue;
                }
                reason = "the time goes back";
            }
        }
        *error = quotable(path) + " line " + std::to_string(lineNumber) + ": unreadable replay line (" + reason + ")";
        ok = false;
    }
    if (ok && tooLarge) {
        *error = "the replay file " + quotable(path) + " " + sizeBoundReason(replayFileBound);
        ok = false;
    }
    if (ok && std::ferror(file)) {
        *error = "cannot read the replay file " + quotable(path);
        ok = false;
    }
    std::fclose(file);
    return ok;
}
