// case_blind_open.cpp -- platOpenFile for the POSIX backends whose game
// folder is one plain folder (SDL and the fake); the web backend opens files
// over its two folders itself (web_files.cpp).
#include <cstring>
#include <string>

#include "platform/common/case_blind_files.h"
#include "platform/platform.h"

FILE* platOpenFile(const char* path, const char* mode) {
    if (!path || !mode) return nullptr;
    bool creates = std::strchr(mode, 'w') || std::strchr(mode, 'a');
    std::string resolved;
    if (!resolveCaseBlind(path, creates, &resolved)) return nullptr;
    return openRegularFile(resolved.c_str(), mode);
}
