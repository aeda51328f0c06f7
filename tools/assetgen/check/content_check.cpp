// content_check.cpp -- reads a game folder made by assetgen the way the game
// will and reports every file that would fail it: textures, font sheet,
// sounds, music list and tracks, dialog pictures and the help page with its
// pictures and level list. With a
// second folder it also requires both to be byte for byte the same.
//   assetgen_check GAME_DIR [SECOND_GAME_DIR]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <vorbis/vorbisfile.h>

namespace {

int failures = 0;

void fail(const std::string& what) {
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    ++failures;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

unsigned u16(const std::string& b, size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
uint32_t u32(const std::string& b, size_t at) { return u16(b, at) | static_cast<uint32_t>(u16(b, at + 2)) << 16; }

struct Tga {
    int width = 0, height = 0, bits = 0;
    std::string pixels;  // file order: bottom row first
    int alpha(int x, int yFromTop) const {
        if (bits != 32) return 255;
        size_t i = (static_cast<size_t>(height - 1 - yFromTop) * width + x) * 4 + 3;
        return static_cast<unsigned char>(pixels[i]);
    }
    int channel(int x, int yFromTop, int k) const {
        return static_cast<unsigned char>(pixels[(static_cast<size_t>(height - 1 - yFromTop) * width + x) * (bits / 8) + k]);
    }
    int red(int x, int yFromTop) const { return channel(x, yFromTop, 2); }
    bool grey(int x, int yFromTop) const {
        return channel(x, yFromTop, 0) == channel(x, yFromTop, 1) && channel(x, yFromTop, 1) == channel(x, yFromTop, 2);
    }
};

// The texture loader's rules: the fixed 12-byte header, a non-zero size,
// 24 or 32 bits and the whole pixel block present.
bool readTexture(const std::string& path, Tga& tga) {
    std::string b = readAll(path);
    const std::string fixed("\0\0\2\0\0\0\0\0\0\0\0\0", 12);
    if (b.size() < 18 || b.compare(0, 12, fixed) != 0) {
        fail(path + ": missing or not an uncompressed true-colour TGA with the fixed header");
        return false;
    }
    tga.width = static_cast<int>(u16(b, 12));
    tga.height = static_cast<int>(u16(b, 14));
    tga.bits = static_cast<unsigned char>(b[16]);
    size_t size = static_cast<size_t>(tga.width) * tga.height * (tga.bits / 8);
    if (tga.width == 0 || tga.height == 0 || (tga.bits != 24 && tga.bits != 32) || b.size() < 18 + size) {
        fail(path + ": bad size, depth or short pixel block");
        return false;
    }
    tga.pixels = b.substr(18, size);
    return true;
}

bool powerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

void checkTextures(const std::string& game) {
    const std::string dir = game + "/Data/Textures/";
    for (const char* name : {"Arrow_down.TGA", "wibbo_marker.TGA", "stair.TGA", "hole.TGA"}) {
        Tga t;
        if (readTexture(dir + name, t) && (!powerOfTwo(t.width) || !powerOfTwo(t.height)))
            fail(std::string(name) + ": sides should be powers of two so the mipmap builder keeps it as drawn");
    }
    for (int i = 1; i <= 14; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "wibbo_%02d.TGA", i);
        Tga t;
        if (!readTexture(dir + name, t)) continue;
        if (t.bits != 32 || !powerOfTwo(t.width) || !powerOfTwo(t.height)) {
            fail(std::string(name) + ": a sprite needs alpha and power-of-two sides");
            continue;
        }
        // Feet on the bottom row, about the middle: the game stands the
        // sprite's bottom centre on the creature's point.
        int feet = 0;
        for (int x = t.width / 4; x < t.width * 3 / 4; ++x) feet += t.alpha(x, t.height - 1) > 128;
        if (feet == 0) fail(std::string(name) + ": no feet at the bottom centre (upside down?)");
    }
}

void checkFont(const std::string& game) {
    Tga t;
    if (!readTexture(game + "/Data/Textures/font.TGA", t)) return;
    if (t.width != 256 || t.height != 128 || t.bits != 32) {
        fail("font.TGA: must be 256 x 128 with alpha");
        return;
    }
    for (int cell = 0; cell < 128; ++cell) {
        int cx = (cell % 16) * 16, cy = (cell / 16) * 16;  // rows counted from the top of the picture
        int ink = 0, outside = 0, coloured = 0, brightest = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                coloured += !t.grey(cx + x, cy + y);
                if (t.alpha(cx + x, cy + y) < 200) continue;
                ++ink;
                outside += x >= 10;  // the pen moves on 10 pixels per glyph
                brightest = std::max(brightest, t.red(cx + x, cy + y));
            }
        bool dark = ink > 0 && (brightest < 200 || coloured > 0);
        int code = cell + 32;
        bool printable = code > 32 && code < 127;
        char label[48];
        std::snprintf(label, sizeof label, "font.TGA: cell %d (code %d)", cell, code);
        if (printable && ink == 0) fail(std::string(label) + " has no glyph");
        if (!printable && ink != 0) fail(std::string(label) + " should be empty");
        if (outside) fail(std::string(label) + " reaches past the 10-pixel advance");
        if (dark) fail(std::string(label) + " is not a white glyph, so tinting would not work");
    }
}

struct Wav {
    int rate = 0;
    std::vector<float> samples;
};

bool readWav(const std::string& path, Wav& wav) {
    std::string b = readAll(path);
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        fail(path + ": missing or not a RIFF/WAVE file");
        return false;
    }
    bool format = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        uint32_t size = u32(b, at + 4);
        if (id == "fmt ") {
            if (u16(b, at + 8) != 1 || u16(b, at + 10) != 1 || u16(b, at + 22) != 16) {
                fail(path + ": not 16-bit mono PCM");
                return false;
            }
            wav.rate = static_cast<int>(u32(b, at + 12));
            format = true;
        } else if (id == "data" && format) {
            size_t n = std::min<size_t>(size, b.size() - at - 8) / 2;
            for (size_t i = 0; i < n; ++i)
                wav.samples.push_back(static_cast<int16_t>(u16(b, at + 8 + 2 * i)) / 32768.0f);
            return true;
        }
        at += 8 + size + (size & 1);
    }
    fail(path + ": no format or data chunk");
    return false;
}

