/*
 * Turns items into MIDI notes for a sampler that the engine mixes. `loadItem` decodes on a worker,
 * and its completion puts the sound into the sampler and the maps. `play` and `stop` queue
 * messages, which the device callback takes out block by block. Looping, speed and volume are
 * stored in the sound itself, so an item that is not loaded ignores them and reads back as not
 * looping, 1 and 1. A sound is decoded only after it gets a share of the kit's sample budget, and
 * the share is kept until the sound is removed.
 */
#include "Audio/Juce/VLJuceSynthesizerImplementation.h"

#include "Audio/Juce/VLJuceEngine.h"
#include "Audio/Juce/VLJuceHelper.h"
#include "Audio/VLSynthItem.h"
#include "Misc/VLDebug.h"
#include "engine/TaskPool.h"

namespace {

constexpr const char* Tag = "VLSynthesizer";
// JUCE's float overload runs from 0 to 1, so this is the full 127.
constexpr float Velocity = 1;

/// MIDI would fold any other page or note onto another item's.
bool fitsMidi(const VLSynthItem& item) {
    // An item on page 17, or with note 128, fails to load, and `play` and `stop` send nothing for
    // it.
    return item.getPage() >= 1 && item.getPage() <= 16 && item.getNote() >= 0 && item.getNote() <= 127;
}

} // namespace

// One decode, shared by the worker, the completion and `loads_`. The worker fills in `sound` and
// `share`, which the completion then takes over.
struct VLJuceSynthesizerImplementation::Load {
    /// A copy: the caller may destroy its item while the worker runs.
    const VLSynthItem item;
    const std::shared_ptr<VLSampleBudget> budget;
    VLSamplerSound::Ptr sound;
    VLSampleBudget::Share share;

    /// On a worker.
    void decode() {
        const std::string& path = item.getFilePath();
        const auto reader =
            fitsMidi(item) ? VLJuceHelper::createReaderForWholeFile(path, VLSynthItem::MaxSamples) : nullptr;
        // Taken before the samples are allocated. At most two channels count: 1000 frames cost
        // 1000 in mono, and 2000 in stereo or with six channels.
        share = reader ? budget->take(reader->lengthInSamples * std::min(reader->numChannels, 2u)) : nullptr;
        if (!share) {
            VLDebug::log(Tag,
                         reader ? "fail to load, since the kit's other sounds fill its memory: " + path
                                : "fail to load: " + path,
                         true);
            return;
        }
        sound = new VLSamplerSound(*reader, item.getNote(), item.getPage());
        sound->looping = item.isLoop();
        VLDebug::log(Tag, "loaded: " + path, true);
    }
};

VLJuceSynthesizerImplementation::VLJuceSynthesizerImplementation(VLJuceEngine& engine) : engine_(engine) {
    VL_TRACE();
    // The device may call back as soon as this is hooked, and by now the members are all built.
    engine_.hook(*this);
}

VLJuceSynthesizerImplementation::~VLJuceSynthesizerImplementation() {
    engine_.unhook(*this);
    // Out of the mix, the sampler is this thread's alone: what it still sounds fades out in a tail.
    VLOutputTails::Tail* tail = sampler_.isSounding() ? engine_.takeTail() : nullptr;
    if (!tail)
        return;
    // Channel 0 stands for all of them, and `true` lets the voices fade instead of cutting them
    // off.
    sampler_.allNotesOff(0, true);
    float* channels[] = {tail->left.data(), tail->right.data()};
    juce::AudioBuffer<float> block(channels, 2, VLOutputTails::Frames);
    sampler_.renderNextBlock(block, juce::MidiBuffer(), 0, VLOutputTails::Frames);
    engine_.playTail(tail);
}

void VLJuceSynthesizerImplementation::play(VLSynthItem* item) {
    if (fitsMidi(*item))
        collector_.addMessageToQueue(juce::MidiMessage::noteOn(item->getPage(), item->getNote(), Velocity));
    // Done here too, so that sounds unloaded earlier need not wait for the next load or unload.
    sampler_.freeUnloaded();
}

void VLJuceSynthesizerImplementation::stop(VLSynthItem* item) {
    if (fitsMidi(*item))
        collector_.addMessageToQueue(juce::MidiMessage::noteOff(item->getPage(), item->getNote(), Velocity));
}

void VLJuceSynthesizerImplementation::loadItem(VLSynthItem* item, std::function<void(bool)> loaded) {
    // `loaded` is not called in this case.
    if (!item)
        return;
    const auto load = std::make_shared<Load>(Load{*item, budget_});
    // Loading an item again adds a second entry. Both loads run to their end, and the sound of the
    // one that completes last stays.
    loads_.emplace(item, load);
    // The worker holds the load and not `this`, so the synthesizer may be destroyed while it
    // decodes.
    engine::TaskPool::shared()->enqueue([load] { load->decode(); },
                                        lifetime_.guard([this, item, load, loaded = std::move(loaded)] {
                                            const bool success = finishLoad(item, load);
                                            if (loaded)
                                                loaded(success);
                                        }));
}

