// win32_music.cpp -- the music: one looping Ogg Vorbis stream, decoded by
// stb_vorbis and played through waveOut by a thread of its own. A machine
// without a sound device plays the stream silently: music never ends the
// game for want of sound. Owns the stream and its player thread.
#include "platform/win32/win32_shared.h"

#include <mmsystem.h>

#include <atomic>
#include <thread>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "platform/platform.h"

namespace {
// Four buffers of a quarter second each keep the device fed while the game
// thread draws; the player wakes when one is done or every 100 ms to look
// for the stop.
constexpr int bufferCount = 4;
constexpr int framesPerBuffer = 11025;
constexpr DWORD wakeMs = 100;

bool musicSession = false;
}  // namespace

struct PlatMusicStream {
    stb_vorbis* decoder = nullptr;
    int channels = 0;
    int sampleRate = 0;
    std::thread player;
    std::atomic<bool> stopping{false};
};

namespace {
// Fills buffer with the next samples, going round to the track's start at
// its end; fewer than asked only when the track yields nothing at all.
int decodeLooping(PlatMusicStream& stream, short* buffer, int frames) {
    int filled = 0;
    bool wrapped = false;
    while (filled < frames) {
        int got = stb_vorbis_get_samples_short_interleaved(stream.decoder, stream.channels,
                                                           buffer + filled * stream.channels,
                                                           (frames - filled) * stream.channels);
        if (got > 0) {
            filled += got;
            wrapped = false;
            continue;
        }
        if (wrapped || !stb_vorbis_seek_start(stream.decoder)) break;
        wrapped = true;
    }
    return filled;
}

void play(PlatMusicStream* stream) {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<WORD>(stream->channels);
    format.nSamplesPerSec = static_cast<DWORD>(stream->sampleRate);
    format.wBitsPerSample = 16;
    format.nBlockAlign = static_cast<WORD>(format.nChannels * 2);
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;

    HANDLE done = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HWAVEOUT device = nullptr;
    if (!done || waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(done), 0,
                             CALLBACK_EVENT) != MMSYSERR_NOERROR) {
        // No sound device: the stream plays on, unheard.
        if (done) CloseHandle(done);
        return;
    }

    short* samples = new short[bufferCount * framesPerBuffer * stream->channels];
    WAVEHDR headers[bufferCount] = {};
    bool trackEnded = false;
    while (!stream->stopping.load()) {
        for (int i = 0; i < bufferCount && !trackEnded; ++i) {
            WAVEHDR& header = headers[i];
            if (header.dwFlags & WHDR_PREPARED) {
                if (!(header.dwFlags & WHDR_DONE)) continue;
                waveOutUnprepareHeader(device, &header, sizeof header);
            }
            short* buffer = samples + i * framesPerBuffer * stream->channels;
            int frames = decodeLooping(*stream, buffer, framesPerBuffer);
            if (frames == 0) {
                trackEnded = true;  // a track without a single sample
                break;
            }
            header = WAVEHDR{};
            header.lpData = reinterpret_cast<LPSTR>(buffer);
            header.dwBufferLength = static_cast<DWORD>(frames * format.nBlockAlign);
            waveOutPrepareHeader(device, &header, sizeof header);
            waveOutWrite(device, &header, sizeof header);
        }
        WaitForSingleObject(done, wakeMs);
    }
    waveOutReset(device);
    for (WAVEHDR& header : headers)
        if (header.dwFlags & WHDR_PREPARED) waveOutUnprepareHeader(device, &header, sizeof header);
    waveOutClose(device);
    CloseHandle(done);
    delete[] samples;
}

// A folder or a device is never a track, whatever its name says.
bool isRegularFile(const char* path) {
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}
}  // namespace

// The device is looked for only when a track plays; the session itself
// cannot fail.
bool platMusicInit(int, int, unsigned) {
    musicSession = true;
    return true;
}

PlatMusicStream* platMusicOpenLooping(const char* path) {
    if (!musicSession) return nullptr;
    char systemPath[MAX_PATH];
    win32SystemPath(path, systemPath, sizeof systemPath);
    if (!isRegularFile(systemPath)) return nullptr;
    int error = 0;
    stb_vorbis* decoder = stb_vorbis_open_filename(systemPath, &error, nullptr);
    if (!decoder) return nullptr;
    stb_vorbis_info info = stb_vorbis_get_info(decoder);
    if (info.channels < 1 || info.channels > 2 || info.sample_rate < 8000 || info.sample_rate > 192000) {
        stb_vorbis_close(decoder);
        return nullptr;
    }
    PlatMusicStream* stream = new PlatMusicStream;
    stream->decoder = decoder;
    stream->channels = info.channels;
    stream->sampleRate = static_cast<int>(info.sample_rate);
    return stream;
}

void platMusicPlay(int, PlatMusicStream* stream) {
    if (!stream || stream->player.joinable()) return;
    stream->player = std::thread(play, stream);
}

void platMusicCloseStream(PlatMusicStream* stream) {
    if (!stream) return;
    stream->stopping.store(true);
    if (stream->player.joinable()) stream->player.join();
    stb_vorbis_close(stream->decoder);
    delete stream;
}

void platMusicClose() { musicSession = false; }
