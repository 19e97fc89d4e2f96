/*
 * Keeps a record of buffer and settings for each item, and lends an item a voice from the pool
 * when it plays. `loadItem` makes the record and starts an asynchronous load, and `play` hands the
 * buffer and settings to an idle voice. Later changes go into the record first and are then copied
 * to the voice that still sounds the item.
 */
#include "Audio/Cricket/VLCricketSynthesizerImplementation.h"

#include "Audio/VLAudioBuffer.h"
#include "Audio/VLSynthItem.h"
#include "Misc/VLDebug.h"

#include <algorithm>

void VLCricketSynthesizerImplementation::Sampler::applyTo(VLCricketBufferPlayer& player) const {
    player.setVolume(volume);
    player.setSpeed(speed);
    player.setLoop(loop);
}

VLCricketSynthesizerImplementation::VLCricketSynthesizerImplementation(int voiceCount) : voices_(voiceCount) {
    VL_TRACE();
}

VLCricketSynthesizerImplementation::~VLCricketSynthesizerImplementation() {
    VL_TRACE();
    unloadAll();
}

void VLCricketSynthesizerImplementation::play(VLSynthItem* item) {
    // The search comes before the item's earlier note is stopped, so when every voice is busy that
    // note sounds on and nothing new starts.
    Voice* voice = isLoaded(item) ? findAvailableVoice() : nullptr;
    if (!voice)
        return;
    // Keeps an item to one voice at a time, which `findVoicePlayingItem` relies on, as it returns
    // the first match.
    stop(item);
    const Sampler& sampler = samplers_.at(item);
    voice->player.setAudioBuffer(sampler.buffer);
    // Before the start, which the render thread may pick up at once.
    sampler.applyTo(voice->player);
    voice->player.play();
    voice->item = item;
}

void VLCricketSynthesizerImplementation::stop(VLSynthItem* item) {
    if (Voice* voice = findVoicePlayingItem(item)) {
        voice->player.stop();
        // Forgotten at once, so that later setting changes do not reach a voice that was told to
        // stop, even if its player still reports playing.
        voice->item = nullptr;
    }
}

void VLCricketSynthesizerImplementation::loadItem(VLSynthItem* item, std::function<void(bool)> loaded) {
    VL_TRACE();
    if (!loaded)
        loaded = [](bool) {};
    if (samplers_.contains(item)) {
        VLDebug::log(VL_TAG, "Item was already loaded: " + item->getFilePath(), true);
        loaded(true);
        return;
    }
    // An item over the limit for one item gets null and takes nothing from the budget of the kit.
    const auto admit = [budget = budget_](std::int64_t samples) {
        return samples <= VLSynthItem::MaxSamples ? budget->take(samples) : nullptr;
    };
    const auto buffer = VLAudioBuffer::create(item->getFilePath(), VLAudioBuffer::ChannelLayout::Interleaved, admit);
    // Recorded before the load starts: the completion compares against this entry, and settings
    // changed in the meantime are kept for the first `play`.
    samplers_[item] = {.buffer = buffer, .loop = item->isLoop()};
    // The completion holds the buffer, so that it runs even when the item is unloaded first.
    buffer->loadAsync(lifetime_.guard([this, item, buffer, loaded = std::move(loaded)](bool success) {
        VLDebug::log(VL_TAG, "Load item result - " + std::to_string(success), true);
        // The item may have been unloaded since, or unloaded and loaded again. In the second case
        // the record has another buffer, so this older completion leaves it alone and reports
        // false.
        const bool stillWanted = samplerOf(item).buffer == buffer;
        // Here the item is dereferenced only while its record stands. After an unload the pointer
        // serves just as a key, since the item may be gone.
        if (stillWanted && !success) {
            VLDebug::log(VL_TAG, "fail to load: " + item->getFilePath(), true);
            samplers_.erase(item);
        }
        loaded(stillWanted && success);
    }));
}

void VLCricketSynthesizerImplementation::unloadItem(VLSynthItem* item) {
    VL_TRACE();
    stop(item);
    samplers_.erase(item);
}

void VLCricketSynthesizerImplementation::unloadAll() {
    VL_TRACE();
    for (const auto& [item, sampler] : samplers_)
        stop(item);
    samplers_.clear();
    // What still sounds, or still loads, counts against the budget of the sounds that it was loaded with.
    budget_ = VLSampleBudget::create(VLSynthItem::MaxKitSamples);
    // An idle voice would keep its last buffer in memory until it is used again.
    for (Voice& voice : voices_) {
        if (!voice.player.isPlaying())
            voice.player.setAudioBuffer(nullptr);
    }
}

bool VLCricketSynthesizerImplementation::isLoaded(VLSynthItem* item) const {
    const auto buffer = samplerOf(item).buffer;
    return buffer && buffer->isLoaded();
}

// Writes the one field that the member pointer selects, then brings a sounding voice in line. An
// item without a record is left alone, so a setting made before `loadItem` is not kept.
template <typename Value>
void VLCricketSynthesizerImplementation::change(VLSynthItem* item, Value Sampler::*setting, Value value) {
    if (const auto found = samplers_.find(item); found != samplers_.end()) {
        found->second.*setting = value;
        updateVoice(item);
    }
}

void VLCricketSynthesizerImplementation::setIsLooping(VLSynthItem* item, bool looping) {
    change(item, &Sampler::loop, looping);
}

void VLCricketSynthesizerImplementation::setSpeed(VLSynthItem* item, float speed) {
    change(item, &Sampler::speed, speed);
}

void VLCricketSynthesizerImplementation::setVolume(VLSynthItem* item, float volume) {
    change(item, &Sampler::volume, volume);
}

void VLCricketSynthesizerImplementation::setSpeed(float speed) {
    // Reaches just the items recorded now; one loaded later starts at speed 1 again.
    for (auto& [item, sampler] : samplers_)
        sampler.speed = speed;
    updateAllVoices();
}

void VLCricketSynthesizerImplementation::setVolume(float volume) {
    for (auto& [item, sampler] : samplers_)
        sampler.volume = volume;
    updateAllVoices();
}

// Gives a copy, which keeps the buffer alive for the caller, and does not add a record for an
// unknown item as `operator[]` would.
auto VLCricketSynthesizerImplementation::samplerOf(VLSynthItem* item) const -> Sampler {
    const auto found = samplers_.find(item);
    return found != samplers_.end() ? found->second : Sampler{};
}

auto VLCricketSynthesizerImplementation::findAvailableVoice() -> Voice* {
    const auto found =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& voice) { return !voice.player.isPlaying(); });
    return found != voices_.end() ? &*found : nullptr;
}

auto VLCricketSynthesizerImplementation::findVoicePlayingItem(VLSynthItem* item) -> Voice* {
    const auto found = std::find_if(voices_.begin(), voices_.end(), [item](const Voice& voice) {
        // Both tests are needed: a note that ran to its end leaves `item` set on a voice that is
        // free again.
        return voice.item == item && voice.player.isPlaying();
    });
    return found != voices_.end() ? &*found : nullptr;
}

void VLCricketSynthesizerImplementation::updateVoice(VLSynthItem* item) {
    if (Voice* voice = findVoicePlayingItem(item))
        samplerOf(item).applyTo(voice->player);
}

void VLCricketSynthesizerImplementation::updateAllVoices() {
    for (const auto& [item, sampler] : samplers_)
        updateVoice(item);
}
