// fuzz_support.cpp -- the private game folder of a fuzz target.
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
std::string startFolder;
std::string gameFolder;

void enter(const std::string& folder) {
    if (::chdir(folder.c_str()) != 0) std::abort();
}
}  // namespace

InputFolder::InputFolder() {
    // Only the first InputFolder makes the folder; later ones enter it again and find the files
    // earlier inputs left there.
    if (gameFolder.empty()) {
        startFolder = std::filesystem::current_path().string();
        char pattern[] = "/tmp/wibbos-fuzz-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        gameFolder = pattern;
        std::filesystem::create_directories(gameFolder + "/Data/Maps");
        std::filesystem::create_directories(gameFolder + "/Data/music");
        std::filesystem::create_directories(gameFolder + "/Data/Textures");
        // Registered after gameFolder was constructed, so it runs before that string is destroyed.
        // The error_code overload reports a failed removal without throwing during exit.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(gameFolder, ignored);
        });
    }
    enter(gameFolder);
}

InputFolder::~InputFolder() { enter(startFolder); }

void writeInput(const char* path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path, "wb");
    if (!file) std::abort();
    // An empty input skips the write and leaves an empty file.
    if (size && std::fwrite(data, 1, size, file) != size) std::abort();
    // Buffered bytes may reach the disk only here, so closing can fail too.
    if (std::fclose(file) != 0) std::abort();
}
