// web_audio.cpp -- sound effects and the looping music through Web Audio
// (web_backend.pre.js). The files are read from the game folder here and
// decoded by the browser; effects once each, the music track when it opens.
// Until the player's first click or key the browser keeps the sound off,
// and where it has none the game plays silently, as on a machine without a
// sound card.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {
// Far above any effect or track of the game; a bigger file is not sound.
constexpr long largestSoundFile = 64L * 1024 * 1024;

bool readWhole(const char* path, std::vector<unsigned char>* bytes) {
    FILE* file = platOpenFile(path, "rb");
    if (!file) return false;
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(file) : -1;
    ok = ok && size > 0 && size <= largestSoundFile && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        bytes->resize(static_cast<size_t>(size));
        ok = std::fread(bytes->data(), 1, bytes->size(), file) == bytes->size();
    }
    std::fclose(file);
    return ok;
}

struct Effect {
    std::string path;
    bool present;
};
std::vector<Effect> effects;  // the number of an effect is its place here

bool musicSession = false;
}  // namespace

EM_JS(void, webLoadEffect, (int number, const unsigned char* bytes, int size), {
    wibbosPage.loadEffect(number, HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, webPlayEffect, (int number), { wibbosPage.playEffect(number); });
EM_ASYNC_JS(int, webOpenTrack, (const unsigned char* bytes, int size), {
    return await wibbosPage.openTrack(HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, webPlayTrack, (int number), { wibbosPage.playTrack(number); });
EM_JS(void, webStopTrack, (), { wibbosPage.stopTrack(); });
EM_JS(void, webCloseTrack, (int number), { wibbosPage.closeTrack(number); });

// A missing file is remembered as silent, so it is not looked up per call.
void platPlayWave(const char* path) {
    int number = -1;
    for (size_t i = 0; i < effects.size(); ++i)
        if (effects[i].path == path) number = static_cast<int>(i);
    if (number < 0) {
        std::vector<unsigned char> bytes;
        bool present = readWhole(path, &bytes);
        number = static_cast<int>(effects.size());
        effects.push_back(Effect{path, present});
        if (present) webLoadEffect(number, bytes.data(), static_cast<int>(bytes.size()));
    }
    if (effects[static_cast<size_t>(number)].present) webPlayEffect(number);
}

struct PlatMusicStream {
    int track;
};

// The browser mixes as many sounds as it is given, at its own rate; the
// session only says that the music may open tracks.
bool platMusicInit(int, int, unsigned) {
    musicSession = true;
    return true;
}

// The track must be one the browser can decode; a damaged or foreign file is
// a track that cannot be opened.
PlatMusicStream* platMusicOpenLooping(const char* path) {
    if (!musicSession) return nullptr;
    std::vector<unsigned char> bytes;
    if (!readWhole(path, &bytes)) return nullptr;
    int track = webOpenTrack(bytes.data(), static_cast<int>(bytes.size()));
    if (track <= 0) return nullptr;
    return new PlatMusicStream{track};
}

void platMusicPlay(int, PlatMusicStream* stream) {
    if (stream) webPlayTrack(stream->track);
}

void platMusicCloseStream(PlatMusicStream* stream) {
    if (!stream) return;
    webStopTrack();
    webCloseTrack(stream->track);
    delete stream;
}

void platMusicClose() {
    if (musicSession) webStopTrack();
    musicSession = false;
}
