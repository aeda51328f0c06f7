// case_blind_files.h -- path lookup for file systems that tell letter cases
// apart, and the file services built on it, shared by the POSIX backends
// (SDL and the fake): platOpenFile and platWriteFileReplacing.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Resolves a relative or absolute path component by component, each matched
// without regard to letter case when no exact match exists. With
// lastMayBeNew, a missing last component keeps its given spelling (for
// creation). Returns false when a component cannot be found.
bool resolveCaseBlind(const char* path, bool lastMayBeNew, std::string* resolved);

// Opens a resolved path like fopen, but only a regular file, and without
// waiting on a pipe or a device (replacing_write.cpp).
FILE* openRegularFile(const char* resolved, const char* mode);
// platWriteFileReplacing on POSIX (replacing_write.cpp).
bool writeFileReplacingCaseBlind(const char* path, const void* bytes, size_t size);
