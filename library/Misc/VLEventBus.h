#pragma once

#include "Misc/VLEvent.h"
#include "bus/EventBus.h"

/// The process-wide event bus: `VLEventBus::shared()->post(SomeEvent{...})`.
class VLEventBus {
public:
    static std::shared_ptr<bus::EventBus> shared();
};

/// An object's subscriptions, to the process-wide bus and to other objects' `VLEvent`s. They end when it dies.
class VLEventTokens {
public:
    VLEventTokens();
    ~VLEventTokens();

    /// `listener` takes the event, or nothing.
    template <typename Event, typename Function>
    void listen(Function listener) {
        busTokens_.listen<Event>(std::move(listener));
    }

    /// Either of `event` and this holder may die first.
    template <typename... Args>
    void listen(VLEvent<Args...>& event, typename VLEvent<Args...>::Callback listener) {
        keep(event.add(std::move(listener)));
    }

    void clear();

private:
    void keep(VLEventHandle handle);

    bus::TokenHolder busTokens_;
    std::vector<VLEventHandle> handles_;
};
