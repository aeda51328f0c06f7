// sdl_sound_backend_test.cpp -- the SDL2 sound backend on SDL's silent
// output: a sound system that does not start still gives the silent output,
// and only a track the mixer can play safely opens as music.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"

namespace {
// A PCM WAV file of a second of silence with the given header values.
std::string waveFile(uint16_t channels, uint32_t rate, uint16_t bits) {
    auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
    auto u32 = [&](uint32_t v) { return u16(static_cast<uint16_t>(v & 0xFFFF)) + u16(static_cast<uint16_t>(v >> 16)); };
    uint16_t blockAlign = static_cast<uint16_t>(channels * bits / 8);
    std::string samples(4000, '\0');
    std::string format = u16(1) + u16(channels) + u32(rate) + u32(rate * blockAlign) + u16(blockAlign) + u16(bits);
    std::string body = "WAVEfmt " + u32(static_cast<uint32_t>(format.size())) + format + "data" +
                       u32(static_cast<uint32_t>(samples.size())) + samples;
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
}  // namespace

// Runs first, in a child of its own, so that no earlier test has the sound
// system running already.
TEST(SdlSound, SoundSystemThatDoesNotStartFallsBackToTheSilentOutput) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("SDL_AUDIODRIVER", "no-such-sound-system", 1);
        bool ready = platMusicInit(22050, 16, 0);
        platMusicClose();
        std::_Exit(ready ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the music library did not start";
}

TEST(SdlSound, OnlyAnOggTrackThatIsARegularFileOpens) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    char pattern[] = "/tmp/wibbos-sound-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    std::string folder = pattern;
    std::filesystem::copy_file(std::string(WIBBOS_GAME_DIR) + "/Data/music/meadow_walk.ogg", folder + "/track.ogg");
    std::string ogg;
    {
        std::ifstream in(folder + "/track.ogg", std::ios::binary);
        ogg.assign(std::istreambuf_iterator<char>(in), {});
    }
    writeBytes(folder + "/no-channels.wav", waveFile(0, 22050, 16));
    writeBytes(folder + "/no-rate.wav", waveFile(1, 0, 16));
    writeBytes(folder + "/sound.wav", waveFile(1, 22050, 16));
    writeBytes(folder + "/sound-named.ogg", waveFile(0, 22050, 16));
    writeBytes(folder + "/cut.ogg", ogg.substr(0, 100));
    writeBytes(folder + "/empty.ogg", "");
    std::filesystem::create_symlink("/dev/zero", folder + "/zero.ogg");
    std::filesystem::create_directory(folder + "/folder.ogg");
    ASSERT_EQ(::mkfifo((folder + "/pipe.ogg").c_str(), 0600), 0);

    ASSERT_TRUE(platMusicInit(22050, 16, 0));
    const struct {
        const char* name;
        bool opens;
    } cases[] = {
        {"track.ogg", true},          // the game's own tune
        {"TRACK.OGG", true},          // found without regard to letter case
        {"no-channels.wav", false},   // would divide by zero inside the mixer
        {"no-rate.wav", false},
        {"sound.wav", false},         // not Ogg Vorbis
        {"sound-named.ogg", false},   // the name does not make it Ogg
        {"cut.ogg", false},
        {"empty.ogg", false},
        {"zero.ogg", false},          // a device: endless
        {"folder.ogg", false},
        {"pipe.ogg", false},          // would wait for a writer
        {"missing.ogg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlatMusicStream* stream = platMusicOpenLooping((folder + "/" + c.name).c_str());
        EXPECT_EQ(stream != nullptr, c.opens);
        if (!stream) continue;
        platMusicPlay(0, stream);
        SDL_Delay(100);  // the mixer decodes a few blocks in the background
        platMusicCloseStream(stream);
    }
    platMusicClose();
    std::filesystem::remove_all(folder);
}

// A sound effect is opened as every game file is: a pipe, a device or a
// folder under its name plays nothing and never holds the game. The alarm
// turns a wait for ever into a failure.
TEST(SdlSound, AnEffectThatIsNoRegularFilePlaysNothingAtOnce) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    char pattern[] = "/tmp/wibbos-effects-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    std::string folder = pattern;
    writeBytes(folder + "/sound.wav", waveFile(1, 22050, 16));
    ASSERT_EQ(::mkfifo((folder + "/pipe.wav").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder + "/zero.wav");
    std::filesystem::create_directory(folder + "/folder.wav");
    ::alarm(20);
    for (const char* name : {"pipe.wav", "zero.wav", "folder.wav", "sound.wav", "pipe.wav"})
        platPlayWave((folder + "/" + name).c_str());
    ::alarm(0);
    std::filesystem::remove_all(folder);
}
