/*
 * Declares a synthesizer that is its own device callback, inherited privately so that callers see
 * only the item methods. Items are known by their address: later calls must pass the same pointer
 * that was loaded. The audio callback works on the sampler and the collector and leaves the maps
 * alone.
 */
#pragma once

#include "Audio/Juce/VLNoteCollector.h"
#include "Audio/Juce/VLSampler.h"
#include "Audio/VLSampleBudget.h"
#include "Audio/VLSynthItem.h"
#include "Audio/VLSynthesizerImplementation.h"
#include "Misc/VLLifetime.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <unordered_map>

class VLJuceEngine;

/// Plays items as MIDI notes: an item's page is the channel.
class VLJuceSynthesizerImplementation final : public VLSynthesizerImplementation, private juce::AudioIODeviceCallback {
public:
    explicit VLJuceSynthesizerImplementation(VLJuceEngine& engine);
    ~VLJuceSynthesizerImplementation() override;

    void play(VLSynthItem* item) override;
    void stop(VLSynthItem* item) override;
    // `loaded` may be empty. It is given false when decoding fails, and also when the item was
    // unloaded in the meantime.
    void loadItem(VLSynthItem* item, std::function<void(bool)> loaded) override;
    void unloadItem(VLSynthItem* item) override;
    void unloadAll() override;
    // False during a first load. During a reload the earlier sound still counts.
    bool isLoaded(VLSynthItem* item) const override { return sounds_.contains(item); }
    void setIsLooping(VLSynthItem* item, bool looping) override;
    bool getIsLooping(VLSynthItem* item) const override;
    void setSpeed(float speed) override;
    void setSpeed(VLSynthItem* item, float speed) override;
    float getSpeed(VLSynthItem* item) const override;
    void setVolume(float volume) override;
    void setVolume(VLSynthItem* item, float volume) override;
    float getVolume(VLSynthItem* item) const override;

private:
    struct Load;

    void audioDeviceIOCallbackWithContext(const float* const* inputs, int inputCount, float* const* outputs,
                                          int outputCount, int frames,
                                          const juce::AudioIODeviceCallbackContext& context) override;
    void audioDeviceAboutToStart(juce::AudioIODevice* device) override;
    void audioDeviceStopped() override;

    bool finishLoad(VLSynthItem* item, const std::shared_ptr<Load>& load);
    void removeSound(VLSynthItem* item);
    VLSamplerSound* findSound(VLSynthItem* item) const;

    // Must outlive this object, whose destructor unhooks from it and may take a tail.
    VLJuceEngine& engine_;
    VLSampler sampler_;
    VLNoteCollector collector_;
    /// Workers touch neither map: a decoded sound joins the sampler in its load's completion.
    std::unordered_map<VLSynthItem*, VLSamplerSound::Ptr> sounds_;
    // A multimap, as one item can have several loads under way. Erasing an entry discards the
    // load's result but does not stop its decoding.
    std::unordered_multimap<VLSynthItem*, std::shared_ptr<Load>> loads_;
    /// What the sounds count against, given back as a sound leaves the sampler, a moment before it is freed.
    std::unordered_map<VLSynthItem*, VLSampleBudget::Share> shares_;
    std::shared_ptr<VLSampleBudget> budget_ = VLSampleBudget::create(VLSynthItem::MaxKitSamples);
    // Guards the completions, which hold `this`. As the last member it is the first to be
    // destroyed, ahead of the maps they use.
    VLLifetime lifetime_;
};
