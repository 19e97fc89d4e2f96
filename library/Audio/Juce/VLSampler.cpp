#include "Audio/Juce/VLSampler.h"

#include "Audio/Juce/VLSamplerVoice.h"

#include <algorithm>
#include <tuple>

VLSampler::VLSampler() {
    for (int count = 0; count < VoiceCount; ++count)
        addVoice(new VLSamplerVoice);
}

void VLSampler::unload(VLSamplerSound::Ptr sound) {
    sound->unloaded = true;
    // Only this thread changes the list, so it may read it without the lock.
    removeSound(sounds.indexOf(sound.get()));
    unloaded_.push_back(std::move(sound));
}

void VLSampler::freeUnloaded() {
    std::erase_if(unloaded_, [](const VLSamplerSound::Ptr& sound) { return sound->getReferenceCount() == 1; });
}

bool VLSampler::isSounding() const {
    return std::any_of(voices.begin(), voices.end(),
                       [](const auto* voice) { return static_cast<const VLSamplerVoice*>(voice)->isSounding(); });
}

// JUCE's own choice builds a list on the heap.
juce::SynthesiserVoice* VLSampler::findVoiceToSteal(juce::SynthesiserSound* sound, int, int) const {
    // What will be missed least: a silent voice, then the note being replaced, a fading one, and a loop last of all.
    const auto worth = [sound](const juce::SynthesiserVoice* candidate) {
        const auto& voice = static_cast<const VLSamplerVoice&>(*candidate);
        return std::tuple(!voice.isSilent(), voice.getCurrentlyPlayingSound().get() != sound, voice.isKeyDown(),
                          voice.isLooping());
    };
    return *std::min_element(voices.begin(), voices.end(), [&worth](const auto* a, const auto* b) {
        return worth(a) != worth(b) ? worth(a) < worth(b) : a->wasStartedBefore(*b);
    });
}
