// test_support.cpp -- shared test helpers.
#include "test_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/common/case_blind_files.h"
#include "services/game_clock.h"
#include "shell/level_setup.h"

// Supplies the tests with a temporary working directory, file and TGA helpers, a common reset, the
// event log as lines, and shell quoting that suits the system. The process's working directory is
// the shared state here: TempGameFolder moves it, and relative paths given to the file helpers
// resolve against it. The shell helpers depend on systemFacts(), which probes the machine on first
// use inside a TempGameFolder of its own and then returns to the caller's folder. Objects of that
// class must therefore end in the reverse order of their creation.
TempGameFolder::TempGameFolder() {
    std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device seed;
    std::mt19937 names(seed());
    std::filesystem::path folder;
    // create_directory returns false for a folder that already exists, so a taken name leads to
    // another draw; other errors throw.
    do folder = base / ("wibbos-test-" + std::to_string(names()));
    while (!std::filesystem::create_directory(folder));
    path_ = folder.generic_string();
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
}

TempGameFolder::~TempGameFolder() {
    // Leaves the folder before deleting it, since Windows does not remove a process's current
    // directory.
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    // Removal needs write access to the folder, which a test may have taken away. The error_code
    // overloads keep failures from throwing out of the destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    // Binary mode keeps line ends as given, and truncation lets a test reuse one file name for
    // picture after picture.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

std::vector<std::string> entryNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator promises no order, so comparisons need the sort.
    std::sort(names.begin(), names.end());
    return names;
}

std::string tgaHeader(int width, int height, int bits) {
    std::string bytes(18, '\0');
    bytes[2] = 2;  // uncompressed true colour
    // Sizes are stored low byte first: 640 becomes 0x80, 0x02.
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
    // Starts with the bottom row, so the first pixel stored is (0, height - 1), while alphaAt
    // still receives y counted from the top. At 24 bits alphaAt is not called; at 32 bits a null
    // alphaAt means 255.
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
    // A CR LF at the very end adds no empty line, but a blank line in the middle is kept as an
    // empty string.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));  // an unterminated rest
    return lines;
}

void setReadOnly(const std::string& path, bool readOnly) {
    using std::filesystem::perms;
    perms writes = perms::owner_write | perms::group_write | perms::others_write;
    // Only the write bits are added or removed; the read and execute bits stay as they were.
    std::filesystem::permissions(path, writes, readOnly ? std::filesystem::perm_options::remove
                                                        : std::filesystem::perm_options::add);
}

namespace {
SystemFacts probeSystem() {
    TempGameFolder here;
    SystemFacts facts{};

    writeFile("probe.txt", "x");
    // Where letter case is ignored, the other spelling finds the file just written.
    facts.caseSensitiveNames = !fileExists("PROBE.TXT");

    setReadOnly("probe.txt", true);
    FILE* writing = std::fopen("probe.txt", "ab");
    facts.readOnlyFileRefusesWrites = writing == nullptr;
    if (writing) std::fclose(writing);
    setReadOnly("probe.txt", false);

    std::filesystem::create_directory("locked");
    setReadOnly("locked", true);
    FILE* created = std::fopen("locked/new.txt", "wb");
    facts.readOnlyFolderRefusesNewFiles = created == nullptr;
    if (created) std::fclose(created);
    // Write access has to come back, or the folder's contents could not be deleted at the end.
    setReadOnly("locked", false);

    FILE* folder = std::fopen("locked", "rb");
    facts.folderOpensAsFile = folder != nullptr;
    if (folder) std::fclose(folder);

    std::error_code failed;
    // A system that refuses links reports it through the error code, so the refusal becomes a fact
    // instead of an exception.
    std::filesystem::create_symlink("probe.txt", "link.txt", failed);
    facts.symbolicLinks = !failed && std::filesystem::is_symlink("link.txt");
    facts.endlessDevice = facts.symbolicLinks && std::filesystem::exists("/dev/zero");

    FILE* text = std::fopen("text.txt", "w");
    if (text) {
        std::fputs("\n", text);
        std::fclose(text);
    }
    facts.textLinesEndInCrLf = readFile("text.txt") == "\r\n";

    // sh reports an exit status in the high byte of a wait status; cmd gives
    // the program's exit code as it is.
    facts.posixShell = std::system("exit 3") != 3;
    return facts;
}
}  // namespace

const SystemFacts& systemFacts() {
    // The probe runs once, at the first call. probeSystem must not use a helper that asks
    // systemFacts(), because this static would still be under construction.
    static const SystemFacts facts = probeSystem();
    return facts;
}

int commandExitStatus(int raw) {
    if (!systemFacts().posixShell) return raw;
    if ((raw & 0x7f) != 0) return -1;  // ended by a signal
    // An exit status of 3 arrives as 768, and 768 >> 8 is 3.
    return (raw >> 8) & 0xff;
}

std::string commandQuoted(const std::string& argument) {
    if (!systemFacts().posixShell) return "\"" + argument + "\"";
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string commandLine(const std::string& command) {
    return systemFacts().posixShell ? command : "\"" + command + "\"";
}

bool commandCarries(const std::string& argument) {
    if (systemFacts().posixShell) return true;
    // A percent sign is refused too, since cmd expands variables even between double quotes.
    return argument.find_first_of("\r\n\"%") == std::string::npos;
}
