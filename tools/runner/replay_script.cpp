// replay_script.cpp -- the replay file reader. Lines are read into a bounded
// buffer, so a file of any size or shape gives events or a clean refusal.
#include "replay_script.h"

#include <cstdio>

#include "runner_options.h"

namespace {
constexpr size_t longestLine = 256;
constexpr uint64_t largestCoordinate = 65535;

// One line without its end; false at the end of the file. Only the first
// characters are kept; tooLong tells that more than blanks followed them.
bool nextLine(FILE* file, std::string* line, bool* tooLong) {
    line->clear();
    *tooLong = false;
    int c = std::fgetc(file);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(file)) {
        if (line->size() < longestLine) {
            line->push_back(static_cast<char>(c));
        } else if (c != ' ' && c != '\t' && c != '\r') {
            *tooLong = true;
        }
    }
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return true;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (c == ' ' || c == '\t') {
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
    std::string line;
    bool tooLong;
    bool ok = true;
    for (long lineNumber = 1; ok && nextLine(file, &line, &tooLong); ++lineNumber) {
        std::string reason;
        std::vector<std::string> words = splitWords(line);
        if (words.empty() || words[0][0] == '#') {
            continue;  // a comment may run on as long as it likes
        } else if (tooLong) {
            reason = "longer than " + std::to_string(longestLine) + " characters";
        } else {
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
    if (ok && std::ferror(file)) {
        *error = "cannot read the replay file " + quotable(path);
        ok = false;
    }
    std::fclose(file);
    return ok;
}
