/*
 * Owns one audio back-end at a time and passes calls on to it. `initialize` reads the
 * configuration and picks the back-end; `changeImplementation` ends the old one, then installs and
 * opens the new, with events on the bus that have players and synthesizers follow. The back-end in
 * turn calls `audioDeviceIOCallback` for each block, which runs the registered callbacks under
 * `callbackLock_`. The pause state belongs to the engine and outlives a change of back-end.
 */
#include "Audio/VLAudioEngine.h"

#include "Audio/Cricket/VLCricketEngine.h"
#include "Audio/Juce/VLJuceEngine.h"
#include "Audio/VLAudioManager.h"
#include "Audio/VLBaseAudioIOCallback.h"
#include "Audio/VLPlayerImplementation.h"
#include "Audio/VLSynthesizerImplementation.h"
#include "Misc/VLDebug.h"
#include "Misc/VLJson.h"
#include "bus/EventBus.h"

#include <algorithm>

namespace {

// The engine built last. An older one that dies later leaves it alone, as the destructor clears
// only its own entry.
VLAudioEngine* currentEngine = nullptr;

} // namespace

void VLAudioEngine::AudioIOCallbackArray::addAudioIOCallback(VLBaseAudioIOCallback* callback) {
    callbacks_.push_back(callback);
    sort();
}

void VLAudioEngine::AudioIOCallbackArray::removeAudioIOCallback(VLBaseAudioIOCallback* callback) {
    if (const auto found = std::find(callbacks_.begin(), callbacks_.end(), callback); found != callbacks_.end())
        callbacks_.erase(found);
}

void VLAudioEngine::AudioIOCallbackArray::sort() {
    // `std::sort` is not stable, so callbacks of equal priority may run in any order.
    std::sort(callbacks_.begin(), callbacks_.end(),
              [](const auto* a, const auto* b) { return a->getPriority() < b->getPriority(); });
}

VLAudioEngine::VLAudioEngine() : eventBus_(std::make_shared<bus::EventBus>()) {
    currentEngine = this;
}

VLAudioEngine::~VLAudioEngine() {
    shutDown();
    if (currentEngine == this)
        currentEngine = nullptr;
}

VLAudioEngine* VLAudioEngine::current() {
    return currentEngine;
}

void VLAudioEngine::initialize() {
    VL_TRACE();
    loadConfiguration("config/audio.json");
    if (config_.engine == "juce")
        changeImplementation(std::make_unique<VLJuceEngine>(), true);
    else
        changeImplementation(std::make_unique<VLCricketEngine>(), true);
}

void VLAudioEngine::shutDown() {
    if (!backEnd_)
        return;
    // What the back-end made must be deleted before it, so the event comes first. A second call
    // finds no back-end and posts nothing.
    eventBus_->post(EventDestroyImplementation{});
    backEnd_->shutDown();
    backEnd_.reset();
}

// The name lies under `config`, `engine`, `android`. With `juce` there `initialize` picks
// `VLJuceEngine`; any other text, or none, gives `VLCricketEngine`.
void VLAudioEngine::loadConfiguration(const std::string& path) {
    VLJson::Document document;
    if (VLJson::parseFile(path, document))
        config_.engine =
            VLJson::getString(VLJson::getObject(VLJson::getObject(document, "config"), "engine"), "android");
}

void VLAudioEngine::changeImplementation(std::unique_ptr<VLAudioEngineImplementation> backEnd, bool start) {
    shutDown();
    backEnd_ = std::move(backEnd);
    // Set before `initialize`, which starts the calls. It holds a bare `this`, so the back-end
    // must end before the engine does, which the destructor sees to.
    backEnd_->setAudioIOCallback(std::bind_front(&VLAudioEngine::audioDeviceIOCallback, this));
    if (!start)
        return;
    // Makes this thread JUCE's message thread.
    if (!messageManager_)
        messageManager_ = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
    backEnd_->initialize();
    // A pause asked for earlier, even without a back-end, applies to the new one too.
    if (paused_)
        backEnd_->pause();
    eventBus_->post(EventCreateImplementation{});
}

