// test_support.cpp -- shared test helpers.
#include "test_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/common/case_blind_files.h"
#include "services/game_clock.h"
#include "shell/level_setup.h"

TempGameFolder::TempGameFolder() {
    char pattern[] = "/tmp/wibbos-test-XXXXXX";
    path_ = ::mkdtemp(pattern);
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
}

TempGameFolder::~TempGameFolder() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

std::string tgaHeader(int width, int height, int bits) {
    std::string bytes(18, '\0');
    bytes[2] = 2;  // uncompressed true colour
    bytes[12] = static_cast<char>(width & 0xFF);
    bytes[13] = static_cast<char>(width >> 8);
    bytes[14] = static_cast<char>(height & 0xFF);
    bytes[15] = static_cast<char>(height >> 8);
    bytes[16] = static_cast<char>(bits);
    return bytes;
}

std::string makeTga(int width, int height, int bits, unsigned char (*alphaAt)(int x, int y)) {
    std::string bytes = tgaHeader(width, height, bits);
    int depth = bits / 8;
    bytes.reserve(18 + static_cast<size_t>(width) * height * depth);
    for (int row = height - 1; row >= 0; --row)
        for (int x = 0; x < width; ++x) {
            bytes += static_cast<char>(0x40);  // blue
            bytes += static_cast<char>(0x80);  // green
            bytes += static_cast<char>(0xC0);  // red
            if (depth == 4) bytes += static_cast<char>(alphaAt ? alphaAt(x, row) : 255);
        }
    return bytes;
}

void resetGameAndFake() {
    resetToProgramStart();
    fakeReset();
    useRealClock();
}

std::vector<std::string> logLines() {
    // The log is wherever the game's own case-blind lookup finds it.
    std::string path;
    if (!resolveCaseBlind("data/log.txt", false, &path)) return {};
    std::string text = readFile(path);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));  // an unterminated rest
    return lines;
}
