#include "Audio/Juce/VLJuceHelper.h"

#include "Audio/Juce/VLMp3AudioFormat.h"
#include "Audio/Juce/VLSndfileAudioFormat.h"
#include "Audio/VLAudioBuffer.h"
#include "engine/FileUtils.h"

#include <FLAC/stream_decoder.h>
#include <juce_audio_formats/juce_audio_formats.h>
#include <ogg/ogg.h>

namespace {

using Reader = std::unique_ptr<juce::AudioFormatReader>;

constexpr double LowestRate = 1000;
constexpr double HighestRate = 768000;
constexpr unsigned MostChannels = 64;
/// A sample wider than any format stores; JUCE's plain readers never get past a frame that is wider than their buffer.
constexpr unsigned MostBitsPerSample = 64;
/// Encoded silence, the densest content there is, stays below this.
constexpr juce::int64 MostFramesPerByte = 1024;

juce::File toFile(const std::string& absolutePath) {
    if (!absolutePath.starts_with('/'))
        return {};
    return juce::File(juce::String::fromUTF8(absolutePath.c_str()));
}

/// None unless it is a plain file: opening a named pipe or a device waits, for good, for what may never come.
juce::File fileToRead(const std::string& path) {
    const engine::FileUtils* files = engine::FileUtils::shared();
    const std::string found = files->fullPathForFilename(path);
    return files->isFileExist(found) ? toFile(found) : juce::File();
}

struct Formats : juce::AudioFormatManager {
    Formats() {
        registerFormat(new juce::WavAudioFormat, true);
        registerFormat(new juce::AiffAudioFormat, false);
        registerFormat(new juce::FlacAudioFormat, false);
        registerFormat(new juce::OggVorbisAudioFormat, false);
        registerFormat(new VLMp3AudioFormat, false);
    }
};

Reader keepIfPlausible(juce::AudioFormatReader* opened, const juce::File& file) {
    Reader reader(opened);
    const bool plausible = reader && reader->sampleRate >= LowestRate && reader->sampleRate <= HighestRate &&
                           reader->numChannels > 0 && reader->numChannels <= MostChannels &&
                           reader->bitsPerSample <= MostBitsPerSample && reader->lengthInSamples > 0 &&
                           reader->lengthInSamples <= std::numeric_limits<int>::max() &&
                           reader->lengthInSamples <= file.getSize() * MostFramesPerByte;
    return plausible ? std::move(reader) : nullptr;
}

bool isWholeFlac(const juce::File& file, juce::int64 length) {
    const std::unique_ptr<FLAC__StreamDecoder, decltype(&FLAC__stream_decoder_delete)> decoder(
        FLAC__stream_decoder_new(), FLAC__stream_decoder_delete);
    const auto onFrame = [](auto...) { return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE; };
    const auto onError = [](auto...) {};
    return FLAC__stream_decoder_init_file(decoder.get(), file.getFullPathName().toRawUTF8(), onFrame, nullptr, onError,
                                          nullptr) == FLAC__STREAM_DECODER_INIT_STATUS_OK &&
           FLAC__stream_decoder_seek_absolute(decoder.get(), static_cast<FLAC__uint64>(length - 1));
}

/// Whether the file's tail holds the page that ends a stream.
bool isWholeOgg(const juce::File& file) {
    constexpr int TailBytes = 1 << 17;
    juce::FileInputStream stream(file);
    if (!stream.openedOk())
        return false;
    stream.setPosition(std::max<juce::int64>(stream.getTotalLength() - TailBytes, 0));

    ogg_sync_state sync;
    ogg_sync_init(&sync);
    ogg_sync_wrote(&sync, stream.read(ogg_sync_buffer(&sync, TailBytes), TailBytes));
    bool ended = false;
    ogg_page page;
    while (const long found = ogg_sync_pageseek(&sync, &page)) {
        if (found > 0)
            ended = ogg_page_eos(&page) != 0;
    }
    ogg_sync_clear(&sync);
    return ended;
}

/// Only an MP3 whose first frame is an encoder's summary says how long it should be.
bool isWholeMp3(const juce::File& file, juce::int64 length) {
    constexpr juce::int64 MostMp3FramesPerByte = 48;
    constexpr int Id3HeaderBytes = 10;
    constexpr unsigned HasFrameCount = 1;
    constexpr unsigned HasByteCount = 2;
    juce::FileInputStream stream(file);
    if (!stream.openedOk() || length > file.getSize() * MostMp3FramesPerByte)
        return false;

    char bytes[64] = {};
    const std::string_view head(bytes, sizeof bytes);
    stream.read(bytes, sizeof bytes);
    if (head.starts_with("ID3")) {
        int tagBytes = 0;
        for (const char digit : head.substr(Id3HeaderBytes - 4, 4))
            tagBytes = tagBytes << 7 | (digit & 0x7f);
        stream.setPosition(Id3HeaderBytes + tagBytes);
        stream.read(bytes, sizeof bytes);
    }
    const std::size_t summary = std::min(head.find("Xing"), head.find("Info"));
    if (summary > head.size() - 16)
        return true;
    const auto field = [&](int index) { return juce::ByteOrder::bigEndianInt(bytes + summary + 4 * index); };
    const unsigned flags = field(1);
    return !(flags & HasByteCount) || field(flags & HasFrameCount ? 3 : 2) <= file.getSize();
}

/// JUCE's readers fill what is missing with silence, so each format needs a check of its own.
bool isWhole(juce::AudioFormatReader& reader, const juce::File& file) {
    const juce::String& format = reader.getFormatName();
    // Its length is what the file holds.
    if (format == VLSndfileAudioFormat::Name)
        return true;
    if (format == juce::FlacAudioFormat().getFormatName())
        return isWholeFlac(file, reader.lengthInSamples);
    if (format == juce::OggVorbisAudioFormat().getFormatName())
        return isWholeOgg(file);
    if (format == VLMp3AudioFormat::Name)
        return isWholeMp3(file, reader.lengthInSamples);
    // The samples are stored plainly, so reading the last one shows where the file should end.
    float sample = 0;
    float* const channels[] = {&sample};
    reader.read(channels, 1, reader.lengthInSamples - 1, 1);
    return reader.input->getPosition() <= file.getSize();
}

/// Whether a WAV's data is said to go on past the end of the file: a file cut short. A size of 0xFFFFFFFF only says
/// that the data runs to the end, as a writer that streams leaves it.
bool isCutShortWav(const juce::File& file) {
    constexpr juce::uint32 OpenSize = 0xffffffff;
    juce::FileInputStream stream(file);
    char head[12] = {};
    if (!stream.openedOk() || stream.read(head, sizeof head) != sizeof head || std::string_view(head, 4) != "RIFF" ||
        std::string_view(head + 8, 4) != "WAVE")
        return false;
    while (!stream.isExhausted()) {
        char id[4] = {};
        if (stream.read(id, sizeof id) != sizeof id)
            return false;
        const auto size = static_cast<juce::uint32>(stream.readInt());
        if (std::string_view(id, 4) == "data")
            return size != OpenSize && stream.getPosition() + static_cast<juce::int64>(size) > file.getSize();
        if (!stream.setPosition(stream.getPosition() + size + (size & 1)))
            return false;
    }
    return false;
}

/// For the encodings and the headers that the plain readers turn down.
Reader readAnyway(const juce::File& file) {
    auto stream = isCutShortWav(file) ? nullptr : file.createInputStream();
    return stream ? keepIfPlausible(VLSndfileAudioFormat().createReaderFor(stream.release(), true), file) : nullptr;
}

} // namespace

