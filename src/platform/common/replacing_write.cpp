// replacing_write.cpp -- the replacing write of a whole file, and the open
// of regular files only that platOpenFile makes (case_blind_open.cpp). Shared
// by the POSIX backends and the tests' fake; the fake runs on Windows too,
// where the file system has no links, pipes or modes, hence the few
// stand-ins at the top.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "platform/common/case_blind_files.h"
#include "platform/platform.h"

namespace {
#ifdef _WIN32
constexpr int noFollow = 0, noBlock = 0, noTerminal = 0, closeOnExec = 0, binary = O_BINARY;
constexpr int overQuota = ENOSPC;
int syncFile(int fd) { return _commit(fd); }
void keepMode(int, mode_t) {}
void waitForData(int) {}
#else
constexpr int noFollow = O_NOFOLLOW, noBlock = O_NONBLOCK, noTerminal = O_NOCTTY, closeOnExec = O_CLOEXEC,
              binary = 0;
constexpr int overQuota = EDQUOT;
int syncFile(int fd) { return ::fsync(fd); }
void keepMode(int fd, mode_t mode) { ::fchmod(fd, mode); }
// The open did not wait for a writer; the reads that follow may.
void waitForData(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK); }
#endif

bool isRegular(int fd) {
    struct stat info;
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

bool writeAll(int fd, const void* bytes, size_t size) {
    const char* at = static_cast<const char*>(bytes);
    while (size > 0) {
        auto written = ::write(fd, at, static_cast<unsigned>(size));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        at += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Where the file is to be written: where a link points, else the path
// itself. False for a link that leads nowhere (a loop), which is left alone.
bool writtenAt(const std::string& resolved, std::filesystem::path* target) {
    std::error_code failed;
    *target = resolved;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(*target, failed))) return true;
    *target = std::filesystem::weakly_canonical(*target, failed);
    return !failed;
}

// Made fresh and only by us: the name is new (O_EXCL), and a link found under
// it is refused rather than followed, so nothing planted beside the file
// is ever written through. -1 with errno when the folder takes no new file.
int createTemporary(const std::filesystem::path& target, int mode, std::string* name) {
    std::random_device seed;
    std::mt19937_64 draw(seed());
    for (int attempt = 0; attempt < 50; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%016llx.new", static_cast<unsigned long long>(draw()));
        *name = (target.parent_path() / ("." + target.filename().string() + suffix)).string();
        int fd = ::open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | noFollow | closeOnExec | binary, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Without room for a new name (a folder the player may not write in, a full
// disk), a regular file that can be written takes the new bytes over its
// old ones; written from the start and only then cut, so it is never left
// empty on the way.
bool writeInPlace(const std::filesystem::path& target, const void* bytes, size_t size) {
    int fd = ::open(target.string().c_str(), O_WRONLY | noFollow | noBlock | noTerminal | closeOnExec | binary);
    if (fd < 0) return false;
    bool ok = isRegular(fd) && writeAll(fd, bytes, size) && ::ftruncate(fd, static_cast<off_t>(size)) == 0 &&
              syncFile(fd) == 0;
    return ::close(fd) == 0 && ok;
}
}  // namespace

FILE* openRegularFile(const char* resolved, const char* mode) {
    bool creates = std::strchr(mode, 'w') || std::strchr(mode, 'a');
    bool both = std::strchr(mode, '+') != nullptr;
    int flags = both ? O_RDWR : (creates ? O_WRONLY : O_RDONLY);
    if (creates) flags |= O_CREAT;
    if (std::strchr(mode, 'a')) flags |= O_APPEND;
    // Not blocking: a pipe or a terminal under a game file's name would hold
    // the open (and the game) until something wrote to it.
    int fd = ::open(resolved, flags | noBlock | noTerminal | closeOnExec | binary, 0666);
    if (fd < 0) return nullptr;
    // A folder, a pipe or a device under the name counts as no file at all;
    // only then may a "w" cut the old content.
    if (!isRegular(fd) || (std::strchr(mode, 'w') && ::ftruncate(fd, 0) != 0)) {
        ::close(fd);
        errno = ENOENT;
        return nullptr;
    }
    waitForData(fd);
    FILE* file = ::fdopen(fd, mode);
    if (!file) ::close(fd);
    return file;
}

bool writeFileReplacingCaseBlind(const char* path, const void* bytes, size_t size) {
    std::string resolved;
    if (!path || !resolveCaseBlind(path, true, &resolved)) return false;
    std::filesystem::path target;
    if (!writtenAt(resolved, &target)) return false;
    struct stat old;
    bool existed = ::stat(target.string().c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) return false;

    // A new file gets what the player's umask gives; a replaced one its old
    // mode, which the temporary file takes before it takes the name.
    std::string temporary;
    int fd = createTemporary(target, existed ? 0600 : 0666, &temporary);
    if (fd < 0) {
        bool noRoom = errno == EACCES || errno == EPERM || errno == ENOSPC || errno == overQuota || errno == EROFS;
        return existed && noRoom && writeInPlace(target, bytes, size);
    }
    if (existed) keepMode(fd, old.st_mode & 07777);
    bool ok = writeAll(fd, bytes, size) && syncFile(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    std::error_code failed;
    if (ok) std::filesystem::rename(temporary, target, failed);
    if (ok && !failed) return true;
    std::filesystem::remove(temporary, failed);
    return false;
}
