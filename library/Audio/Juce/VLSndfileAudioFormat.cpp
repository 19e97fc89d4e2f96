#include "Audio/Juce/VLSndfileAudioFormat.h"

#include "Audio/Juce/VLChunkedReader.h"

#include <sndfile.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

juce::InputStream& streamOf(void* handle) {
    return *static_cast<juce::InputStream*>(handle);
}

sf_count_t lengthOf(void* handle) {
    return streamOf(handle).getTotalLength();
}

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

SF_VIRTUAL_IO streamIo{lengthOf, seekIn, readFrom, writeTo, tellIn};

using Handle = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

class Reader final : public VLChunkedReader {
public:
    Reader(juce::InputStream* stream, Handle decoder, const SF_INFO& info)
        : VLChunkedReader(stream, VLSndfileAudioFormat::Name, info.samplerate, info.channels, info.frames),
          decoder_(std::move(decoder)) {}

private:
    int decode(float* into, int frames) override {
        return static_cast<int>(sf_readf_float(decoder_.get(), into, frames));
    }

    bool seek(juce::int64 frame) override { return sf_seek(decoder_.get(), frame, SEEK_SET) >= 0; }

    Handle decoder_;
};

} // namespace

VLSndfileAudioFormat::VLSndfileAudioFormat()
    : AudioFormat(Name, juce::StringArray{".wav", ".aif", ".aiff", ".flac", ".ogg", ".mp3"}) {}

juce::AudioFormatReader* VLSndfileAudioFormat::createReaderFor(juce::InputStream* stream,
                                                               bool deleteStreamIfOpeningFails) {
    std::unique_ptr<juce::InputStream> owned(stream);
    SF_INFO info{};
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
