#pragma once

#include "Audio/Juce/VLSamplerSound.h"

#include <vector>

/// JUCE's synthesiser with sixteen `VLSamplerVoice`s, made to neither allocate nor free on the audio thread.
class VLSampler final : public juce::Synthesiser {
public:
    static constexpr int VoiceCount = 16;

    VLSampler();

    /// Engine thread. Fades the sound's voices out, and keeps it until they have let go of it.
    void unload(VLSamplerSound::Ptr sound);
    /// Engine thread. Frees the unloaded sounds that no voice plays any more.
    void freeUnloaded();
    /// Whether any voice makes a sound. Only for the thread that renders.
    bool isSounding() const;

private:
    juce::SynthesiserVoice* findVoiceToSteal(juce::SynthesiserSound* sound, int channel, int note) const override;

    std::vector<VLSamplerSound::Ptr> unloaded_;
};
