#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace bus {

/// Typed publish and subscribe. An event reaches the listeners of its exact type on the posting thread, in the order
/// they subscribed. Subscriptions made or ended during a delivery count from the next one, except that a listener
/// whose `TokenHolder` has been destroyed is never called again.
class EventBus {
public:
    template <typename Event>
    void post(const Event& event) {
        deliver(typeid(Event), &event);
    }

private:
    friend class TokenHolder;

    struct Listener {
        std::weak_ptr<const void> holder;
        std::function<void(const void*)> call;
    };
    using Listeners = std::vector<std::shared_ptr<const Listener>>;

    void deliver(std::type_index type, const void* event);
    void add(std::type_index type, Listener listener);
    void removeAll(const std::shared_ptr<const void>& holder);

    std::mutex mutex_;
    std::unordered_map<std::type_index, Listeners> listeners_;
};

/// Owns subscriptions to one bus and ends them when it dies.
class TokenHolder {
public:
    explicit TokenHolder(std::shared_ptr<EventBus> bus);
    ~TokenHolder();
    TokenHolder(const TokenHolder&) = delete;
    TokenHolder& operator=(const TokenHolder&) = delete;

    /// `listener` takes the event, or nothing.
    template <typename Event, typename Function>
    void listen(Function listener) {
        subscribe(typeid(Event), [listener = std::move(listener)]([[maybe_unused]] const void* event) mutable {
            if constexpr (std::is_invocable_v<Function&, const Event&>)
                listener(*static_cast<const Event*>(event));
            else
                listener();
        });
    }

    void clear();

private:
    void subscribe(std::type_index type, std::function<void(const void*)> call);

    std::shared_ptr<EventBus> bus_;
    /// Made with the first subscription: most holders never have one.
    std::shared_ptr<const void> identity_;
};

} // namespace bus