// The loudest 50 ms in dB, each channel first passed through a high-pass
// near 200 Hz (the ear hears the lows less) and the channels' power averaged:
// how the generator levels the effects and the tunes against each other.
double loudestWeightedDb(const std::vector<std::vector<float>>& channels, int rate) {
    if (channels.empty() || channels[0].empty() || rate <= 0) return -200;
    const double rc = 1.0 / (6.283185307179586 * 200.0), dt = 1.0 / rate, a = rc / (rc + dt);
    std::vector<double> power(channels[0].size(), 0.0);
    for (const auto& c : channels) {
        double in = 0, out = 0;
        for (size_t i = 0; i < c.size(); ++i) {
            out = a * (out + c[i] - in);
            in = c[i];
            power[i] += out * out / static_cast<double>(channels.size());
        }
    }
    size_t window = static_cast<size_t>(rate / 20);
    double sum = 0, best = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        sum += power[i];
        if (i >= window) sum -= power[i - window];
        best = std::max(best, sum);
    }
    return 10 * std::log10(best / static_cast<double>(std::min(window, power.size())) + 1e-20);
}

// Returns the effects' weighted loudness, the loudest first.
std::vector<double> checkSounds(const std::string& game) {
    std::vector<std::pair<std::string, float>> loudness;
    std::vector<double> weighted;
    for (const char* name : {"start.wav", "click.wav", "oh-oh.wav", "win.wav", "splash.wav", "builder-end.wav", "bomb.wav"}) {
        Wav w;
        if (!readWav(game + "/Data/sounds/" + name, w)) continue;
        if (w.rate != 22050 && w.rate != 44100) fail(std::string(name) + ": rate should be 22050 or 44100");
        double seconds = w.rate ? static_cast<double>(w.samples.size()) / w.rate : 0;
        if (seconds < 0.1 - 1e-6 || seconds > 1.0 + 1e-6) fail(std::string(name) + ": should last 0.1 to 1 s");
        float peak = 0;
        for (float v : w.samples) peak = std::max(peak, std::fabs(v));
        if (peak < 0.1f || peak > 0.999f) fail(std::string(name) + ": silent or clipping");
        // The loudest 50 ms.
        size_t window = static_cast<size_t>(w.rate / 20);
        double sum = 0, best = 0;
        for (size_t i = 0; i < w.samples.size(); ++i) {
            sum += w.samples[i] * w.samples[i];
            if (i >= window) sum -= w.samples[i - window] * w.samples[i - window];
            best = std::max(best, sum);
        }
        loudness.push_back({name, static_cast<float>(10 * std::log10(best / window + 1e-12))});
        weighted.push_back(loudestWeightedDb({w.samples}, w.rate));
    }
    for (const auto& [name, db] : loudness)
        for (const auto& [other, otherDb] : loudness)
            if (db - otherDb > 9) fail(name + " is far louder than " + other);
    std::sort(weighted.rbegin(), weighted.rend());
    return weighted;
}

struct Track {
    int rate = 0;
    std::vector<std::vector<float>> channels;
};