Reader VLJuceHelper::createReaderFor(const std::string& path) {
    const juce::File file = fileToRead(path);
    if (!file.existsAsFile())
        return nullptr;
    Reader reader = keepIfPlausible(Formats().createReaderFor(file), file);
    return reader ? std::move(reader) : readAnyway(file);
}

Reader VLJuceHelper::createReaderByContent(const std::string& path) {
    const juce::File file = fileToRead(path);
    auto stream = file.existsAsFile() ? file.createInputStream() : nullptr;
    Reader reader = stream ? keepIfPlausible(Formats().createReaderFor(std::move(stream)), file) : nullptr;
    return reader || !file.existsAsFile() ? std::move(reader) : readAnyway(file);
}

Reader VLJuceHelper::createReaderForWholeFile(const std::string& path, std::int64_t maxSamples) {
    Reader reader = createReaderFor(path);
    const auto fits = [maxSamples](const juce::AudioFormatReader& found) {
        const std::int64_t channels = std::min<std::int64_t>(found.numChannels, VLAudioBuffer::MaxChannels);
        return found.lengthInSamples <= VLAudioBuffer::MaxFrames && found.lengthInSamples <= maxSamples / channels;
    };
    const bool whole = reader && fits(*reader) && isWhole(*reader, fileToRead(path));
    return whole ? std::move(reader) : nullptr;
}

std::optional<double> VLJuceHelper::getDuration(const std::string& path) {
    const auto reader = createReaderFor(path);
    if (!reader)
        return std::nullopt;
    return static_cast<double>(reader->lengthInSamples) / reader->sampleRate;
}

juce::File VLJuceHelper::fileToWrite(const std::string& path) {
    const juce::File file = toFile(path);
    return file.isDirectory() ? juce::File() : file;
}
