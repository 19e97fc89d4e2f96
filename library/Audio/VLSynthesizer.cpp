/*
 * Forwards calls to the back-end and keeps what must outlast it: the items asked for, and the item
 * last played in each choke group. When the back-end is replaced, createImplementation loads those
 * items again on the new one. Without a back-end a load reports false at once, and playing and the
 * setters do nothing.
 */
#include "Audio/VLSynthesizer.h"

#include "Audio/VLAudioEngine.h"
#include "Audio/VLSynthesizerImplementation.h"
#include "Misc/VLDebug.h"

#include <utility>

VLSynthesizer::VLSynthesizer()
    : link_({.create = [this] { createImplementation(); }, .destroy = [this] { destroyImplementation(); }}) {
    createImplementation();
}

VLSynthesizer::~VLSynthesizer() {
    VL_TRACE();
    unloadAllSounds();
}

void VLSynthesizer::loadItem(VLSynthItem* item, std::function<void(bool)> callback) {
    auto completion = [this, item, callback = std::move(callback)](bool loaded) {
        // An item that is loaded despite this false result, through another call, stays listed, or
        // the next back-end would not get it.
        if (!loaded && !isLoaded(item))
            items_.erase(item);
        if (callback)
            callback(loaded);
    };
    // Listed before the load ends, so that an item still loading when the back-end is replaced is
    // loaded again on the new one. It also has to precede a completion that runs at once and
    // erases it.
    items_.insert(item);
    if (implementation_)
        implementation_->loadItem(item, std::move(completion));
    else
        completion(false);
}

void VLSynthesizer::unloadItem(VLSynthItem* item) {
    stop(item);
    items_.erase(item);
    // The map holds bare pointers, and a later play in the group would stop an item that its owner
    // may have destroyed.
    std::erase_if(lastInGroup_, [item](const auto& entry) { return entry.second == item; });
    if (implementation_)
        implementation_->unloadItem(item);
}

void VLSynthesizer::unloadAllSounds() {
    if (implementation_)
        implementation_->unloadAll();
    items_.clear();
    lastInGroup_.clear();
}

bool VLSynthesizer::isLoaded(VLSynthItem* item) const {
    return implementation_ && implementation_->isLoaded(item);
}

void VLSynthesizer::play(VLSynthItem* item) {
    if (!implementation_)
        return;
    implementation_->play(item);
    if (!item->shouldHandleGroup())
        return;
    // The group's first play finds a null entry. If A and then B play in group 2, B starts and A
    // is stopped; if A plays twice, nothing is stopped, as that would silence the new start.
    VLSynthItem* previous = std::exchange(lastInGroup_[item->getGroup()], item);
    if (previous && previous != item)
        implementation_->stop(previous);
}

void VLSynthesizer::stop(VLSynthItem* item) {
    if (implementation_)
        implementation_->stop(item);
}

void VLSynthesizer::setIsLooping(VLSynthItem* item, bool looping) {
    if (implementation_)
        implementation_->setIsLooping(item, looping);
}

bool VLSynthesizer::getIsLooping(VLSynthItem* item) const {
    return implementation_ && implementation_->getIsLooping(item);
}

void VLSynthesizer::setSpeed(float speed) {
    if (implementation_)
        implementation_->setSpeed(speed);
}

void VLSynthesizer::setSpeed(VLSynthItem* item, float speed) {
    if (implementation_)
        implementation_->setSpeed(item, speed);
}

float VLSynthesizer::getSpeed(VLSynthItem* item) const {
    return implementation_ ? implementation_->getSpeed(item) : 1;
}

void VLSynthesizer::setVolume(float volume) {
    if (implementation_)
        implementation_->setVolume(volume);
}

void VLSynthesizer::setVolume(VLSynthItem* item, float volume) {
    if (implementation_)
        implementation_->setVolume(item, volume);
}

float VLSynthesizer::getVolume(VLSynthItem* item) const {
    return implementation_ ? implementation_->getVolume(item) : 1;
}

void VLSynthesizer::createImplementation() {
    destroyImplementation();
    if (VLAudioEngine* engine = VLAudioEngine::current())
        implementation_ = engine->createSynthesizerImplementation();
    // loadItem inserts into items_ and may erase from it at once, so the loop walks a set taken
    // out of it.
    for (VLSynthItem* item : std::exchange(items_, {})) {
        // Counted before the load, whose callback may run before loadItem returns.
        link_.beginReload();
        loadItem(item, [this](bool) { link_.endReload(); });
    }
}

void VLSynthesizer::destroyImplementation() {
    implementation_.reset();
    // The deleted back-end runs no more callbacks, so endReload will not come for loads that were
    // under way.
    link_.abandonReloads();
}
