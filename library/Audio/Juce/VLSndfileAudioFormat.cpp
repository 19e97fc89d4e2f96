/*
 * Decodes sound files with libsndfile, which pulls its bytes out of a `juce::InputStream` through
 * a table of callbacks. `createReaderFor` opens the decoder on the stream, refuses a file without
 * frames, channels or a rate, and hands both to a `Reader`. The reader decodes interleaved floats
 * in chunks and spreads them over JUCE's separate channel buffers. Decoder and stream each keep a
 * position that a read moves, which ties a reader to one thread at a time.
 */
#include "Audio/Juce/VLSndfileAudioFormat.h"

#include <sndfile.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

/// Frames decoded at a time, into a buffer that the reader allocates once.
constexpr int ChunkFrames = 4096;

juce::InputStream& streamOf(void* handle) {
    return *static_cast<juce::InputStream*>(handle);
}

sf_count_t lengthOf(void* handle) {
    return streamOf(handle).getTotalLength();
}

// Turns `whence` and offset into an absolute position: with `SEEK_END`, an offset of -10 in a
// stream of 100 bytes gives 90. A target before the start fails with -1.
sf_count_t seekIn(sf_count_t offset, int whence, void* handle) {
    juce::InputStream& stream = streamOf(handle);
    juce::int64 target = offset;
    if (whence == SEEK_CUR)
        target += stream.getPosition();
    else if (whence == SEEK_END)
        target += stream.getTotalLength();
    if (target < 0 || !stream.setPosition(target))
        return -1;
    return stream.getPosition();
}

sf_count_t readFrom(void* buffer, sf_count_t bytes, void* handle) {
    return streamOf(handle).read(buffer,
                                 static_cast<int>(std::min<sf_count_t>(bytes, std::numeric_limits<int>::max())));
}

sf_count_t writeTo(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t tellIn(void* handle) {
    return streamOf(handle).getPosition();
}

// Holds no state of its own: the stream travels as `handle`, so all readers can share this one
// table.
SF_VIRTUAL_IO streamIo{lengthOf, seekIn, readFrom, writeTo, tellIn};

using Handle = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

class Reader final : public juce::AudioFormatReader {
public:
    Reader(juce::InputStream* stream, Handle decoder, const SF_INFO& info)
        : AudioFormatReader(stream, VLSndfileAudioFormat::Name),
          decoder_(std::move(decoder)),
          decoded_(static_cast<std::size_t>(ChunkFrames) * static_cast<std::size_t>(info.channels)) {
        sampleRate = info.samplerate;
        numChannels = static_cast<unsigned>(info.channels);
        // Tells the base class that the `int` buffers it passes really hold floats; the casts in
        // `readSamples` rest on it.
        bitsPerSample = 32;
        usesFloatingPointData = true;
        lengthInSamples = info.frames;
    }

    bool readSamples(int* const* destinations, int destinationCount, int offset, juce::int64 start,
                     int frames) override {
        clearSamplesBeyondAvailableLength(destinations, destinationCount, offset, start, frames, lengthInSamples);
        // The call above has silenced what lies past the end and cut `frames` down, to 0 or less
        // when `start` is at the end or beyond.
        if (frames <= 0)
            return true;
        // Consecutive reads need no seek. After a failure `position_` is -1, which no valid start
        // equals, so the next read seeks again.
        if (start != position_) {
            if (sf_seek(decoder_.get(), start, SEEK_SET) < 0) {
                position_ = -1;
                return false;
            }
            position_ = start;
        }

        const int channels = static_cast<int>(numChannels);
        while (frames > 0) {
            const int got =
                static_cast<int>(sf_readf_float(decoder_.get(), decoded_.data(), std::min(frames, ChunkFrames)));
            for (int channel = 0; channel < destinationCount; ++channel) {
                if (!destinations[channel])
                    continue;
                float* destination = reinterpret_cast<float*>(destinations[channel]) + offset;
                // A destination past the file's last channel repeats that channel, so mono fills
                // both sides of a stereo buffer.
                const int source = std::min(channel, channels - 1);
                for (int frame = 0; frame < got; ++frame)
                    destination[frame] = decoded_[static_cast<std::size_t>(frame * channels + source)];
            }
            offset += got;
            frames -= got;
            position_ += got;
            if (got <= 0) {
                // What does not decode reads as silence, and the next read starts over with a seek.
                position_ = -1;
                break;
            }
        }
        for (int channel = 0; channel < destinationCount; ++channel) {
            if (destinations[channel] && frames > 0)
                std::fill_n(reinterpret_cast<float*>(destinations[channel]) + offset, frames, 0.f);
        }
        return true;
    }

private:
    // Destroyed with this class's members, before the base class deletes the stream that the
    // decoder reads from.
    Handle decoder_;
    std::vector<float> decoded_;
    juce::int64 position_ = 0;
};

} // namespace

VLSndfileAudioFormat::VLSndfileAudioFormat()
    : AudioFormat(Name, juce::StringArray{".wav", ".aif", ".aiff", ".flac", ".ogg", ".mp3"}) {}

juce::AudioFormatReader* VLSndfileAudioFormat::createReaderFor(juce::InputStream* stream,
                                                               bool deleteStreamIfOpeningFails) {
    std::unique_ptr<juce::InputStream> owned(stream);
    SF_INFO info{};
    // Declared after `owned`, so that on failure the decoder closes before the stream is deleted.
    Handle decoder(stream ? sf_open_virtual(&streamIo, SFM_READ, &info, stream) : nullptr, sf_close);
    if (decoder) {
        // Floats that a file stores as integers come back in [-1, 1], as every other reader gives them.
        sf_command(decoder.get(), SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    }
    if (!decoder || info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0) {
        if (!deleteStreamIfOpeningFails)
            static_cast<void>(owned.release());
        return nullptr;
    }
    return new Reader(owned.release(), std::move(decoder), info);
}
