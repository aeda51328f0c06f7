// runner_options.cpp -- reads the runner's command line into RunnerOptions.
#include "runner_options.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The sign is taken off first and the digits go through parseUnsigned, so "-" alone fails as empty
// text and a leading "+" is refused.
bool parseSigned32(const std::string& text, int32_t* value) {
    bool negative = !text.empty() && text[0] == '-';
    uint64_t magnitude;
    // After a minus sign the limit is one higher, because int32_t reaches down to -2147483648 but
    // up only to 2147483647.
    if (!parseUnsigned(negative ? text.substr(1) : text, negative ? 2147483648u : 2147483647u, &magnitude))
        return false;
    *value = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude));
    return true;
}
}  // namespace

// The shape is checked by hand before strtod runs, since strtod alone would also take signs,
// leading spaces, exponents, hex and "inf". Both "5." and ".5" are refused, and value is written
// only on success.
bool parsePlainDecimal(const std::string& text, double* value) {
    size_t i = 0, n = text.size();
    size_t digits = 0;
    while (i < n && isDigit(text[i])) ++i, ++digits;
    if (digits == 0) return false;
    if (i < n && text[i] == '.') {
        ++i;
        size_t fraction = 0;
        while (i < n && isDigit(text[i])) ++i, ++fraction;
        if (fraction == 0) return false;
    }
    if (i != n) return false;
    double parsed = std::strtod(text.c_str(), nullptr);
    // A long enough run of digits has the right shape but overflows to infinity.
    if (!std::isfinite(parsed)) return false;
    *value = parsed;
    return true;
}

bool parseUnsigned(const std::string& text, uint64_t largest, uint64_t* value) {
    if (text.empty()) return false;
    uint64_t result = 0;
    for (char c : text) {
        if (!isDigit(c)) return false;
        uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests result * 10 + digit <= largest without computing it. With largest 2147483647 and
        // result 214748364, a 7 passes, since 2147483640 / 10 is 214748364, but an 8 fails, since
        // 2147483639 / 10 is 214748363. The first test keeps largest - digit from wrapping below
        // zero.
        if (digit > largest || result > (largest - digit) / 10) return false;  // never overflows
        result = result * 10 + digit;
    }
    *value = result;
    return true;
}

std::string quotable(const std::string& text) {
    constexpr size_t longest = 200;
    std::string quoted;
    for (char c : text) {
        // Reached only when another character is waiting, so a text of exactly 200 characters
        // comes back whole.
        if (quoted.size() == longest) return quoted + "...";
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and would
        // turn into '?'.
        quoted.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c);
    }
    return quoted;
}

std::string sizeBoundReason(long bound) {
    return "runs on past " + std::to_string(bound) + " bytes, far more than any real one holds";
}

// Values go into options as they are read, so after a failure the earlier ones are already set.
bool parseRunnerOptions(int argc, const char* const* argv, RunnerOptions* options, std::string* error) {
    std::set<std::string> seen;
    bool hasMap = false;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // Takes no value and may be repeated; the arguments after it are still checked.
        if (flag == "--version") {
            options->showVersion = true;
            continue;
        }
        static const char* const known[] = {"--map",  "--skill",  "--data",  "--frame-ms", "--seed",
                                            "--replay", "--max-ms", "--state", "--mask"};
        bool isKnown = false;
        for (const char* name : known) isKnown = isKnown || flag == name;
        if (!isKnown) {
            *error = "unknown argument '" + quotable(flag) + "'";
            return false;
        }
        if (!seen.insert(flag).second) {
            *error = flag + " is given twice";
            return false;
        }
        if (i + 1 >= argc) {
            *error = flag + " needs a value";
            return false;
        }
        // The next argument is the value whatever it looks like: "--map --seed" fails as a bad map
        // number, not as a missing value.
        std::string value = argv[++i];
        // Returns false so that a branch can set the error and leave in one statement.
        auto bad = [&](const char* what) {
            *error = flag + " '" + quotable(value) + "': " + what;
            return false;
        };
        if (flag == "--map") {
            if (!parseSigned32(value, &options->mapNumber)) return bad("not a map number");
            hasMap = true;
        } else if (flag == "--skill") {
            if (value != "1" && value != "2") return bad("the skill level is 1 (Trainee) or 2 (Expert)");
            options->skillLevel = value == "1" ? 1 : 2;
        } else if (flag == "--data") {
            if (value.empty()) return bad("no folder named");
            options->dataFolder = value;
        } else if (flag == "--frame-ms") {
            // parsePlainDecimal lets 0 through, so it is refused here.
            if (!parsePlainDecimal(value, &options->frameMs) || !(options->frameMs > 0))
                return bad("not a positive decimal number");
            // Below this a level's ten minutes would take billions of passes.
            if (options->frameMs < smallestFrameMs) return bad("below the smallest frame time, 0.01 ms");
        } else if (flag == "--seed") {
            uint64_t seed;
            if (!parseUnsigned(value, 0xFFFFFFFFu, &seed)) return bad("not a whole number from 0 to 4294967295");
            options->seed = static_cast<uint32_t>(seed);
        } else if (flag == "--replay" || flag == "--state" || flag == "--mask") {
            if (value.empty()) return bad("no file named");
            (flag == "--replay" ? options->replayPath : flag == "--state" ? options->statePath : options->maskPath) =
                value;
        } else if (flag == "--max-ms") {
            if (!parsePlainDecimal(value, &options->maxMs)) return bad("not a decimal number of milliseconds");
            // Tells a given limit of 0 from no limit at all.
            options->hasMaxMs = true;
        }
    }
    // Checked after the loop, so flags may come in any order.
    if (!hasMap && !options->showVersion) {
        *error = "--map N is required";
        return false;
    }
    return true;
}
