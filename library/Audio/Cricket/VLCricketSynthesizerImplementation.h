#pragma once

#include "Audio/Cricket/VLCricketBufferPlayer.h"
#include "Audio/VLSampleBudget.h"
#include "Audio/VLSynthItem.h"
#include "Audio/VLSynthesizerImplementation.h"
#include "Misc/VLLifetime.h"

#include <unordered_map>
#include <vector>

/// Plays items on a fixed pool of voices. A note that finds every voice busy is dropped.
class VLCricketSynthesizerImplementation final : public VLSynthesizerImplementation {
public:
    explicit VLCricketSynthesizerImplementation(int voiceCount);
    ~VLCricketSynthesizerImplementation() override;

    void play(VLSynthItem* item) override;
    void stop(VLSynthItem* item) override;
    /// For an item that is loaded, or loading, `loaded` gets true at once.
    void loadItem(VLSynthItem* item, std::function<void(bool)> loaded) override;
    void unloadItem(VLSynthItem* item) override;
    void unloadAll() override;
    bool isLoaded(VLSynthItem* item) const override;
    void setIsLooping(VLSynthItem* item, bool looping) override;
    bool getIsLooping(VLSynthItem* item) const override { return samplerOf(item).loop; }
    void setSpeed(float speed) override;
    void setSpeed(VLSynthItem* item, float speed) override;
    float getSpeed(VLSynthItem* item) const override { return samplerOf(item).speed; }
    void setVolume(float volume) override;
    void setVolume(VLSynthItem* item, float volume) override;
    float getVolume(VLSynthItem* item) const override { return samplerOf(item).volume; }

private:
    struct Sampler {
        std::shared_ptr<VLAudioBuffer> buffer;
        float speed = 1;
        float volume = 1;
        bool loop = false;

        void applyTo(VLCricketBufferPlayer& player) const;
    };

    struct Voice {
        VLCricketBufferPlayer player;
        /// What it last started; null once that was stopped.
        VLSynthItem* item = nullptr;
    };

    /// The defaults for an item without a record.
    Sampler samplerOf(VLSynthItem* item) const;
    template <typename Value>
    void change(VLSynthItem* item, Value Sampler::*setting, Value value);
    Voice* findAvailableVoice();
    Voice* findVoicePlayingItem(VLSynthItem* item);
    void updateVoice(VLSynthItem* item);
    void updateAllVoices();

    std::unordered_map<VLSynthItem*, Sampler> samplers_;
    std::shared_ptr<VLSampleBudget> budget_ = VLSampleBudget::create(VLSynthItem::MaxKitSamples);
    std::vector<Voice> voices_;
    VLLifetime lifetime_;
};
