// text_tokens.cpp -- the token reader. Every token is read whole, whatever
// its length, and never overflows a buffer.
#include "level/text_tokens.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace {
// Characters put back come out before the file is touched and are not counted against bytesLeft
// again.
int next(TokenReader& r) {
    if (r.pushbackCount > 0) return r.pushback[--r.pushbackCount];
    if (r.bytesLeft == 0) {
        // At the bound, one more byte is tried to tell a file that ends exactly there from one
        // that runs on. A file of exactly 1048576 bytes therefore leaves cut false.
        r.cut = r.cut || std::fgetc(r.file) != EOF;
        return EOF;
    }
    int c = std::fgetc(r.file);
    if (c != EOF) --r.bytesLeft;
    return c;
}

// EOF is not stored, since the following read meets the end again. The array works as a stack, so
// characters must go back in reverse order: for "7ex", first "x" and then "e".
void putBack(TokenReader& r, int c) {
    if (c != EOF && r.pushbackCount < 4) r.pushback[r.pushbackCount++] = c;
}

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Skips white space; returns the first other character, or EOF.
int firstOfToken(TokenReader& r) {
    int c = next(r);
    while (c != EOF && isBlank(c)) c = next(r);
    return c;
}

int digitValue(int c, int base) {
    // 99 lies above both 10 and 16, so a character that is no digit, EOF included, fails the base
    // test below and gives -1. So does 8 in base 8.
    int value = 99;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Returns false so that a reader can mark the failure and leave in one statement.
bool fail(TokenReader& r) {
    r.failed = true;
    return false;
}
}  // namespace

// A null file starts out failed, so the read functions return before they reach fgetc.
TokenReader tokenReader(FILE* file) { return TokenReader{file, file == nullptr, {}, 0, textFileBound, false}; }

bool readInteger(TokenReader& r, int32_t* target) {
    if (r.failed) return false;
    int c = firstOfToken(r);
    if (c == EOF) return fail(r);
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = next(r);
    }
    int base = 10;
    int64_t value = 0;
    bool digits = false;
    if (c == '0') {
        // The leading zero is itself a digit, so a plain "0" succeeds even though the loop below
        // finds nothing more. "010" gives 8 and "0x1F" gives 1 * 16 + 15 = 31.
        digits = true;
        c = next(r);
        base = 8;
        if (c == 'x' || c == 'X') {
            int after = next(r);
            if (digitValue(after, 16) >= 0) {
                base = 16;
                c = after;
            } else {
                // "0x" with no hexadecimal digit is the number 0 followed by "x".
                putBack(r, after);
            }
        }
    }
    for (int d = digitValue(c, base); d >= 0; d = digitValue(c, base)) {
        digits = true;
        // Once value passes INT32_MAX it stops growing, but the remaining digits are still
        // consumed. The largest step, INT32_MAX * 16 + 15, fits easily in 64 bits.
        if (value <= INT32_MAX) value = value * base + d;
        c = next(r);
    }
    putBack(r, c);
    if (!digits) {
        *target = 0;
        return fail(r);
    }
    // The sign is applied before the limits, so "-2147483648" is stored exactly while "2147483648"
    // becomes 2147483647.
    if (negative) value = -value;
    if (value > INT32_MAX) value = INT32_MAX;
    if (value < INT32_MIN) value = INT32_MIN;
    *target = static_cast<int32_t>(value);
    return true;
}

bool readReal(TokenReader& r, float* target) {
    if (r.failed) return false;
    int c = firstOfToken(r);
    if (c == EOF) return fail(r);
    std::string text;
    if (c == '+' || c == '-') {
        text += static_cast<char>(c);
        c = next(r);
    }
    bool digits = false;
    while (c >= '0' && c <= '9') {
        text += static_cast<char>(c);
        digits = true;
        c = next(r);
    }
    if (c == '.') {
        text += '.';
        c = next(r);
        while (c >= '0' && c <= '9') {
            text += static_cast<char>(c);
            digits = true;
            c = next(r);
        }
    }
    // Digits on either side of the point are enough: "5." and ".5" both pass. Unlike readInteger,
    // a failure here leaves the target untouched.
    if (!digits) {
        putBack(r, c);
        return fail(r);
    }
    if (c == 'e' || c == 'E') {
        int sign = next(r);
        int first = sign;
        if (sign == '+' || sign == '-') first = next(r);
        if (first >= '0' && first <= '9') {
            // The exponent joins the text after a digit has been seen, so strtod gets a complete
            // number such as "12e-3".
            text += 'e';
            if (sign == '+' || sign == '-') text += static_cast<char>(sign);
            for (c = first; c >= '0' && c <= '9'; c = next(r)) text += static_cast<char>(c);
        } else {
            // An exponent letter without digits ends the number before it.
            putBack(r, first);
            if (first != sign) putBack(r, sign);
        }
    }
    putBack(r, c);
    *target = static_cast<float>(std::strtod(text.c_str(), nullptr));
    return true;
}

bool skipToken(TokenReader& r) {
    if (r.failed) return false;
    int c = firstOfToken(r);
    if (c == EOF) return fail(r);
    while (c != EOF && !isBlank(c)) c = next(r);
    // The blank that ends the token is consumed with it. A token ended by the end of the file
    // still counts as skipped.
    return true;
}

bool readName(TokenReader& r, char* buffer, size_t capacity) {
    if (r.failed) return false;
    int c = firstOfToken(r);
    if (c == EOF) return fail(r);
    size_t length = 0;
    while (c != EOF && !isBlank(c)) {
        // Written as length + 1 because capacity - 1 would wrap round for a capacity of 0. With
        // capacity 4, "abcdef" is stored as "abc" and the loop still consumes the rest.
        if (length + 1 < capacity) buffer[length++] = static_cast<char>(c);
        c = next(r);
    }
    if (capacity > 0) buffer[length] = '\0';
    return true;
}
