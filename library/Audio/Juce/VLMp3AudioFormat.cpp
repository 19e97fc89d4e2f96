/*
 * Decodes MP3 through mpg123, which pulls its bytes from a JUCE stream by way of two callbacks.
 * `createReaderFor` opens a decoder, checks its format, scans the stream for the length and
 * rewinds, and then hands stream and decoder to a `Reader`. From there the reader's `decode` and
 * `seek` work on that one decoder, whose position they share.
 */
#include "Audio/Juce/VLMp3AudioFormat.h"

#include "Audio/Juce/VLChunkedReader.h"

#include <mpg123.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr int MostChannels = 2;

mpg123_ssize_t readFrom(void* handle, void* buffer, size_t bytes) {
    auto* stream = static_cast<juce::InputStream*>(handle);
    // JUCE counts in `int`, so a larger request is cut short rather than wrapped to a negative
    // size.
    return stream->read(buffer, static_cast<int>(std::min<size_t>(bytes, std::numeric_limits<int>::max())));
}

// Turns each kind of offset into an absolute position: -128 from the end of a 1000-byte stream is
// 872. A target before the start fails with -1.
off_t seekIn(void* handle, off_t offset, int whence) {
    auto* stream = static_cast<juce::InputStream*>(handle);
    juce::int64 target = offset;
    if (whence == SEEK_CUR)
        target += stream->getPosition();
    else if (whence == SEEK_END)
        target += stream->getTotalLength();
    if (target < 0 || !stream->setPosition(target))
        return -1;
    return static_cast<off_t>(stream->getPosition());
}

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

/// A decoder that reads `stream` and gives floats at the file's rate, or null when the stream is no MP3.
Handle open(juce::InputStream& stream) {
    static std::once_flag initialized;
    std::call_once(initialized, [] { mpg123_init(); });

    Handle handle(mpg123_new(nullptr, nullptr));
    if (!handle)
        return nullptr;
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // Only floats, at the rate and with the channels that the stream has.
    mpg123_format_none(handle.get());
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    // The list was emptied above, so each rate must be allowed again, here with float as its one
    // encoding.
    for (size_t index = 0; index < rateCount; ++index)
        mpg123_format(handle.get(), rates[index], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);

    // With no cleanup callback, closing the decoder leaves the stream alone; its owner deletes it.
    if (mpg123_replace_reader_handle(handle.get(), readFrom, seekIn, nullptr) != MPG123_OK ||
        mpg123_open_handle(handle.get(), &stream) != MPG123_OK)
        return nullptr;
    return handle;
}

class Reader final : public VLChunkedReader {
public:
    Reader(juce::InputStream* stream, Handle decoder, long rate, int channels, off_t length)
        : VLChunkedReader(stream, VLMp3AudioFormat::Name, static_cast<double>(rate), channels, length),
          decoder_(std::move(decoder)) {}

private:
    int decode(float* into, int frames) override {
        const auto channels = static_cast<size_t>(numChannels);
        for (;;) {
            size_t bytes = 0;
            const int status =
                mpg123_read(decoder_.get(), into, static_cast<size_t>(frames) * channels * sizeof(float), &bytes);
            // Bytes to frames: 9216 bytes of stereo floats are 9216 / 4 / 2 = 1152. At the end of
            // the stream, or on an error without frames, the result is 0.
            const int got = static_cast<int>(bytes / sizeof(float) / channels);
            // A change of format comes with no frames, and the next read brings them.
            if (got > 0 || status != MPG123_NEW_FORMAT)
                return got;
        }
    }

    bool seek(juce::int64 frame) override {
        return mpg123_seek(decoder_.get(), static_cast<off_t>(frame), SEEK_SET) >= 0;
    }

    // Destroyed before the base class that was given the stream, so the decoder closes while its
    // stream still exists.
    Handle decoder_;
};

} // namespace

VLMp3AudioFormat::VLMp3AudioFormat() : AudioFormat(Name, ".mp3") {}

juce::Array<int> VLMp3AudioFormat::getPossibleSampleRates() {
    return {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
}

juce::AudioFormatReader* VLMp3AudioFormat::createReaderFor(juce::InputStream* stream, bool deleteStreamIfOpeningFails) {
    std::unique_ptr<juce::InputStream> owned(stream);
    // Declared after `owned`, so that a failed opening closes the decoder before the stream can be
    // deleted.
    Handle decoder = open(*stream);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // The scan counts every frame, which no header of a VBR file need tell.
    const bool opened = decoder && mpg123_getformat(decoder.get(), &rate, &channels, &encoding) == MPG123_OK &&
                        channels >= 1 && channels <= MostChannels && encoding == MPG123_ENC_FLOAT_32 &&
                        mpg123_scan(decoder.get()) == MPG123_OK;
    const off_t length = opened ? mpg123_length(decoder.get()) : 0;
    // `opened` is tested first, as the decoder may be null. The rewind has to land on frame 0,
    // where the new reader begins.
    if (!opened || length <= 0 || mpg123_seek(decoder.get(), 0, SEEK_SET) != 0) {
        if (!deleteStreamIfOpeningFails)
            static_cast<void>(owned.release());
        return nullptr;
    }
    return new Reader(owned.release(), std::move(decoder), rate, channels, length);
}
