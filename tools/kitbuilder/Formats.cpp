/*
 * Turns sounds and pictures into the bytes of Ogg, WAV and PNG files, and writes files and zip
 * archives to disk. The encoders build the whole file in memory as a string; WAV and PNG put their
 * numbers in opposite byte orders, hence the two helpers for that. Ogg goes through OggEncoder,
 * which is fed in chunks and must be told of the end before its bytes are complete.
 */
#include "Formats.h"

#include <minizip/zip.h>
#include <vorbis/vorbisenc.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace kitbuilder {
namespace {

constexpr int Channels = 2;

// Puts the lowest byte first: 480 in four bytes becomes E0 01 00 00. Higher bytes that do not fit
// are dropped.
std::string littleEndian(std::size_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i)
        text += static_cast<char>(value >> (8 * i));
    return text;
}

std::string bigEndian32(std::size_t value) {
    const std::string text = littleEndian(value, 4);
    return {text.rbegin(), text.rend()};
}

const Bytef* bytesOf(const std::string& text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

std::string pngChunk(const std::string& type, const std::string& data) {
    // The checksum covers the type and the data, while the length counts the data alone.
    const std::string body = type + data;
    return bigEndian32(data.size()) + body + bigEndian32(crc32(0, bytesOf(body), static_cast<uInt>(body.size())));
}

// The library's structures point at one another, so an encoder must stay where it was built, and
// it clears them in the reverse order of their setup.
class OggEncoder {
public:
    explicit OggEncoder(float quality) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, Channels, Sound::Rate, quality) != 0)
            throw std::runtime_error("the Ogg encoder could not be set up");
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, 1);

        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment_, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&stream_, &header);
        // Flushing forces out a partly filled page, because Vorbis audio has to begin on a fresh
        // page after the headers.
        collectPages(ogg_stream_flush);
    }

    ~OggEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    /// No frames end the stream.
    void write(const Sound::Frame* frames, int count) {
        float** channels = vorbis_analysis_buffer(&state_, count);
        for (int i = 0; i < count; ++i) {
            channels[0][i] = frames[i][0];
            channels[1][i] = frames[i][1];
        }
        // Zero frames tell the library that the stream ends, which lets it release what it still
        // holds back. The loop above does not run then, so frames may be null.
        vorbis_analysis_wrote(&state_, count);
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet) == 1;)
                ogg_stream_packetin(&stream_, &packet);
        }
        collectPages(ogg_stream_pageout);
    }

    const std::string& bytes() const { return bytes_; }

private:
    void collectPages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        // A page refers to memory of the stream that later calls may reuse, so it is copied at
        // once.
        for (ogg_page page; nextPage(&stream_, &page) != 0;) {
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state state_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::string bytes_;
};

} // namespace

std::string encodeOgg(const Sound& sound, float quality) {
    constexpr std::size_t Chunk = 4096;
    OggEncoder encoder(quality);
    for (std::size_t at = 0; at < sound.frames.size(); at += Chunk)
        encoder.write(&sound.frames[at], static_cast<int>(std::min(Chunk, sound.frames.size() - at)));
    encoder.write(nullptr, 0);
    return encoder.bytes();
}

std::string encodeWav(const Sound& sound) {
    constexpr int SampleBytes = 2;
    constexpr std::size_t FrameBytes = std::size_t{Channels} * SampleBytes;
    constexpr int Pcm = 1;
    std::string samples;
    // Samples are expected from -1 to 1. The low two bytes of a negative number are its two's
    // complement form, as WAV wants: -1 becomes -32767, stored as 01 80.
    for (const auto& frame : sound.frames) {
        for (const float sample : frame)
            samples += littleEndian(static_cast<std::size_t>(std::lround(sample * INT16_MAX)), SampleBytes);
    }
    const auto chunk = [](const char* type, const std::string& data) {
        return type + littleEndian(data.size(), 4) + data;
    };
    const std::string format = littleEndian(Pcm, 2) + littleEndian(Channels, 2) + littleEndian(Sound::Rate, 4) +
                               littleEndian(Sound::Rate * FrameBytes, 4) + littleEndian(FrameBytes, 2) +
                               littleEndian(std::size_t{8} * SampleBytes, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

std::string encodePng(const std::vector<Rgb>& pixels, std::size_t side) {
    std::string rows;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Each row begins with its filter: none.
        if (i % side == 0)
            rows += '\0';
        rows.append(pixels[i].begin(), pixels[i].end());
    }
    // The size goes in as the room available and comes back as the length used, hence the resize
    // below.
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, bytesOf(rows), rows.size()) != Z_OK)
        throw std::runtime_error("a cover could not be compressed");
    packed.resize(size);

    // Braces build the string from five byte values, so its zeros are kept; in a literal the first
    // zero would end it.
    const std::string eightBitRgb{8, 2, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian32(side) + bigEndian32(side) + eightBitRgb) +
           pngChunk("IDAT", packed) + pngChunk("IEND", "");
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The flush belongs in the condition: a write that fails when the buffer is emptied would
    // otherwise go unnoticed.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error(path.string() + ": cannot be written");
}

void writeZip(const std::filesystem::path& path, const std::map<std::string, std::string>& entries) {
    std::filesystem::create_directories(path.parent_path());
    const zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    // Stored as they are: Ogg does not deflate.
    const auto store = [archive](const auto& entry) {
        const auto& [name, bytes] = entry;
        // Opening an entry closes the one before it, and zipClose closes the last.
        return zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0) == ZIP_OK &&
               zipWriteInFileInZip(archive, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK;
    };
    // The order matters: a null archive is not used, storing stops at the first failure, and
    // zipClose, which writes the archive's directory, can fail as well.
    if (!archive || !std::all_of(entries.begin(), entries.end(), store) || zipClose(archive, nullptr) != ZIP_OK)
        throw std::runtime_error(path.string() + ": cannot be written");
}

} // namespace kitbuilder
