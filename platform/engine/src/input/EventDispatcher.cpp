#include "engine/EventDispatcher.h"

#include "engine/Node.h"

#include <algorithm>
#include <variant>

namespace engine {

template <typename Event>
using InputFunction = std::function<bool(const Event&)>;
using CustomFunction = std::function<void(void*)>;

struct EventDispatcher::Listener {
    ListenerId id;
    Node* node;
    std::string name;
    std::variant<CustomFunction, InputFunction<Touch>, InputFunction<WheelEvent>, InputFunction<KeyEvent>,
                 InputFunction<std::string>>
        function;
    bool removed = false;
};

EventDispatcher* EventDispatcher::shared() {
    static auto* const instance = new EventDispatcher;
    return instance;
}

template <typename Function>
ListenerId EventDispatcher::add(Node* node, const std::string& name, Function function) {
    listeners_.push_back(std::make_shared<Listener>(Listener{++lastId_, node, name, std::move(function)}));
    return lastId_;
}

template <typename Event>
void EventDispatcher::dispatchInput(const Event& event) {
    const auto listeners = listeners_;
    for (auto newest = listeners.rbegin(); newest != listeners.rend(); ++newest) {
        const Listener& listener = **newest;
        const auto* function = std::get_if<InputFunction<Event>>(&listener.function);
        if (!function || listener.removed || !listener.node->isRunning())
            continue;
        const RefPtr<Node> held = listener.node;
        if ((*function)(event))
            return;
    }
}

template <typename Predicate>
void EventDispatcher::removeIf(Predicate matches) {
    // Destroyed last: what a listener has captured may remove others as it dies.
    std::vector<std::shared_ptr<Listener>> removed;
    for (const auto& listener : listeners_) {
        if (matches(*listener))
            removed.emplace_back(listener)->removed = true;
    }
    if (!removed.empty())
        std::erase_if(listeners_, [](const auto& listener) { return listener->removed; });
}

ListenerId EventDispatcher::addCustomListener(const std::string& name, CustomFunction listener) {
    return add(nullptr, name, std::move(listener));
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        if (!listener->node && !listener->removed && listener->name == name)
            std::get<CustomFunction>(listener->function)(userData);
    }
}

ListenerId EventDispatcher::addTouchListener(Node* node, InputFunction<Touch> listener) {
    return add(node, {}, std::move(listener));
}

ListenerId EventDispatcher::addWheelListener(Node* node, InputFunction<WheelEvent> listener) {
    return add(node, {}, std::move(listener));
}

ListenerId EventDispatcher::addKeyListener(Node* node, InputFunction<KeyEvent> listener) {
    return add(node, {}, std::move(listener));
}

ListenerId EventDispatcher::addTextListener(Node* node, InputFunction<std::string> listener) {
    return add(node, {}, std::move(listener));
}

void EventDispatcher::removeListener(ListenerId id) {
    removeIf([id](const Listener& listener) { return listener.id == id; });
}

void EventDispatcher::removeListenersOf(const Node* node) {
    removeIf([node](const Listener& listener) { return listener.node == node; });
}

void EventDispatcher::dispatchTouch(const Touch& touch) {
    dispatchInput(touch);
}

void EventDispatcher::dispatchWheel(const WheelEvent& wheel) {
    dispatchInput(wheel);
}

void EventDispatcher::dispatchKey(const KeyEvent& key) {
    dispatchInput(key);
}

void EventDispatcher::dispatchText(const std::string& text) {
    dispatchInput(text);
}

} // namespace engine
