/*
 * Runs JUCE's device manager on a device type of its own, and puts the tails, the fade and the
 * registered callback behind the manager's mix. Control calls change or query the device under
 * `deviceLock_`, while the block callback shares just `callbackLock_` with them. `running_` says
 * whether the device is meant to be open, which the device itself cannot tell while a pause fades
 * out.
 */
#include "Audio/Juce/VLJuceEngine.h"

#include "Audio/Juce/VLJuceMemoryPlayerImplementation.h"
#include "Audio/Juce/VLJuceStreamedPlayerImplementation.h"
#include "Audio/Juce/VLJuceSynthesizerImplementation.h"
#include "Audio/VLAudioManager.h"
#include "Misc/VLDebug.h"
#include "audio/Connection.h"
#include "audio/JuceDeviceType.h"

#include <chrono>

namespace {

constexpr int OutputChannels = 2;
/// What the end of the process gives the fade of a pause to be played.
constexpr std::chrono::milliseconds LongestClose{400};

// A null meter is one that is turned off; it reads 0.
float levelOf(const juce::AudioDeviceManager::LevelMeter::Ptr& meter) {
    return meter ? static_cast<float>(meter->getCurrentLevel()) : 0;
}

} // namespace

VLJuceEngine::~VLJuceEngine() {
    // The device calls into this class's members, so it cannot be left to the base.
    close();
}

void VLJuceEngine::createAudioDeviceTypes(juce::OwnedArray<juce::AudioIODeviceType>& types) {
    // The base would add the platform's default types. This override does not call it, so the
    // manager has this one type to choose from.
    types.add(audio::createJuceDeviceType(std::bind_front(&VLJuceEngine::audioDeviceIOCallbackInt, this)));
}

void VLJuceEngine::initialize() {
    VL_TRACE();
    // Creates JUCE's message manager if there is none yet; the device manager's change messages go
    // through it.
    juce::MessageManager::getInstance();
    const std::lock_guard lock(deviceLock_);
    running_ = true;
    reinitialize(0, OutputChannels);
}

void VLJuceEngine::reinitialize(int inputs, int outputs) {
    VL_TRACE();
    closeAudioDevice();
    // No saved state is passed, and the last argument lets JUCE fall back to a default device.
    initialise(inputs, outputs, nullptr, true);
    // Goes by what the manager has set up, not by `inputs`, since a request for inputs can go
    // unmet.
    if (getAudioDeviceSetup().inputChannels.isZero())
        VLAudioManager::shared()->updateSilentPlaying();
}

void VLJuceEngine::setInputChannels(int count) {
    VL_TRACE();
    const std::lock_guard lock(deviceLock_);
    // Reopening the device would interrupt what plays, so a request for the count already set up
    // ends here.
    if (count == getAudioDeviceSetup().inputChannels.countNumberOfSetBits())
        return;
    VLDebug::log(VL_TAG, "Setting input levels: " + std::to_string(count), true);
    reinitialize(count, OutputChannels);
    // A change that arrives during a pause takes effect on `resume`.
    if (!running_)
        closeAudioDevice();
}

void VLJuceEngine::close() {
    const std::lock_guard lock(deviceLock_);
    running_ = false;
    if (audio::Connection* connection = audio::connectionOf(getCurrentAudioDevice()))
        connection->finishClosing(LongestClose);
    closeAudioDevice();
}

void VLJuceEngine::pause() {
    VL_TRACE();
    const std::lock_guard lock(deviceLock_);
    running_ = false;
    // The fade has to start before the close is asked for, because the close waits until
    // `isSilent` holds. The engine must stay alive while that condition can still be asked.
    fade_.fadeOut();
    if (audio::Connection* connection = audio::connectionOf(getCurrentAudioDevice()))
        connection->closeOnceFaded([this] { return fade_.isSilent(); });
    else
        closeAudioDevice();
}

void VLJuceEngine::resume() {
    VL_TRACE();
    const std::lock_guard lock(deviceLock_);
    running_ = true;
    // Ahead of the reopening, so that the first new block already meets a fade on its way in.
    fade_.fadeIn();
    if (audio::Connection* connection = audio::connectionOf(getCurrentAudioDevice()))
        connection->reopen();
    else
        restartLastAudioDevice();
}