void VLAudioEngine::pause() {
    VLDebug::log(VL_TAG, "BEGIN", true);
    if (paused_) {
        VLDebug::log(VL_TAG, "Audio engine is already paused - END", true);
        return;
    }
    paused_ = true;
    eventBus_->post(EventAudioPause{});
    if (backEnd_)
        backEnd_->pause();
    VLAudioManager::shared()->updateSilentPlaying();
    VLDebug::log(VL_TAG, "END", true);
}

void VLAudioEngine::resume() {
    VLDebug::log(VL_TAG, "BEGIN", true);
    if (!paused_) {
        VLDebug::log(VL_TAG, "Audio engine is already running - END", true);
        return;
    }
    paused_ = false;
    if (backEnd_)
        backEnd_->resume();
    eventBus_->post(EventAudioResume{});
    VLAudioManager::shared()->updateSilentPlaying();
    VLDebug::log(VL_TAG, "END", true);
}

void VLAudioEngine::setInputChannels(int count) {
    if (backEnd_)
        backEnd_->setInputChannels(count);
}

int VLAudioEngine::activeInputChannels() const {
    return backEnd_ ? backEnd_->activeInputChannels() : 0;
}

int VLAudioEngine::activeOutputChannels() const {
    return backEnd_ ? backEnd_->activeOutputChannels() : 0;
}

double VLAudioEngine::getDeviceSampleRate() const {
    return backEnd_ ? backEnd_->getDeviceSampleRate() : 0;
}

int VLAudioEngine::getAudioBufferSize() const {
    return backEnd_ ? backEnd_->getAudioBufferSize() : 0;
}

float VLAudioEngine::getOutputLevel() const {
    return backEnd_ ? backEnd_->getOutputLevel() : 0;
}

void VLAudioEngine::setUseOutputLevelMeter(bool use) {
    if (backEnd_)
        backEnd_->setUseOutputLevelMeter(use);
}

std::unique_ptr<VLSynthesizerImplementation> VLAudioEngine::createSynthesizerImplementation() {
    return backEnd_ ? backEnd_->createSynthesizerImplementation() : nullptr;
}

std::unique_ptr<VLPlayerImplementation> VLAudioEngine::createStreamedPlayerImplementation(const std::string& path) {
    return backEnd_ ? backEnd_->createStreamedPlayerImplementation(path) : nullptr;
}

// Without a back-end `loaded` is dropped uncalled, so a caller that waits for it has to look at
// the null result.
std::unique_ptr<VLPlayerImplementation>
VLAudioEngine::createMemoryPlayerImplementation(const std::string& path, std::function<void(bool)> loaded) {
    return backEnd_ ? backEnd_->createMemoryPlayerImplementation(path, std::move(loaded)) : nullptr;
}

void VLAudioEngine::addAudioIOCallback(VLBaseAudioIOCallback* callback) {
    const std::lock_guard lock(callbackLock_);
    callbacks_.addAudioIOCallback(callback);
}

void VLAudioEngine::removeAudioIOCallback(VLBaseAudioIOCallback* callback) {
    const std::lock_guard lock(callbackLock_);
    callbacks_.removeAudioIOCallback(callback);
}

// Holds the lock for the whole block, so that no callback is removed while it runs. A callback
// must not add or remove one itself: the mutex is not recursive, and the audio thread would wait
// for itself.
void VLAudioEngine::audioDeviceIOCallback(const float** inputs, int inputCount, float** outputs, int outputCount,
                                          int frames) {
    const std::lock_guard lock(callbackLock_);
    for (VLBaseAudioIOCallback* callback : callbacks_)
        callback->audioDeviceIOCallbackInt(inputs, inputCount, outputs, outputCount, frames);
}

void VLAudioEngine::incrementPendingImplementationCounter() {
    ++pendingImplementations_;
}

// Runs the callback on each fall to 0: counting 1, 2, 1, 0 runs it once, but 1, 0, 1, 0 twice. A
// decrement without its increment gives -1, which `isImplementationReady` takes for not ready.
void VLAudioEngine::decrementPendingImplementationCounter() {
    if (--pendingImplementations_ == 0 && readyCallback_)
        readyCallback_();
}

// Does not run `callback` when the counter is already 0; ask `isImplementationReady` for that.
void VLAudioEngine::setImplementationReadyCallback(std::function<void()> callback) {
    readyCallback_ = std::move(callback);
}
