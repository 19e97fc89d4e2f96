#include "Audio/VLFlacFile.h"

#include "engine/FileUtils.h"

#include <FLAC/stream_decoder.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace {

/// The stream's marker, the header of its first metadata block and that block, the stream's description.
constexpr std::string_view Marker = "fLaC";
constexpr off_t InfoOffset = 8;
constexpr std::size_t InfoBytes = 34;
// Within the description: the frame sizes, the frame count (36 bits from the low half of one byte on) and the
// checksum of the samples, which a cut stream no longer matches. A zero in each means "not known".
constexpr std::size_t FrameSizes = 4;
constexpr std::size_t FrameSizesBytes = 6;
constexpr std::size_t Count = 13;
constexpr std::size_t Checksum = 18;
constexpr std::size_t ChecksumBytes = 16;

struct Scan {
    /// What the stream's description says, 0 when it does not know.
    FLAC__uint64 claimed = 0;
    FLAC__uint64 frames = 0;
    /// The byte just after the last frame that decoded.
    FLAC__uint64 end = 0;
    bool described = false;
    /// A stream has one description; what a second one says is not what the first, the one that a cut rewrites, says.
    bool describedAgain = false;
    bool damaged = false;
};

/// Decodes up to the end or the first damage. Nothing when the file is no FLAC stream.
std::optional<Scan> scan(const std::string& path) {
    // The decoder opens what it is given, and would wait on a named pipe for good.
    if (!engine::FileUtils::shared()->isFileExist(path))
        return std::nullopt;
    const std::unique_ptr<FLAC__StreamDecoder, decltype(&FLAC__stream_decoder_delete)> decoder(
        FLAC__stream_decoder_new(), FLAC__stream_decoder_delete);
    if (!decoder)
        return std::nullopt;
    const auto onFrame = [](const FLAC__StreamDecoder* from, const FLAC__Frame* frame, const FLAC__int32* const*,
                            void* data) {
        auto& scan = *static_cast<Scan*>(data);
        // A frame that is not where its number puts it cannot be found again: a seek to it fails.
        if (frame->header.number_type == FLAC__FRAME_NUMBER_TYPE_SAMPLE_NUMBER &&
            frame->header.number.sample_number != scan.frames)
            scan.damaged = true;
        if (scan.damaged || !FLAC__stream_decoder_get_decode_position(from, &scan.end))
            return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
        scan.frames += frame->header.blocksize;
        return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
    };
    const auto onMetadata = [](const FLAC__StreamDecoder*, const FLAC__StreamMetadata* metadata, void* data) {
        auto& scan = *static_cast<Scan*>(data);
        if (metadata->type == FLAC__METADATA_TYPE_STREAMINFO) {
            scan.describedAgain = scan.described;
            scan.claimed = metadata->data.stream_info.total_samples;
            scan.described = true;
        }
    };
    const auto onError = [](const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void* data) {
        static_cast<Scan*>(data)->damaged = true;
    };
    Scan result;
    if (FLAC__stream_decoder_init_file(decoder.get(), path.c_str(), onFrame, onMetadata, onError, &result) !=
        FLAC__STREAM_DECODER_INIT_STATUS_OK)
        return std::nullopt;
    FLAC__stream_decoder_process_until_end_of_stream(decoder.get());
    if (!result.described || result.describedAgain)
        return std::nullopt;
    return result;
}

class Descriptor {
public:
    explicit Descriptor(int value) : value_(value) {}
    ~Descriptor() {
        if (value_ >= 0)
            close(value_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return value_; }

private:
    int value_;
};

} // namespace

bool VLFlacFile::holdsExactly(const std::string& path, std::int64_t frames) {
    const auto found = scan(path);
    return found && !found->damaged && std::cmp_equal(found->frames, frames) && std::cmp_equal(found->claimed, frames);
}

bool VLFlacFile::keepWhatDecodes(const std::string& path) {
    const auto found = scan(path);
    if (!found || found->frames == 0)
        return false;
    const Descriptor file(open(path.c_str(), O_RDWR | O_CLOEXEC));
    const off_t size = file.get() >= 0 ? lseek(file.get(), 0, SEEK_END) : -1;
    if (found->claimed == found->frames && std::cmp_equal(found->end, size))
        return true;

    // Only the bytes of the description change, so this needs no room on the disk.
    std::array<unsigned char, InfoOffset + InfoBytes> head{};
    if (pread(file.get(), head.data(), head.size(), 0) != std::ssize(head) ||
        std::string_view(reinterpret_cast<const char*>(head.data()), Marker.size()) != Marker ||
        (head[4] & 0x7f) != FLAC__METADATA_TYPE_STREAMINFO || head[5] != 0 || head[6] != 0 || head[7] != InfoBytes)
        return false;
    unsigned char* const info = head.data() + InfoOffset;
    std::fill_n(info + FrameSizes, FrameSizesBytes, 0);
    info[Count] = static_cast<unsigned char>((info[Count] & 0xf0) | (found->frames >> 32 & 0x0f));
    for (std::size_t byte = 0; byte < 4; ++byte)
        info[Count + 1 + byte] = static_cast<unsigned char>(found->frames >> (8 * (3 - byte)));
    std::fill_n(info + Checksum, ChecksumBytes, 0);
    return pwrite(file.get(), info, InfoBytes, InfoOffset) == static_cast<ssize_t>(InfoBytes) &&
           ftruncate(file.get(), static_cast<off_t>(found->end)) == 0 && fsync(file.get()) == 0;
}
