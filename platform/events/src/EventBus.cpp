/*
 * Delivers each event from a copy of its type's listener list, so that the lock is free during the
 * calls and a listener may itself post, subscribe or unsubscribe. Listeners hold their holder's
 * `identity_` weakly, and its expiry tells a running delivery to skip them.
 */
#include "bus/EventBus.h"

#include <algorithm>

namespace bus {

void EventBus::deliver(std::type_index type, const void* event) {
    Listeners listeners;
    {
        const std::scoped_lock lock(mutex_);
        if (const auto found = listeners_.find(type); found != listeners_.end())
            listeners = found->second;
    }
    for (const auto& listener : listeners) {
        if (!listener->holder.expired())
            listener->call(event);
    }
}

void EventBus::add(std::type_index type, Listener listener) {
    const std::scoped_lock lock(mutex_);
    listeners_[type].push_back(std::make_shared<const Listener>(std::move(listener)));
}

void EventBus::removeAll(const std::shared_ptr<const void>& holder) {
    // Destroyed outside the lock: what a listener has captured may own another holder.
    Listeners removed;
    const std::scoped_lock lock(mutex_);
    for (auto& [type, listeners] : listeners_) {
        // Stable, since the listeners that stay must keep their order of subscription.
        const auto gone = std::stable_partition(listeners.begin(), listeners.end(), [&](const auto& listener) {
            return listener->holder.lock() != holder;
        });
        removed.insert(removed.end(), gone, listeners.end());
        listeners.erase(gone, listeners.end());
    }
}

TokenHolder::TokenHolder(std::shared_ptr<EventBus> bus) : bus_(std::move(bus)) {}

TokenHolder::~TokenHolder() {
    clear();
}

// `identity_` stays alive here, so a delivery already under way still calls the cleared listeners,
// until the holder itself is destroyed.
void TokenHolder::clear() {
    if (identity_)
        bus_->removeAll(identity_);
}

void TokenHolder::subscribe(std::type_index type, std::function<void(const void*)> call) {
    // Only the object's address and lifetime matter, not its value.
    if (!identity_)
        identity_ = std::make_shared<char>();
    bus_->add(type, {identity_, std::move(call)});
}

} // namespace bus