// Decodes a whole Ogg Vorbis file as the music service would stream it.
bool decodeTrack(const std::string& path, Track& track) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return false;
    vorbis_info* info = ov_info(&file, -1);
    bool ok = info && info->channels >= 1 && info->channels <= 2;
    if (ok) {
        track.rate = static_cast<int>(info->rate);
        track.channels.assign(static_cast<size_t>(info->channels), {});
        for (;;) {
            float** pcm = nullptr;
            int section = 0;
            long n = ov_read_float(&file, &pcm, 4096, &section);
            if (n < 0) ok = false;
            if (n <= 0) break;
            for (size_t c = 0; c < track.channels.size(); ++c) track.channels[c].insert(track.channels[c].end(), pcm[c], pcm[c] + n);
        }
    }
    ov_clear(&file);
    return ok && !track.channels[0].empty();
}

// A loop is seamless when its last samples run on into its first as they
// run on anywhere else: the first sample is predicted from the two before
// the seam by a straight line, and the miss is compared with the misses of
// that prediction within 5 ms on either side (their root mean square). A
// note cut off by the loop's end, or a loop a little too short or too long,
// misses by many times more. Gives the worst ratio over the channels.
double seamJumpRatio(const Track& t) {
    double worst = 0;
    const long near = t.rate / 200;
    for (const auto& c : t.channels) {
        const long n = static_cast<long>(c.size());
        if (n < 2 * near + 3) return 1e9;
        auto at = [&c, n](long i) { return static_cast<double>(c[static_cast<size_t>(((i % n) + n) % n)]); };
        auto miss = [&at](long i) { return at(i) - (2 * at(i - 1) - at(i - 2)); };
        double sum = 0;
        int count = 0;
        for (long i = 3; i <= near; ++i) {
            sum += miss(i) * miss(i) + miss(n - i) * miss(n - i);
            count += 2;
        }
        double usual = std::sqrt(sum / count) + 1e-7;
        worst = std::max({worst, std::fabs(miss(0)) / usual, std::fabs(miss(1)) / usual});
    }
    return worst;
}

void checkMusic(const std::string& game, const std::vector<double>& effectsDb) {
    std::ifstream list(game + "/Data/music/musiclist.ini");
    int count = 0;
    if (!(list >> count) || count < 4) {
        fail("musiclist.ini: missing, or fewer than four tracks");
        return;
    }
    for (int i = 0; i < count; ++i) {
        std::string name;
        if (!(list >> name)) {
            fail("musiclist.ini: fewer names than its count");
            return;
        }
        if (name.size() > 27) fail("musiclist.ini: " + name + " is longer than 27 characters");
        Track t;
        if (!decodeTrack(game + "/" + name, t)) {
            fail(name + ": missing or not Ogg Vorbis");
            continue;
        }
        double seconds = static_cast<double>(t.channels[0].size()) / t.rate;
        if (seconds < 60 || seconds > 90) fail(name + ": should last 60 to 90 seconds, lasts " + std::to_string(seconds));
        if (seamJumpRatio(t) > 4.0) fail(name + ": the loop jumps where its end runs into its start");
        // About 6 dB under the effects, measured over the loudest 50 ms of
        // each: the median effect, so one loud or soft effect does not decide.
        if (!effectsDb.empty()) {
            double under = effectsDb[effectsDb.size() / 2] - loudestWeightedDb(t.channels, t.rate);
            if (under < 4 || under > 9)
                fail(name + ": should sit about 6 dB under the effects, sits " + std::to_string(under) + " dB under");
        }
    }
}

void checkPictures(const std::string& dir) {
    struct Expected {
        const char* file;
        int width, height, bits;
    };
    for (const Expected& e : {Expected{"title_103.bmp", 250, 100, 24}, Expected{"won_106.bmp", 200, 50, 24},
                              Expected{"lost_107.bmp", 200, 50, 24}, Expected{"icon_128.bmp", 32, 32, 32}}) {
        std::string b = readAll(dir + "/" + e.file);
        if (b.size() < 54 || b.compare(0, 2, "BM") != 0 || static_cast<int>(u32(b, 18)) != e.width ||
            static_cast<int>(u32(b, 22)) != e.height || static_cast<int>(u16(b, 28)) != e.bits)
            fail(std::string(e.file) + ": missing or not a BMP of the expected size and depth");
    }
}

