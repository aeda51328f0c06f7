// case_blind_files.cpp -- case-blind lookup for POSIX.
#include "platform/common/case_blind_files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace {
// True for files and folders alike; a path that stat cannot reach counts as absent.
bool exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// Finds an entry of folder whose name equals name but for letter case.
bool findEntry(const std::string& folder, const std::string& name, std::string* found) {
    // An empty folder means that a relative path is still at its first component, so the working
    // folder is searched.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    bool ok = false;
    while (struct dirent* entry = ::readdir(dir)) {
        // When several entries differ in letter case alone, the first one readdir delivers wins.
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            *found = entry->d_name;
            ok = true;
            break;
        }
    }
    ::closedir(dir);
    return ok;
}
}  // namespace

// Builds the result from the left, so each folder is already in its real spelling when the next
// part is looked up. With "Data/Maps" on disk, "data/maps" becomes "Data" and then "Data/Maps". On
// failure, resolved is not written.
bool resolveCaseBlind(const char* path, bool lastMayBeNew, std::string* resolved) {
    std::string result;
    const char* p = path;
    if (*p == '/') {
        result = "/";
        while (*p == '/') ++p;
    }
    while (*p) {
        const char* end = std::strchr(p, '/');
        std::string part = end ? std::string(p, end) : std::string(p);
        bool last = !end;
        p = end ? end + 1 : p + part.size();
        while (*p == '/') ++p;
        if (part.empty() || part == ".") continue;
        // Trailing slashes do not count as a further component: in "Data/New/", "New" is still the
        // last.
        last = last || *p == '\0';
        std::string candidate = result.empty() || result == "/" ? result + part : result + "/" + part;
        // An exact match wins without a folder scan, and ".." is taken as it stands.
        if (part != ".." && !exists(candidate)) {
            std::string actual;
            std::string folder = result;
            if (findEntry(folder, part, &actual)) {
                candidate = folder.empty() || folder == "/" ? folder + actual : folder + "/" + actual;
            } else if (!(last && lastMayBeNew)) {
                return false;
            }
        }
        result = candidate;
    }
    *resolved = result.empty() ? "." : result;
    return true;
}

bool platWorkingFolder(char* path, size_t capacity) { return capacity > 0 && ::getcwd(path, capacity) != nullptr; }

bool platFolderExists(const char* path) {
    std::string resolved;
    struct stat info;
    // The order matters: resolved is filled by the lookup before stat uses it. A regular file of
    // that name gives false.
    return path && resolveCaseBlind(path, false, &resolved) && ::stat(resolved.c_str(), &info) == 0 &&
           S_ISDIR(info.st_mode);
}
