#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <mutex>
#include <vector>

/// Hands notes to the audio thread, and places each half a block after the moment it was played, or at the next
/// block's start when that is later. JUCE's collector places them a whole block after, and drops what a late block has
/// kept waiting, and a lost note-off leaves a loop playing.
class VLNoteCollector {
public:
    /// Stamps `message` with the device's time, in seconds.
    void addMessageToQueue(juce::MidiMessage message);
    /// For a device that starts. Notes played while there was none are dropped, but not the note-offs.
    void reset(double sampleRate);
    /// Audio thread. The result is valid until the next call.
    const juce::MidiBuffer& removeNextBlockOfMessages(int frames);

private:
    std::mutex mutex_;
    std::vector<juce::MidiMessage> queue_;
    double sampleRate_ = 0;
    juce::MidiBuffer block_;
};