void checkHelp(const std::string& game) {
    std::string page = readAll(game + "/help/index.htm");
    for (const char* word : {"<html", "</html>", "Builder", "Blocker", "Tunneler", "Bomber", "Digger", "Floater",
                             "Climber", "F1", "Escape", "Trainee", "Expert", "wibbos-run", "maplist.ini", "alpha",
                             "nuke"})
        if (page.find(word) == std::string::npos) fail(std::string("help/index.htm: says nothing of ") + word);
    // Every picture the page names beside it is there and is a PNG, and the
    // panel's eight buttons are among them.
    std::vector<std::string> pictures;
    for (size_t at = page.find("src=\""); at != std::string::npos; at = page.find("src=\"", at + 1)) {
        std::string source = page.substr(at + 5, page.find('"', at + 5) - at - 5);
        if (source.compare(0, 5, "data:") == 0) continue;
        pictures.push_back(source);
        if (readAll(game + "/help/" + source).compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
            fail("help/index.htm: shows " + source + ", which is missing or not a PNG");
    }
    for (const char* button : {"builder", "blocker", "tunneler", "bomber", "digger", "floater", "climber", "nuke"})
        if (std::find(pictures.begin(), pictures.end(), std::string("panel_") + button + ".png") == pictures.end())
            fail(std::string("help/index.htm: does not show the panel's ") + button + " button");
    // The page lists the levels the start dialog lists.
    std::ifstream list(game + "/Data/Maps/maplist.ini");
    int count = 0;
    list >> count;
    for (std::string name; count-- > 0 && list >> name;)
        if (page.find("<code>" + name + "</code>") == std::string::npos)
            fail("help/index.htm: the level list lacks " + name);
}

// The levels as the start dialog and the level reader see them: at least 20
// in the list, each with a level file of twelve records and a 640 x 480
// 32-bit picture; Expert never gives more time or stock than Trainee, and
// always less of one of them.
void checkMaps(const std::string& game) {
    std::istringstream list(readAll(game + "/Data/Maps/maplist.ini"));
    int count = 0;
    if (!(list >> count) || count < 20) {
        fail("maplist.ini: fewer than 20 levels");
        return;
    }
    for (int n = 1; n <= count; ++n) {
        std::string name, number = std::to_string(n);
        if (!(list >> name)) {
            fail("maplist.ini: fewer names than its count");
            return;
        }
        Tga picture;
        if (readTexture(game + "/Data/Maps/map" + number + ".TGA", picture) &&
            (picture.width != 640 || picture.height != 480 || picture.bits != 32))
            fail("map" + number + ".TGA: not 640 x 480 with alpha");
        std::istringstream file(readAll(game + "/Data/Maps/map" + number + ".lev"));
        std::vector<std::string> tokens;
        for (std::string t; file >> t;) tokens.push_back(t);
        if (tokens.size() != 39) {
            fail("map" + number + ".lev: not the 39 tokens of twelve records");
            continue;
        }
        auto value = [&](int i) { return std::atof(tokens[i].c_str()); };
        bool harder = value(2) < value(1);
        if (value(2) > value(1)) fail("map" + number + ".lev: Expert has more time than Trainee");
        if (value(5) > value(4) || value(5) <= 0) fail("map" + number + ".lev: the quota is not within the count");
        for (int record = 0; record < 7; ++record) {
            int at = 19 + 3 * record;
            if (value(at + 1) > value(at)) fail("map" + number + ".lev: Expert has more of a skill than Trainee");
            harder = harder || value(at + 1) < value(at);
        }
        if (!harder) fail("map" + number + ".lev: Expert is no harder than Trainee");
    }
}

// The build's folder a and a fresh run's b hold the same files, byte for
// byte: the content depends on nothing but the generator's sources.
void checkSame(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(a)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::string relative = fs::relative(entry.path(), a).string();
        if (readAll(entry.path().string()) != readAll(b + "/" + relative))
            fail(relative + ": differs between the build's content and a fresh run of the generator");
    }
    if (files == 0) fail(a + ": empty");
    for (const auto& entry : fs::recursive_directory_iterator(b)) {
        if (!entry.is_regular_file()) continue;
        std::string relative = fs::relative(entry.path(), b).string();
        if (!fs::is_regular_file(a + "/" + relative))
            fail(relative + ": made by a fresh run of the generator but missing from the build's content");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: assetgen_check GAME_DIR PICTURES_DIR [FRESH_GAME_DIR FRESH_PICTURES_DIR]\n");
        return 2;
    }
    std::string game = argv[1];
    checkTextures(game);
    checkFont(game);
    checkMusic(game, checkSounds(game));
    checkPictures(argv[2]);
    checkHelp(game);
    checkMaps(game);
    if (argc == 5) {
        checkSame(game, argv[3]);
        checkSame(argv[2], argv[4]);
    }
    if (failures == 0) std::printf("content of %s is complete\n", game.c_str());
    return failures == 0 ? 0 : 1;
}
