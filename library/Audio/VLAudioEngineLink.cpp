/*
 * Subscribes up to four callbacks to the current engine's event bus and mirrors this object's
 * reloads in the engine's pending counter. Beginning a reload raises the private tally and the
 * engine's counter, and ending one lowers both, so calls must come in pairs. The destructor ends
 * those still open, so the engine does not go on counting them.
 */
#include "Audio/VLAudioEngineLink.h"

#include "Audio/VLAudioEngine.h"
#include "bus/EventBus.h"

VLAudioEngineLink::VLAudioEngineLink(Listeners listeners) {
    const VLAudioEngine* engine = VLAudioEngine::current();
    if (!engine)
        return;
    tokens_ = std::make_unique<bus::TokenHolder>(engine->getEventBus());
    if (listeners.create)
        tokens_->listen<VLAudioEngine::EventCreateImplementation>(std::move(listeners.create));
    if (listeners.destroy)
        tokens_->listen<VLAudioEngine::EventDestroyImplementation>(std::move(listeners.destroy));
    if (listeners.pause)
        tokens_->listen<VLAudioEngine::EventAudioPause>(std::move(listeners.pause));
    if (listeners.resume)
        tokens_->listen<VLAudioEngine::EventAudioResume>(std::move(listeners.resume));
}

VLAudioEngineLink::~VLAudioEngineLink() {
    abandonReloads();
}

void VLAudioEngineLink::beginReload() {
    ++reloads_;
    if (VLAudioEngine* engine = VLAudioEngine::current())
        engine->incrementPendingImplementationCounter();
}

void VLAudioEngineLink::endReload() {
    --reloads_;
    if (VLAudioEngine* engine = VLAudioEngine::current())
        engine->decrementPendingImplementationCounter();
}

void VLAudioEngineLink::abandonReloads() {
    // With two reloads open this runs twice, and with none it does nothing.
    while (reloads_ > 0)
        endReload();
}
