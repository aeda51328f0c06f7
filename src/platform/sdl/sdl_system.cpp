// sdl_system.cpp -- SDL2 counter, sound effects, music, file replacement and
// the shell's document opener.
#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "platform/common/case_blind_files.h"
#include "platform/common/file_url.h"
#include "platform/platform.h"

bool platCounterFrequency(int64_t* countsPerSecond) {
    Uint64 frequency = SDL_GetPerformanceFrequency();
    if (frequency == 0 || frequency > static_cast<Uint64>(INT64_MAX)) return false;
    *countsPerSecond = static_cast<int64_t>(frequency);
    return true;
}
int64_t platCounterReading() { return static_cast<int64_t>(SDL_GetPerformanceCounter()); }
uint32_t platMillisecondTimer() { return SDL_GetTicks(); }

// ---- audio device, shared by effects and music ----------------------------
// The effects open the mixer on first use and keep it; the music's init and
// close only count as its own session on top of that, so closing the music
// never cuts off an effect.
namespace {
bool audioTried = false;
bool audioOpen = false;

bool ensureAudio(int rate) {
    if (audioOpen) return true;
    if (audioTried) return false;
    audioTried = true;
    Mix_Init(MIX_INIT_OGG);
    bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudio(rate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // A machine without a sound device, or whose sound system does not
        // start, still plays: the mixer runs on the silent output, as it
        // would on a muted card.
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(rate, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
            return false;
    }
    Mix_AllocateChannels(16);
    audioOpen = true;
    return true;
}

struct CachedWave {
    std::string path;
    Mix_Chunk* chunk;
};
CachedWave waves[16];
int waveCount = 0;

Mix_Chunk* loadWave(const char* path) {
    for (int i = 0; i < waveCount; ++i)
        if (waves[i].path == path) return waves[i].chunk;
    // Through the game's own open, so that a pipe or a device under the
    // name is a missing file and not a wait for ever.
    Mix_Chunk* chunk = nullptr;
    if (FILE* file = platOpenFile(path, "rb")) {
        if (SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE)) chunk = Mix_LoadWAV_RW(stream, 1);
        else std::fclose(file);
    }
    // A missing file is remembered as silent, so it is not looked up per call.
    if (waveCount < 16) waves[waveCount++] = CachedWave{path, chunk};
    return chunk;
}
}  // namespace

void platPlayWave(const char* path) {
    if (!ensureAudio(44100)) return;
    Mix_Chunk* chunk = loadWave(path);
    if (chunk) Mix_PlayChannel(-1, chunk, 0);
}

struct PlatMusicStream {
    Mix_Music* music;
};

namespace {
bool musicSession = false;
}

bool platMusicInit(int mixRate, int softwareChannels, unsigned) {
    if (!ensureAudio(mixRate)) return false;
    if (softwareChannels > Mix_AllocateChannels(-1)) Mix_AllocateChannels(softwareChannels);
    musicSession = true;
    return true;
}

namespace {
// A device or a pipe as a track would be read for ever (or never begin).
bool isRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
}  // namespace

// The music is Ogg Vorbis, here as in the Windows build, whatever the name
// says: the mixer's other decoders trust their headers (a WAV announcing no
// channels divides by zero inside it), while a damaged Ogg stream only fails
// to open. Anything else is a track that cannot be opened.
PlatMusicStream* platMusicOpenLooping(const char* path) {
    if (!musicSession) return nullptr;
    std::string resolved;
    if (!resolveCaseBlind(path, false, &resolved) || !isRegularFile(resolved)) return nullptr;
    SDL_RWops* file = SDL_RWFromFile(resolved.c_str(), "rb");
    if (!file) return nullptr;
    Mix_Music* music = Mix_LoadMUSType_RW(file, MUS_OGG, 1);
    if (!music) return nullptr;
    return new PlatMusicStream{music};
}

void platMusicPlay(int, PlatMusicStream* stream) {
    if (stream) Mix_PlayMusic(stream->music, -1);
}

void platMusicCloseStream(PlatMusicStream* stream) {
    if (!stream) return;
    Mix_HaltMusic();
    Mix_FreeMusic(stream->music);
    delete stream;
}

void platMusicClose() {
    if (musicSession) Mix_HaltMusic();
    musicSession = false;
}

// ---- files --------------------------------------------------------------------
bool platWriteFileReplacing(const char* path, const void* bytes, size_t size) {
    return writeFileReplacingCaseBlind(path, bytes, size);
}

// ---- shell ------------------------------------------------------------------
void platOpenDocument(const char* path) {
    std::string resolved;
    if (!resolveCaseBlind(path, false, &resolved)) resolved = path;
    char* absolute = realpath(resolved.c_str(), nullptr);
    std::string url = fileUrl(absolute ? absolute : resolved);
    std::free(absolute);
    SDL_OpenURL(url.c_str());
}
