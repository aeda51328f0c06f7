// branch_workers.cpp -- the forked workers of the sweep and the pipes that
// bring their results home. Native only, like the sweep itself.
#include "branch_workers.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "wibbos-sweep: %s\n", what);
    std::exit(2);
}

// One result travels as the branch number and its value.
struct Result {
    int64_t branch;
    int32_t value;
};

// A worker's life: its share of the branches, one result per branch as
// soon as it is known, then out without running the parent's exit work.
[[noreturn]] void work(int index, int workers, long count, const std::function<int(long)>& branch, int out) {
    for (long b = index; b < count; b += workers) {
        Result r{b, branch(b)};
        const char* bytes = reinterpret_cast<const char*>(&r);
        std::size_t sent = 0;
        while (sent < sizeof r) {
            ssize_t n = write(out, bytes + sent, sizeof r - sent);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) _exit(3);
            sent += static_cast<std::size_t>(n);
        }
    }
    close(out);
    _exit(0);
}
}  // namespace

int coreCount() {
    unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

std::vector<int> runBranches(long count, int workers, const std::function<int(long)>& branch) {
    std::vector<int> results(static_cast<std::size_t>(count), -1);
    if (workers > count) workers = static_cast<int>(count);
    if (workers <= 1) {
        for (long b = 0; b < count; ++b) results[static_cast<std::size_t>(b)] = branch(b);
        return results;
    }
    // What this process has printed must not be printed again by a worker.
    std::fflush(nullptr);
    std::vector<pid_t> children;
    std::vector<pollfd> pipes;
    std::vector<std::vector<char>> pending(static_cast<std::size_t>(workers));
    for (int w = 0; w < workers; ++w) {
        int ends[2];
        if (pipe(ends) != 0) fail("cannot make a pipe for a worker");
        pid_t child = fork();
        if (child < 0) fail("cannot start a worker process");
        if (child == 0) {
            close(ends[0]);
            for (const pollfd& other : pipes) close(other.fd);
            work(w, workers, count, branch, ends[1]);
        }
        close(ends[1]);
        children.push_back(child);
        pipes.push_back(pollfd{ends[0], POLLIN, 0});
    }
    // Read every pipe as it fills, so no worker waits on a full one.
    long received = 0;
    int open = workers;
    while (open > 0) {
        if (poll(pipes.data(), pipes.size(), -1) < 0) {
            if (errno == EINTR) continue;
            fail("cannot wait for the workers");
        }
        for (std::size_t w = 0; w < pipes.size(); ++w) {
            if (pipes[w].fd < 0 || !(pipes[w].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            ssize_t n = read(pipes[w].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                close(pipes[w].fd);
                pipes[w].fd = -1;
                --open;
                continue;
            }
            std::vector<char>& bytes = pending[w];
            bytes.insert(bytes.end(), buffer, buffer + n);
            std::size_t used = 0;
            for (; used + sizeof(Result) <= bytes.size(); used += sizeof(Result)) {
                Result r;
                std::copy(bytes.begin() + static_cast<long>(used), bytes.begin() + static_cast<long>(used + sizeof r),
                          reinterpret_cast<char*>(&r));
                if (r.branch < 0 || r.branch >= count) fail("a worker sent a branch it does not have");
                results[static_cast<std::size_t>(r.branch)] = r.value;
                ++received;
            }
            bytes.erase(bytes.begin(), bytes.begin() + static_cast<long>(used));
        }
    }
    bool allWell = true;
    for (pid_t child : children) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        allWell = allWell && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    if (!allWell || received != count) fail("a worker ended before its branches were played");
    return results;
}
