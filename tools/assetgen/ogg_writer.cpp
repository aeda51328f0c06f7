// ogg_writer.cpp -- writeOggVorbis: encodes a stereo track with libvorbisenc.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

#include "image.h"
#include "music.h"

namespace {

// Moves finished Ogg pages from the stream to the file until none is left. Without flush, pageout
// releases a page only once enough data has gathered; with flush, whatever is pending is forced
// out, even as a short page. A short write returns false at once.
bool writePages(FILE* out, ogg_stream_state& stream, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (fwrite(page.header, 1, static_cast<size_t>(page.header_len), out) != static_cast<size_t>(page.header_len) ||
            fwrite(page.body, 1, static_cast<size_t>(page.body_len), out) != static_cast<size_t>(page.body_len))
            return false;
    }
    return true;
}

}  // namespace

// Returns false if the file can't be opened, the encoder refuses the settings, or a write or the
// close fails; a failure after opening leaves the partial file on disk.
bool writeOggVorbis(const std::string& path, const std::vector<float>& interleavedStereo, int rate,
                    const std::string& title) {
    makeParentFolders(path);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, rate, 0.45f) != 0) {
        vorbis_info_clear(&info);
        std::fclose(out);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
    vorbis_comment_add_tag(&comment, "ARTIST", "Wibbos");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x57494242);  // fixed, so every build writes the same bytes

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Vorbis requires audio to begin on a fresh page, so the headers are flushed out first.
    bool ok = writePages(out, stream, true);

    const size_t frames = interleavedStereo.size() / 2;
    const size_t chunk = 4096;
    // Runs one pass beyond the samples to signal the end: 10000 frames go in as 4096, 4096, 1808
    // and then 0. A failed write stops it early.
    for (size_t at = 0; ok; at += chunk) {
        size_t n = at < frames ? std::min(chunk, frames - at) : 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                // The encoder wants one array per channel, so left and right are split here.
                buffer[0][i] = interleavedStereo[2 * (at + i)];
                buffer[1][i] = interleavedStereo[2 * (at + i) + 1];
            }
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));  // 0 marks the end
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                // After a failed write the packets are still drained, but nothing more is written.
                ok = ok && writePages(out, stream, false);
            }
        }
        if (n == 0) break;
    }
    ok = ok && writePages(out, stream, true);

    // Torn down in reverse order of setup, since the block refers to dsp and dsp to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // fclose comes first so the file is closed even when ok is false, and its own result catches
    // buffered data that could not be written.
    return std::fclose(out) == 0 && ok;
}
