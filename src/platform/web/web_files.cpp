// web_files.cpp -- files in the browser: the game folder packed with the page
// is the working directory /game, read only in spirit; whatever the game
// writes (its settings, its log) goes to the player's folder /player, which
// the browser keeps in IndexedDB, and is read from there from then on. Both
// are looked up without regard to letter case, with the packed folder's
// spelling. The big files of the game folder come from the site the first
// time the game opens them (the list of them is packed as /web/on_demand.txt).
#include <emscripten/emscripten.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/common/case_blind_files.h"
#include "platform/platform.h"
#include "platform/web/web_backend.h"

namespace {
constexpr const char* playerFolder = "/player/";
constexpr const char* onDemandList = "/web/on_demand.txt";

std::vector<std::string> onDemand;  // packed spellings, relative to /game

bool isFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The player's folder has the folders of the game folder it needs.
bool makeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// Where the player's copy of a path of the game folder is (or would be).
std::string playerPath(const std::string& packed) {
    std::string candidate = playerFolder + packed, resolved;
    if (resolveCaseBlind(candidate.c_str(), true, &resolved)) return resolved;
    return candidate;
}

const std::string* onDemandEntry(const std::string& packed) {
    for (const std::string& entry : onDemand)
        if (::strcasecmp(entry.c_str(), packed.c_str()) == 0) return &entry;
    return nullptr;
}

bool copyFile(const std::string& from, const std::string& to) {
    FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return false;
    FILE* out = std::fopen(to.c_str(), "wb");
    bool ok = out != nullptr;
    char buffer[8192];
    size_t got;
    while (ok && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0) ok = std::fwrite(buffer, 1, got, out) == got;
    std::fclose(in);
    if (out && std::fclose(out) != 0) ok = false;
    return ok;
}
}  // namespace

EM_ASYNC_JS(void, webStartFilesJs, (), { await wibbosPage.startFiles(); });
EM_ASYNC_JS(int, webFetchFileJs, (const char* path, const char* target), {
    return (await wibbosPage.fetchFile(UTF8ToString(path), UTF8ToString(target))) ? 1 : 0;
});
EM_JS(void, webFilesChangedJs, (), { wibbosPage.filesChanged(); });
EM_JS(void, webStoreFilesNowJs, (), { wibbosPage.syncFiles(); });

void webFilesStart() {
    webStartFilesJs();
    FILE* list = std::fopen(onDemandList, "r");
    if (!list) return;
    char line[512];
    while (std::fgets(line, sizeof line, list)) {
        std::string entry(line);
        while (!entry.empty() && (entry.back() == '\n' || entry.back() == '\r')) entry.pop_back();
        if (!entry.empty()) onDemand.push_back(entry);
    }
    std::fclose(list);
}

void webFilesChanged() { webFilesChangedJs(); }

FILE* platOpenFile(const char* path, const char* mode) {
    if (!path || !mode) return nullptr;
    bool writes = std::strpbrk(mode, "wa+") != nullptr;
    bool creates = std::strpbrk(mode, "wa") != nullptr;
    // The game folder's spelling; a new last part keeps the one given.
    std::string packed;
    if (!resolveCaseBlind(path, true, &packed)) return nullptr;
    std::string own = playerPath(packed);

    if (!writes) {
        if (isFile(own)) return std::fopen(own.c_str(), mode);
        if (!isFile(packed)) {
            const std::string* entry = onDemandEntry(packed);
            if (!entry || !webFetchFileJs(entry->c_str(), entry->c_str())) return nullptr;
            packed = *entry;
        }
        return std::fopen(packed.c_str(), mode);
    }

    if (!makeFolders(own)) return nullptr;
    // A file of the game folder opened to be changed is the player's copy of it.
    if (!isFile(own) && isFile(packed) && std::strchr(mode, 'w') == nullptr && !copyFile(packed, own))
        return nullptr;
    if (!creates && !isFile(own)) return nullptr;
    FILE* file = std::fopen(own.c_str(), mode);
    if (file) webFilesChanged();
    return file;
}

// The player's folder holds what the game writes: the replacing write of
// the POSIX backends there, and the browser stores the folder's change in
// one transaction.
bool platWriteFileReplacing(const char* path, const void* bytes, size_t size) {
    if (!path) return false;
    std::string packed;
    if (!resolveCaseBlind(path, true, &packed)) return false;
    std::string own = playerPath(packed);
    if (!makeFolders(own) || !writeFileReplacingCaseBlind(own.c_str(), bytes, size)) return false;
    // The settings are written when the player presses Start, and a reload
    // may follow at once: they go to the browser's store now, not with the
    // log's next batch.
    webStoreFilesNowJs();
    return true;
}
