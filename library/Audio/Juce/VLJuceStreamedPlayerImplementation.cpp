#include "Audio/Juce/VLJuceStreamedPlayerImplementation.h"

#include "Audio/Juce/VLJuceHelper.h"
#include "audio/Device.h"

namespace {

constexpr double RateWithoutReader = 44100;
constexpr int ReadAheadFrames = 32768;
constexpr int ThreadTimeoutMs = 1000;

/// A reader source whose looping can be switched while the read-ahead thread uses it.
class FileSource final : public juce::AudioFormatReaderSource {
public:
    explicit FileSource(juce::AudioFormatReader& reader) : AudioFormatReaderSource(&reader, false) {}

    void setLooping(bool looping) override { looping_ = looping; }
    bool isLooping() const override { return looping_; }

    void getNextAudioBlock(const juce::AudioSourceChannelInfo& block) override {
        AudioFormatReaderSource::setLooping(looping_);
        AudioFormatReaderSource::getNextAudioBlock(block);
    }

private:
    std::atomic<bool> looping_ = false;
};

class ReadAheadSource final : public juce::BufferingAudioSource {
public:
    /// Always two channels: with one, a mono file would sound on the left only.
    ReadAheadSource(FileSource* file, juce::TimeSliceThread& thread)
        : BufferingAudioSource(file, thread, true, ReadAheadFrames, 2), file_(*file), thread_(thread) {}
    /// Takes the source off the thread while `isLooping` still has its members.
    ~ReadAheadSource() override { releaseResources(); }

    void setLooping(bool looping) override {
        // The position counts on over the passes of a loop, and must be within the file once it stops looping.
        const juce::int64 position = getNextReadPosition();
        file_.setLooping(looping);
        setNextReadPosition(position);
    }

    /// The thread asks before each chunk, and drops what it has read ahead when the answer has changed.
    bool isLooping() const override {
        const bool looping = file_.isLooping();
        if (juce::Thread::getCurrentThreadId() == thread_.getThreadId() && readAsLoop_.exchange(looping) != looping)
            switched_.signal();
        return looping;
    }

    void getNextAudioBlock(const juce::AudioSourceChannelInfo& block) override {
        if (!audio::isRealTime() && block.numSamples > 0)
            waitForThread(block);
        BufferingAudioSource::getNextAudioBlock(block);
    }

private:
    /// A device that does not keep real time can outrun the thread.
    void waitForThread(const juce::AudioSourceChannelInfo& block) {
        while (readAsLoop_ != file_.isLooping() && switched_.wait(ThreadTimeoutMs)) {
        }
        if (waitForNextAudioBlockReady(block, 0))
            return;
        // Setting the position wakes the thread.
        setNextReadPosition(getNextReadPosition());
        waitForNextAudioBlockReady(block, ThreadTimeoutMs);
    }

    FileSource& file_;
    juce::TimeSliceThread& thread_;
    mutable std::atomic<bool> readAsLoop_ = false;
    juce::WaitableEvent switched_;
};

} // namespace

VLJuceStreamedPlayerImplementation::VLJuceStreamedPlayerImplementation(VLJuceEngine& engine, const std::string& path)
    : VLJucePlayerImplementation(engine), reader_(VLJuceHelper::createReaderFor(path)) {
    if (reader_)
        setup();
}

VLJuceStreamedPlayerImplementation::~VLJuceStreamedPlayerImplementation() {
    unhook();
    thread_.stopThread(ThreadTimeoutMs);
}

double VLJuceStreamedPlayerImplementation::getSourceSampleRate() const {
    return reader_ ? reader_->sampleRate : RateWithoutReader;
}

std::unique_ptr<juce::PositionableAudioSource> VLJuceStreamedPlayerImplementation::createSource() {
    thread_.startThread();
    return std::make_unique<ReadAheadSource>(new FileSource(*reader_), thread_);
}
