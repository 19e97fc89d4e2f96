/*
 * Makes, reads, writes and measures sound clips, and steps the audio device by hand. `Audio` turns
 * requested time into whole device blocks; `advance` gathers them in a buffer that `take` empties,
 * while `render` hands its blocks straight to the caller. Both move the same device, so what one
 * has rendered the other does not get again. The measures work on plain sample vectors and need no
 * device.
 */
#include "support/Audio.h"

#include "Audio/Juce/VLJuceHelper.h"
#include "audio/Device.h"
#include "audio/SteppedDevice.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <complex>
#include <numbers>

namespace test {
namespace {

constexpr double Tau = 2 * std::numbers::pi;
constexpr double KeptSeconds = 60;

// Clamps to what exists: of 100 samples, start 90 with a huge count gives the last 10, and a start
// past the end gives none. A negative start becomes 0, with `count` taken from there. The empty
// right channel of a mono clip stays empty. The sum is done in `ptrdiff_t`, so the default count
// of 1 << 30 does not overflow it.
std::vector<float> part(const std::vector<float>& samples, int start, int count) {
    const auto first = std::clamp<std::ptrdiff_t>(start, 0, std::ssize(samples));
    const auto last = std::min(first + count, std::ssize(samples));
    return {samples.begin() + first, samples.begin() + last};
}

} // namespace

Clip Clip::tone(double hertz, double seconds, double sampleRate, int channels, float level) {
    Clip clip{sampleRate, std::vector<float>(std::lround(seconds * sampleRate))};
    for (int frame = 0; frame < clip.frames(); ++frame)
        clip.left[frame] = level * static_cast<float>(std::sin(Tau * hertz * frame / sampleRate));
    if (channels > 1)
        clip.right = clip.left;
    return clip;
}

Clip Clip::constant(float level, int frames, double sampleRate) {
    return {sampleRate, std::vector<float>(frames, level)};
}

Clip Clip::read(const std::string& path) {
    const auto reader = VLJuceHelper::createReaderByContent(path);
    if (!reader)
        return {};
    const auto length = static_cast<std::size_t>(reader->lengthInSamples);
    const bool stereo = reader->numChannels > 1;
    Clip clip{reader->sampleRate, std::vector<float>(length), std::vector<float>(stereo ? length : 0)};
    // For a mono file only the first pointer is used, as one channel is asked for. Of a file with
    // more than two channels, the first two are kept.
    float* const channels[] = {clip.left.data(), clip.right.data()};
    reader->read(channels, stereo ? 2 : 1, 0, clip.frames());
    return clip;
}

std::string Clip::write(const std::string& path) const {
    const juce::File file(juce::String::fromUTF8(path.c_str()));
    file.getParentDirectory().createDirectory();
    // A JUCE file output stream starts at the end of an existing file, so old content has to go
    // first.
    file.deleteFile();
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    juce::AudioFormat* format = formats.findFormatForFileExtension(file.getFileExtension());
    const int channelCount = right.empty() ? 1 : 2;
    // An unknown extension gives no format and so no writer, which the check below reports. The
    // writer takes over the stream and completes the file when it is destroyed, on return from
    // here. Quality is the middle option, or index 0 for a format that lists none.
    const std::unique_ptr<juce::AudioFormatWriter> writer(
        format ? format->createWriterFor(file.createOutputStream().release(), sampleRate, channelCount,
                                         format->getPossibleBitDepths().getLast(), {},
                                         format->getQualityOptions().size() / 2)
               : nullptr);
    const float* const channels[] = {left.data(), right.data()};
    EXPECT_TRUE(writer && writer->writeFromFloatArrays(channels, channelCount, frames())) << "Cannot write " << path;
    return path;
}

Clip Clip::slice(int start, int count) const {
    return {sampleRate, part(left, start, count), part(right, start, count)};
}

// The sample rate is not converted and the channels grow separately, so both clips should match in
// rate and channel count.
void Clip::append(const Clip& more) {
    left.insert(left.end(), more.left.begin(), more.left.end());
    right.insert(right.end(), more.right.begin(), more.right.end());
}

float Clip::peak() const {
    float highest = 0;
    for (const auto* channel : {&left, &right}) {
        for (const float sample : *channel)
            highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

float Clip::rms() const {
    double sum = 0;
    for (const float sample : left)
        sum += sample * sample;
    return left.empty() ? 0 : static_cast<float>(std::sqrt(sum / frames()));
}

int Clip::onset(float threshold) const {
    const auto found =
        std::find_if(left.begin(), left.end(), [=](float sample) { return std::abs(sample) > threshold; });
    return found != left.end() ? static_cast<int>(found - left.begin()) : -1;
}

int Clip::ending(float threshold) const {
    const auto found =
        std::find_if(left.rbegin(), left.rend(), [=](float sample) { return std::abs(sample) > threshold; });
    // Counted from the reverse end, this is the index plus one: for {0, 0.5, 0} it gives 2, and
    // with nothing loud it gives 0.
    return static_cast<int>(left.rend() - found);
}

float Clip::loudestEdge(int silence) const {
    float edge = 0;
    int quiet = 0;
    for (int frame = 0; frame < frames(); ++frame) {
        const float level = std::abs(left[frame]);
        if (level < 1e-5f) {
            // Equality makes a run count once, when it reaches the length. With `silence` 64 and a
            // run from frame 100, that is at frame 163, and the last loud frame is 163 - 64 = 99.
            // The second condition skips a silence that opens the clip, which has no frame before
            // it.
            if (++quiet == silence && frame >= silence)
                edge = std::max(edge, std::abs(left[frame - silence]));
            continue;
        }
        // Shorter quiet runs, such as a wave passing through zero, are not silences and leave no
        // edge.
        if (quiet >= silence)
            edge = std::max(edge, level);
        quiet = 0;
    }
    return edge;
}

double Clip::pitch() const {
    // A rising zero crossing counts only after a real trough, so that noise near zero adds none.
    const float trough = -peak() / 4;
    std::vector<double> crossings;
    bool armed = false;
    for (int frame = 1; frame < frames(); ++frame) {
        armed = armed || left[frame - 1] < trough;
        if (armed && left[frame] >= 0) {
            // Interpolates between the two samples: going from -0.1 to 0.3 at frame 10 crosses at
            // 10 - 0.3 / 0.4 = 9.25. The sample before is negative whenever `armed` holds, so the
            // divisor is above zero.
            crossings.push_back(frame - double{left[frame] / (left[frame] - left[frame - 1])});
            armed = false;
        }
    }
    if (crossings.size() < 2)
        return 0;
    // n crossings span n - 1 periods: 100, 200 and 300 at 48000 Hz give 48000 * 2 / 200 = 480 Hz.
    return sampleRate * static_cast<double>(crossings.size() - 1) / (crossings.back() - crossings.front());
}

float Clip::levelAt(double hertz) const {
    std::complex<double> sum;
    for (int frame = 0; frame < frames(); ++frame) {
        // A Hann window scaled to a mean of 1, which keeps neighbouring tones from leaking into
        // this one without changing its level.
        const double window = 1 - std::cos(Tau * frame / frames());
        sum += window * left[frame] * std::polar(1.0, -Tau * hertz * frame / sampleRate);
    }
    // Half of a real tone's amplitude lies at the negative frequency, hence the factor of 2.
    return left.empty() ? 0 : static_cast<float>(2 * std::abs(sum) / frames());
}

Audio::Audio(int blockSize, double sampleRate) : blockSize_(blockSize), sampleRate_(sampleRate), kept_{sampleRate} {
    audio::setDeviceOptions({audio::DeviceKind::Stepped, blockSize, sampleRate});
}

Clip Audio::render(int frames) {
    // With blocks of 128, 100 frames become 128 and 129 become 256.
    const int length = (frames + blockSize_ - 1) / blockSize_ * blockSize_;
    Clip clip{sampleRate_, std::vector<float>(length), std::vector<float>(length)};
    for (int start = 0; start < length; start += blockSize_)
        audio::SteppedDevice::step(&clip.left[start], &clip.right[start]);
    return clip;
}

Clip Audio::renderSeconds(double seconds) {
    return render(static_cast<int>(std::lround(seconds * sampleRate_)));
}

// The remainder is carried over so that sound does not drift from the frames. At 48000 Hz a
// sixtieth of a second is about 800 frames: six blocks of 128 make 768 and leave 32, and such
// leftovers add up to an extra block about every fourth call.
void Audio::advance(double seconds) {
    framesDue_ += seconds * sampleRate_;
    const int frames = static_cast<int>(framesDue_) / blockSize_ * blockSize_;
    framesDue_ -= frames;
    kept_.append(render(frames));
    // Trimming only at twice the kept length, from over 120 seconds down to 60, avoids copying the
    // buffer on each call.
    if (kept_.seconds() > 2 * KeptSeconds)
        kept_ = kept_.slice(kept_.frames() - static_cast<int>(KeptSeconds * sampleRate_));
}

Clip Audio::take() {
    // `framesDue_` stays as it is, so taking the sound does not shift the block timing.
    return std::exchange(kept_, Clip{sampleRate_});
}

void Audio::feedInput(const Clip& clip) {
    audio::SteppedDevice::feedInput(clip.left);
}

} // namespace test
