#include "Audio/Juce/VLNoteCollector.h"

#include "audio/Device.h"

#include <algorithm>

namespace {

/// Any more wait for the next block, so that the block's buffer never grows on the audio thread.
constexpr std::ptrdiff_t MostMessagesPerBlock = 256;
constexpr std::size_t BytesPerMessage = 16;
/// How far into the future a note is placed, in blocks. A note played just after a block was taken can start no sooner
/// than the next one, a block later; placing every note a whole block after it was played gives each the same delay,
/// but half of them wait longer than they must. Half a block halves the median, and the delay still varies by no more
/// than half a block: notes played late in a block start at the next block's first frame.
constexpr double Lead = 0.5;

} // namespace

void VLNoteCollector::addMessageToQueue(juce::MidiMessage message) {
    message.setTimeStamp(audio::deviceTime());
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(message));
}

void VLNoteCollector::reset(double sampleRate) {
    const std::lock_guard lock(mutex_);
    sampleRate_ = sampleRate;
    block_.ensureSize(MostMessagesPerBlock * BytesPerMessage);
    std::erase_if(queue_, [](const juce::MidiMessage& message) { return message.isNoteOn(); });
}

const juce::MidiBuffer& VLNoteCollector::removeNextBlockOfMessages(int frames) {
    const double now = audio::deviceTime();
    const std::lock_guard lock(mutex_);
    block_.clear();
    const auto last = queue_.begin() + std::min(std::ssize(queue_), MostMessagesPerBlock);
    std::for_each(queue_.begin(), last, [&](const juce::MidiMessage& message) {
        const double age = (now - message.getTimeStamp()) * sampleRate_;
        block_.addEvent(message, juce::roundToInt(std::clamp(frames * Lead - age, 0.0, std::max(frames - 1.0, 0.0))));
    });
    queue_.erase(queue_.begin(), last);
    return block_;
}
