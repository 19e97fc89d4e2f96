#pragma once

#include "engine/Input.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

/// Names a listener for removal. 0 names none.
using ListenerId = std::uint64_t;

/// Delivers custom events and input, synchronously. A listener added during a delivery misses it; one removed during a
/// delivery is not called any more. Engine thread only.
class EventDispatcher {
public:
    static EventDispatcher* shared();

    /// Listeners of one name are called in the order they were added, until they are removed.
    ListenerId addCustomListener(const std::string& name, std::function<void(void* userData)> listener);
    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);

    /// An input listener hears only while `node` is running, and is removed with it. The newest listener is asked
    /// first; by returning true it keeps the event from the older ones.
    ListenerId addTouchListener(Node* node, std::function<bool(const Touch&)> listener);
    ListenerId addWheelListener(Node* node, std::function<bool(const WheelEvent&)> listener);
    ListenerId addKeyListener(Node* node, std::function<bool(const KeyEvent&)> listener);
    /// Typed UTF-8 text, while `View::isTextInputActive`.
    ListenerId addTextListener(Node* node, std::function<bool(const std::string&)> listener);

    /// An unknown id is ignored.
    void removeListener(ListenerId id);
    void removeListenersOf(const Node* node);

    /// The view calls these; input is injected there.
    void dispatchTouch(const Touch& touch);
    void dispatchWheel(const WheelEvent& wheel);
    void dispatchKey(const KeyEvent& key);
    void dispatchText(const std::string& text);

private:
    struct Listener;

    EventDispatcher() = default;
    template <typename Function>
    ListenerId add(Node* node, const std::string& name, Function function);
    template <typename Event>
    void dispatchInput(const Event& event);
    template <typename Predicate>
    void removeIf(Predicate matches);

    std::vector<std::shared_ptr<Listener>> listeners_;
    ListenerId lastId_ = 0;
};

} // namespace engine
