/*
 * Encodes samples as FLAC, Ogg Vorbis or WAV and puts the finished file in place in one step. The
 * `write` overloads narrow down to one another, from player to buffer to a plain copy of the
 * samples, and the last calls `writeFile`. That function opens a temporary file, gets an encoder
 * from `getWriter`, lets a callback fill it, and renames the file only if no step failed.
 */
#include "Audio/VLAudioWriter.h"

#include "Audio/Juce/VLJuceHelper.h"
#include "Audio/VLMemoryPlayer.h"
#include "Audio/VLWatchedStream.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cstdio>
#include <mutex>

namespace {

constexpr int StreamBufferBytes = 32768;
constexpr int DefaultBitsPerSample = 16;
/// Every format with a sample width can write this one.
constexpr int CommonBitsPerSample = 24;

std::unique_ptr<juce::AudioFormat> createFormat(VLAudioFormat::FORMAT format) {
    switch (format) {
    case VLAudioFormat::FLAC: return std::make_unique<juce::FlacAudioFormat>();
    case VLAudioFormat::OGG: return std::make_unique<juce::OggVorbisAudioFormat>();
    case VLAudioFormat::WAV: return std::make_unique<juce::WavAudioFormat>();
    // MP3 ends up here, and `getWriter` turns the null into its own.
    default: return nullptr;
    }
}

} // namespace

std::unique_ptr<juce::AudioFormatWriter> VLAudioWriter::getWriter(std::unique_ptr<juce::OutputStream>& stream,
                                                                  VLAudioFormat::FORMAT format, double sampleRate,
                                                                  int channels, int bitsPerSample, Quality quality) {
    const auto audioFormat = createFormat(format);
    if (!audioFormat || !stream || sampleRate <= 0 || channels <= 0)
        return nullptr;
    // With nine options Best is index 8. A format without options would give -1, which is raised
    // to 0.
    const int qualityIndex = quality == Quality::Best ? std::max(audioFormat->getQualityOptions().size() - 1, 0) : 0;
    // The Ogg writer draws its stream's serial number from JUCE's one shared generator, which no lock guards, and
    // pads are saved on several threads at once.
    static std::mutex creating;
    std::unique_lock lock(creating);
    std::unique_ptr<juce::AudioFormatWriter> writer(audioFormat->createWriterFor(
        stream.get(), sampleRate, static_cast<unsigned>(channels), bitsPerSample, {}, qualityIndex));
    lock.unlock();
    // A JUCE writer deletes its stream, so the caller must let go of it, but only once a writer
    // exists. After a failure the caller still owns the stream and can try again.
    if (writer)
        std::ignore = stream.release();
    return writer;
}

bool VLAudioWriter::writeFile(const std::string& path, VLAudioFormat::FORMAT format, double sampleRate, int channels,
                              int bitsPerSample, const std::function<bool(juce::AudioFormatWriter&)>& fill,
                              Quality quality) {
    const juce::File target = VLJuceHelper::fileToWrite(path);
    if (target == juce::File())
        return false;
    // Named so that the next start removes it, should the app be killed now.
    const juce::TemporaryFile temporary(target, target.withFileExtension(juce::Uuid().toDashedString() + ".tmp"));
    juce::FileOutputStream file(temporary.getFile(), StreamBufferBytes);
    if (!file.openedOk())
        return false;

    // Declared before the stream that refers to it, so it outlives both the stream and the writer
    // that takes the stream over.
    std::atomic<int> error = 0;
    std::unique_ptr<juce::OutputStream> stream = std::make_unique<VLWatchedStream>(file, error);
    auto writer = getWriter(stream, format, sampleRate, channels, bitsPerSample, quality);
    // FLAC, for one, refuses a 32-bit width, so such a source is written with 24. The stream is
    // still here because the first attempt did not take it.
    if (!writer)
        writer = getWriter(stream, format, sampleRate, channels, CommonBitsPerSample, quality);
    // On this and the other early returns the temporary file is deleted by its destructor, after
    // `file`, declared later, has closed it.
    if (!writer || !fill(*writer))
        return false;
    // The order matters. Destroying the writer makes the encoder finish its data and header, the
    // flush pushes these to the file, and only then do the error checks cover everything. The
    // rename stays within one directory, so it replaces the target at once.
    writer.reset();
    file.flush();
    return error == 0 && file.getStatus().wasOk() &&
           std::rename(temporary.getFile().getFullPathName().toRawUTF8(), path.c_str()) == 0;
}

bool VLAudioWriter::write(const juce::AudioBuffer<float>& samples, const std::string& path,
                          VLAudioFormat::FORMAT format, double sampleRate) {
    return writeFile(
        path, format, sampleRate, samples.getNumChannels(), DefaultBitsPerSample,
        [&samples](juce::AudioFormatWriter& writer) {
            return writer.writeFromAudioSampleBuffer(samples, 0, samples.getNumSamples());
        },
        Quality::First);
}

bool VLAudioWriter::write(VLAudioBuffer& buffer, const VLWaveformRange& range, const std::string& path,
                          VLAudioFormat::FORMAT format) {
    // Held just for the check and the copy. Encoding and disk access come after the unlock, so
    // other users of the samples do not wait for them.
    auto lock = buffer.lockSamples();
    const VLAudioBuffer::SampleBuffer& samples = buffer.getSampleBuffer();
    // A range from -50 to 500 on a buffer of 300 frames becomes 0 to 300. One that lies wholly
    // outside ends up empty and is refused below.
    const int start = std::max(range.getStartInSamples(), 0);
    const int end = std::min(range.getEndInSamples(), samples.sampleCount);
    if (!samples.allocated || end <= start)
        return false;
    juce::AudioBuffer<float> copy(samples.channelCount, end - start);
    for (int channel = 0; channel < samples.channelCount; ++channel) {
        for (int frame = start; frame < end; ++frame)
            copy.setSample(channel, frame - start, samples.getSample(channel, frame));
    }
    lock.unlock();
    return write(copy, path, format, buffer.getSampleRate());
}

bool VLAudioWriter::write(const VLMemoryPlayer& player, const VLWaveformRange& range, const std::string& path,
                          VLAudioFormat::FORMAT format) {
    // The local shared_ptr keeps the buffer alive during the write, even if the player drops its
    // implementation meanwhile.
    const auto buffer = player.getAudioBuffer();
    return buffer && write(*buffer, range, path, format);
}
