// case_blind_files.h -- path lookup for file systems that tell letter cases
// apart, and the file services built on it, shared by the POSIX backends
// (SDL and the fake).
#pragma once

#include <string>

// Resolves a relative or absolute path component by component, each matched
// without regard to letter case when no exact match exists. With
// lastMayBeNew, a missing last component keeps its given spelling (for
// creation). Returns false when a component cannot be found.
bool resolveCaseBlind(const char* path, bool lastMayBeNew, std::string* resolved);

// platReplaceFile on POSIX: rename, which replaces the target atomically.
bool replaceFileCaseBlind(const char* from, const char* to);
