// run_report.cpp -- the runner's outputs, read from `game` and levelState.levelDone.
// Numbers are written with the shortest text that reads back to the same
// value; a value that JSON cannot hold (an endless time from a strange level
// file) is written as null.
#include "run_report.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "level/game_state.h"

namespace {
// Plain digits ("600000", "3000.25") for every value a level can reach;
// exponents only for magnitudes no clock or count gets near.
template <typename Real>
std::string shortestNumber(Real value) {
    if (!std::isfinite(value)) return "null";
    char text[400];
    Real magnitude = std::fabs(value);
    // Picked by magnitude, so negative values follow the same rule. Without the fixed form the
    // shortest text for 600000 would be 6e+05. Zero needs its own test because it lies below the
    // lower limit.
    bool plain = magnitude == 0 || (magnitude >= Real(1e-6) && magnitude < Real(1e15));
    std::to_chars_result end = plain ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
                                     : std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the string is cut at the end pointer.
    return std::string(text, end.ptr);
}

// Buffered output that remembers whether any write failed.
struct OutFile {
    // Null when the open failed: put then does nothing and close reports false. There is no
    // destructor, so a writer must reach close once the file is open.
    FILE* file;
    bool failed = false;
    void put(const std::string& text) {
        // A short write sets the flag and nothing clears it, so callers can chain puts and look
        // only at the result of close.
        if (file && std::fwrite(text.data(), 1, text.size(), file) != text.size()) failed = true;
    }
    bool close() {
        if (!file) return false;
        // Buffered bytes may fail only when flushed, so the flush counts towards the result.
        bool ok = !failed && std::fflush(file) == 0 && !std::ferror(file);
        // fclose stands before ok so that the file is closed even when an earlier write failed.
        return std::fclose(file) == 0 && ok;
    }
};

// Any nonzero byte becomes 1, so the output holds only 0 or 1 whatever the record stores.
std::string flag(uint8_t value) { return value ? "1" : "0"; }
std::string number(int64_t value) { return std::to_string(value); }

// Gives one object with no separator or line end; writeStateJson puts those between the records.
std::string wibboJson(const Wibbo& w) {
    return "{\"active\": " + flag(w.active) + ", \"x\": " + number(w.x) + ", \"y\": " + number(w.y) +
           ", \"direction\": " + number(w.direction) + ", \"job\": " + number(w.job) +
           ", \"jobSteps\": " + number(w.jobSteps) + ", \"animFrame\": " + number(w.animFrame) +
           ", \"marked\": " + flag(w.marked) + ", \"bombArmed\": " + flag(w.bombArmed) +
           ", \"fallDistance\": " + number(w.fallDistance) + ", \"hasUmbrella\": " + flag(w.hasUmbrella) +
           ", \"floating\": " + flag(w.floating) + ", \"canClimb\": " + flag(w.canClimb) +
           ", \"climbing\": " + flag(w.climbing) + "}";
}

// A count that a broken run could have pushed out of its list is clamped.
int listed(int32_t count, int capacity) { return count < 0 ? 0 : count > capacity ? capacity : count; }
}  // namespace

const char* runResultWord() {
    // The win is tested first, since a won level may be done as well. A run stopped by its time
    // limit before either reads as running.
    if (game.won) return "won";
    return levelState.levelDone ? "lost" : "running";
}

std::string resultLine(double endMs) {
    // Room for the longest double: up to 309 digits before the point, a sign and three decimals.
    char timeLeft[400];
    std::snprintf(timeLeft, sizeof timeLeft, "%.3f", static_cast<double>(game.timeLeft));
    return std::string("result: ") + runResultWord() + " rescued=" + number(game.rescuedCount) +
           " out=" + number(game.wibbosOut) + " released=" + number(game.releasedCount) +
           " total=" + number(game.wibboTotal) + " quota=" + number(game.rescueQuota) + " time_left=" + timeLeft +
           " end_ms=" + (std::isfinite(endMs) ? shortestNumber(endMs) : std::string("inf"));
}

bool writeStateJson(const std::string& path, double endMs) {
    OutFile out{std::fopen(path.c_str(), "wb")};
    if (!out.file) return false;
    out.put("{\"now\": " + shortestNumber(endMs) + ", \"timeLeft\": " + shortestNumber(game.timeLeft) +
            ", \"endDeadline\": " + shortestNumber(game.endDeadline) + ", \"won\": " + flag(game.won) + ",\n");
    out.put(" \"selectedSkill\": " + number(game.selectedSkill) + ", \"skillStock\": [");
    // The comma goes before every item but the first, as JSON allows none after the last; the
    // lists below do the same.
    for (int i = 0; i < skillCount; ++i) out.put((i ? ", " : "") + number(game.skillStock[i]));
    out.put("],\n \"wibboTotal\": " + number(game.wibboTotal) + ", \"releasedCount\": " + number(game.releasedCount) +
            ", \"wibbosOut\": " + number(game.wibbosOut) + ", \"rescuedCount\": " + number(game.rescuedCount) +
            ",\n \"wibbos\": [");
    // A missing array gives an empty list even if the total is not 0, and a negative total never
    // enters the loop. The wibboTotal written above stays the raw count.
    int32_t total = game.wibbos ? game.wibboTotal : 0;
    for (int32_t i = 0; i < total; ++i) out.put(std::string(i ? ",\n  " : "\n  ") + wibboJson(game.wibbos[i]));
    out.put("],\n \"holes\": [");
    // Only the walk over the array is clamped, so a count beyond maxHoles cannot read past the
    // end.
    for (int i = 0, n = listed(game.holeCount, maxHoles); i < n; ++i) {
        const HoleRect& h = game.holes[i];
        out.put(std::string(i ? ", " : "") + "[" + number(h.left) + ", " + number(h.top) + ", " + number(h.right) +
                ", " + number(h.bottom) + "]");
    }
    out.put("],\n \"stairs\": [");
    for (int i = 0, n = listed(game.stairCount, maxStairs); i < n; ++i) {
        const StairBlock& s = game.stairs[i];
        // Entries not in use are listed too, with 0 first, so positions in the list match the
        // slots of the array.
        out.put(std::string(i ? ", " : "") + "[" + flag(s.used) + ", " + number(s.x) + ", " + number(s.y) + "]");
    }
    int activeEmitters = 0;
    // Active emitters may stand anywhere among the slots, so the whole array is scanned.
    for (const ParticleEmitter& emitter : game.particleEmitters) activeEmitters += emitter.active ? 1 : 0;
    out.put("],\n \"activeEmitters\": " + number(activeEmitters) + "}\n");
    return out.close();
}

// Rows top to bottom, 255 solid and 0 free.
bool writeMaskPgm(const std::string& path) {
    // Binary mode matters: text mode on Windows would put an extra byte before any byte equal to a
    // line feed.
    OutFile out{std::fopen(path.c_str(), "wb")};
    if (!out.file) return false;
    // The size is fixed text, while the loops run on fieldWidth and fieldHeight. They must agree,
    // because a reader expects exactly 640 x 480 = 307200 bytes after the header.
    out.put("P5\n640 480\n255\n");
    std::string row(fieldWidth, '\0');
    for (int y = 0; y < fieldHeight; ++y) {
        // Any nonzero cell counts as solid. Each pass overwrites the whole row, so it needs no
        // clearing, and put writes by size, so the zero bytes do not cut it short.
        for (int x = 0; x < fieldWidth; ++x) row[x] = game.terrainMask[cellIndex(x, y)] ? static_cast<char>(255) : 0;
        out.put(row);
    }
    return out.close();
}
