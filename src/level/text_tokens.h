// text_tokens.h -- the reader of the game's small text files (level file,
// music list, settings, map list): white-space separated tokens, integers
// taking their base from their prefix, and a failure that sticks: after the
// first read that fails, no read stores anything. Reading stops at a size
// bound, so no file keeps a reader busy for ever.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// No real file of these comes near this size; an endless input (a device,
// a runaway file) reads as if it ended here.
constexpr long textFileBound = 1L << 20;

struct TokenReader {
    FILE* file;
    bool failed;
    int pushback[4];   // characters looked at and put back, last on top
    int pushbackCount;
    long bytesLeft;    // of textFileBound
    bool cut;          // the file went on past the bound
};

TokenReader tokenReader(FILE* file);

// An optional sign and digits: 0x/0X makes them hexadecimal, a leading 0
// octal. Reading stops at the first character that cannot continue the
// number, which stays for the next read ("08" reads 0 and leaves "8"). A
// token with no digit at all stores 0 and fails; the end of the file fails
// without storing. Values beyond 32 bits saturate.
bool readInteger(TokenReader& reader, int32_t* target);
// An optional sign, digits, an optional point with digits and an optional
// exponent, converted in double precision and stored as a float.
bool readReal(TokenReader& reader, float* target);
// Skips one token of any length.
bool skipToken(TokenReader& reader);
// Reads one token into buffer, cut to capacity - 1 characters; the rest of
// the token is skipped.
bool readName(TokenReader& reader, char* buffer, size_t capacity);
