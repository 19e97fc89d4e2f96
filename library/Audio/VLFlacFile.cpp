#include "Audio/VLFlacFile.h"

#include "engine/FileUtils.h"

#include <FLAC/metadata.h>
#include <FLAC/stream_decoder.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

namespace {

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

/// Makes the stream's description say that it holds `frames`, and know neither its frame sizes nor the checksum of
/// its samples, which a cut stream no longer matches. The description keeps its size, so it is written in its place
/// and needs no room on the disk.
bool describe(const std::string& path, FLAC__uint64 frames) {
    const std::unique_ptr<FLAC__Metadata_SimpleIterator, decltype(&FLAC__metadata_simple_iterator_delete)> blocks(
        FLAC__metadata_simple_iterator_new(), FLAC__metadata_simple_iterator_delete);
    if (!blocks || !FLAC__metadata_simple_iterator_init(blocks.get(), path.c_str(), false, false) ||
        FLAC__metadata_simple_iterator_get_block_type(blocks.get()) != FLAC__METADATA_TYPE_STREAMINFO)
        return false;
    const std::unique_ptr<FLAC__StreamMetadata, decltype(&FLAC__metadata_object_delete)> description(
        FLAC__metadata_simple_iterator_get_block(blocks.get()), FLAC__metadata_object_delete);
    if (!description)
        return false;
    FLAC__StreamMetadata_StreamInfo& info = description->data.stream_info;
    info.total_samples = frames;
    info.min_framesize = 0;
    info.max_framesize = 0;
    std::fill(std::begin(info.md5sum), std::end(info.md5sum), 0);
    return FLAC__metadata_simple_iterator_set_block(blocks.get(), description.get(), false);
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
    struct stat status {};
    if (file.get() < 0 || fstat(file.get(), &status) != 0)
        return false;
    if (found->claimed == found->frames && std::cmp_equal(found->end, status.st_size))
        return true;
    return describe(path, found->frames) && ftruncate(file.get(), static_cast<off_t>(found->end)) == 0 &&
           fsync(file.get()) == 0;
}