void VLJuceEngine::shutDown() {
    VL_TRACE();
    close();
}

int VLJuceEngine::activeInputChannels() {
    const std::lock_guard lock(deviceLock_);
    // Having no device is a normal state, as after a close, and counts as zero channels.
    const juce::AudioIODevice* device = getCurrentAudioDevice();
    return device ? device->getActiveInputChannels().countNumberOfSetBits() : 0;
}

int VLJuceEngine::activeOutputChannels() {
    const std::lock_guard lock(deviceLock_);
    const juce::AudioIODevice* device = getCurrentAudioDevice();
    return device ? device->getActiveOutputChannels().countNumberOfSetBits() : 0;
}

double VLJuceEngine::getDeviceSampleRate() {
    const std::lock_guard lock(deviceLock_);
    return getAudioDeviceSetup().sampleRate;
}

int VLJuceEngine::getAudioBufferSize() {
    const std::lock_guard lock(deviceLock_);
    return getAudioDeviceSetup().bufferSize;
}

float VLJuceEngine::getOutputLevel() {
    return levelOf(outputMeter_);
}

void VLJuceEngine::setUseOutputLevelMeter(bool use) {
    // JUCE measures a level only while someone besides the manager holds the meter, so dropping
    // the pointer also ends that work.
    outputMeter_ = use ? getOutputLevelGetter() : nullptr;
}

float VLJuceEngine::getInputLevel() const {
    return levelOf(inputMeter_);
}

void VLJuceEngine::setUseInputLevelMeter(bool use) {
    inputMeter_ = use ? getInputLevelGetter() : nullptr;
}

void VLJuceEngine::setAudioIOCallback(IOCallback callback) {
    const std::lock_guard lock(callbackLock_);
    // Once this returns, no block is still inside the former callback, since the audio thread
    // calls it under the same lock.
    callback_.swap(callback);
}

void VLJuceEngine::audioDeviceIOCallbackInt(const float** inputs, int inputCount, float** outputs, int outputCount,
                                            int frames) {
    // Once silent, the paused stepped device keeps no time for those who record.
    const bool silent = fade_.silentBlock();
    // Mixed in before the fade, so that a pause fades the tails together with everything else.
    tails_.mix(outputs, outputCount, frames);
    fade_.apply(outputs, outputCount, frames);
    if (silent)
        return;
    // The callback gets the outputs with tails and fade already in them, as the device will play
    // them.
    const std::lock_guard lock(callbackLock_);
    if (callback_)
        callback_(inputs, inputCount, outputs, outputCount, frames);
}

void VLJuceEngine::hook(juce::AudioIODeviceCallback& callback) {
    const std::lock_guard lock(deviceLock_);
    addAudioCallback(&callback);
}

void VLJuceEngine::unhook(juce::AudioIODeviceCallback& callback) {
    // The removal can wait for the audio thread while this lock is held, so a hooked callback must
    // not call anything that takes `deviceLock_`: each would wait for the other.
    const std::lock_guard lock(deviceLock_);
    removeAudioCallback(&callback);
}

VLOutputTails::Tail* VLJuceEngine::takeTail() {
    const std::lock_guard lock(deviceLock_);
    // Both tests are needed: during the fade of a pause the device is still there, but `running_`
    // is already false.
    return running_ && getCurrentAudioDevice() ? tails_.take() : nullptr;
}

std::unique_ptr<VLSynthesizerImplementation> VLJuceEngine::createSynthesizerImplementation() {
    return std::make_unique<VLJuceSynthesizerImplementation>(*this);
}

std::unique_ptr<VLPlayerImplementation> VLJuceEngine::createStreamedPlayerImplementation(const std::string& path) {
    return std::make_unique<VLJuceStreamedPlayerImplementation>(*this, path);
}

std::unique_ptr<VLPlayerImplementation>
VLJuceEngine::createMemoryPlayerImplementation(const std::string& path, std::function<void(bool)> loaded) {
    return std::make_unique<VLJuceMemoryPlayerImplementation>(*this, path, std::move(loaded));
}
