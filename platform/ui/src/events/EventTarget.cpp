/*
 * Keeps listeners by type and calls them in the order in which they were added. Dispatching works
 * on a snapshot of shared listeners, so handlers may add and remove listeners meanwhile.
 */
#include "ui/EventTarget.h"

namespace ui {

struct EventTarget::Listener {
    UIEvent type;
    int tag;
    EventHandler handler;
    bool removed = false;
};

EventTarget::EventTarget() = default;
EventTarget::~EventTarget() = default;

void EventTarget::addEventListener(UIEvent type, EventHandler handler, int tag) {
    // A tagged listener replaces the earlier one of its type and tag; an empty handler just
    // removes it.
    if (tag != NoTag)
        removeEventListener(type, tag);
    if (handler)
        listeners_.push_back(std::make_shared<Listener>(Listener{type, tag, std::move(handler)}));
}

void EventTarget::removeEventListener(UIEvent type, int tag) {
    // The flag reaches a dispatch in progress, which shares the listener and then skips it.
    for (const auto& listener : listeners_)
        listener->removed = listener->type == type && listener->tag == tag;
    std::erase_if(listeners_, [](const auto& listener) { return listener->removed; });
}

bool EventTarget::hasEventListener(UIEvent type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [type](const auto& entry) { return entry->type == type; });
}

void EventTarget::dispatchEvent(UIEvent type) {
    EventContext context(type);
    dispatchEvent(context);
}

void EventTarget::dispatchEvent(EventContext& context) {
    const engine::RefPtr<EventTarget> alive(this);
    std::vector<std::shared_ptr<Listener>> due;
    // Taken before `handleEvent`, so listeners added during this dispatch wait for the next one.
    std::copy_if(listeners_.begin(), listeners_.end(), std::back_inserter(due),
                 [&](const auto& listener) { return listener->type == context.getType(); });

    context.sender_ = this;
    handleEvent(context);
    for (const auto& listener : due) {
        // Set anew for each listener, as a handler that dispatches the same context on another
        // target leaves that one as the sender.
        context.sender_ = this;
        if (!listener->removed)
            listener->handler(context);
    }
}

} // namespace ui