bool VLJuceSynthesizerImplementation::finishLoad(VLSynthItem* item, const std::shared_ptr<Load>& load) {
    // Looks for this very load, not for its item. `unloadItem` erases the entry, so a load that
    // ends later is dropped, even when the same item has been loaded anew since.
    const bool stillWanted = std::erase_if(loads_, [&load](const auto& entry) { return entry.second == load; }) > 0;
    if (!stillWanted || !load->sound)
        return false;
    // On a reload the old sound and share must go first: `emplace` would keep the old entries, and
    // the sampler would hold both sounds.
    removeSound(item);
    // Comes before the move below, which leaves `load->sound` null.
    sampler_.addSound(load->sound.get());
    sounds_.emplace(item, std::move(load->sound));
    shares_.emplace(item, std::move(load->share));
    sampler_.freeUnloaded();
    return true;
}

void VLJuceSynthesizerImplementation::removeSound(VLSynthItem* item) {
    // The map's reference passes to the sampler, so erasing the entry does not free a sound that
    // may still be playing.
    if (auto entry = sounds_.extract(item))
        sampler_.unload(std::move(entry.mapped()));
    shares_.erase(item);
}

void VLJuceSynthesizerImplementation::unloadItem(VLSynthItem* item) {
    loads_.erase(item);
    removeSound(item);
    sampler_.freeUnloaded();
}

void VLJuceSynthesizerImplementation::unloadAll() {
    loads_.clear();
    // `removeSound` erases the entry it is given, so each pass starts from `begin()` again instead
    // of stepping on from an erased one.
    while (!sounds_.empty())
        removeSound(sounds_.begin()->first);
    sampler_.freeUnloaded();
    // Loads still running count against the budget that they were started with.
    budget_ = VLSampleBudget::create(VLSynthItem::MaxKitSamples);
}

// Null while the item is still loading too, so a setting made before the load completes has no
// effect.
VLSamplerSound* VLJuceSynthesizerImplementation::findSound(VLSynthItem* item) const {
    const auto found = sounds_.find(item);
    return found != sounds_.end() ? found->second.get() : nullptr;
}

void VLJuceSynthesizerImplementation::setIsLooping(VLSynthItem* item, bool looping) {
    if (VLSamplerSound* sound = findSound(item))
        sound->looping = looping;
}

bool VLJuceSynthesizerImplementation::getIsLooping(VLSynthItem* item) const {
    const VLSamplerSound* sound = findSound(item);
    return sound && sound->looping;
}

// Reaches the sounds loaded now. One that joins later, or replaces one of these, does not take
// this speed over.
void VLJuceSynthesizerImplementation::setSpeed(float speed) {
    for (const auto& [item, sound] : sounds_)
        sound->speed = speed;
}

void VLJuceSynthesizerImplementation::setSpeed(VLSynthItem* item, float speed) {
    if (VLSamplerSound* sound = findSound(item))
        sound->speed = speed;
}

float VLJuceSynthesizerImplementation::getSpeed(VLSynthItem* item) const {
    const VLSamplerSound* sound = findSound(item);
    return sound ? sound->speed.load() : 1;
}

void VLJuceSynthesizerImplementation::setVolume(float volume) {
    for (const auto& [item, sound] : sounds_)
        sound->volume = volume;
}

void VLJuceSynthesizerImplementation::setVolume(VLSynthItem* item, float volume) {
    if (VLSamplerSound* sound = findSound(item))
        sound->volume = volume;
}

float VLJuceSynthesizerImplementation::getVolume(VLSynthItem* item) const {
    const VLSamplerSound* sound = findSound(item);
    return sound ? sound->volume.load() : 1;
}

void VLJuceSynthesizerImplementation::audioDeviceIOCallbackWithContext(const float* const*, int, float* const* outputs,
                                                                       int outputCount, int frames,
                                                                       const juce::AudioIODeviceCallbackContext&) {
    juce::AudioBuffer<float> block(outputs, outputCount, frames);
    // The sampler adds its voices to what the block holds, so it has to start from silence.
    block.clear();
    sampler_.renderNextBlock(block, collector_.removeNextBlockOfMessages(frames), 0, frames);
}

void VLJuceSynthesizerImplementation::audioDeviceAboutToStart(juce::AudioIODevice* device) {
    VL_TRACE();
    // Runs again whenever a device starts, so that the collector and the sampler both follow the
    // rate of the one now open.
    collector_.reset(device->getCurrentSampleRate());
    sampler_.setCurrentPlaybackSampleRate(device->getCurrentSampleRate());
}

void VLJuceSynthesizerImplementation::audioDeviceStopped() {
    VLDebug::log(VL_TAG, "STOPPED", true);
}
