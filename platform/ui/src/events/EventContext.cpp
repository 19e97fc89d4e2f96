/*
 * Carries one event's data to its listeners, reading the touch details from the finger; without
 * one, the id is -1 and the position zero.
 */
#include "ui/EventContext.h"

#include "input/Finger.h"

namespace ui {

EventContext::EventContext(UIEvent type, Finger* finger, Object* item) : type_(type), finger_(finger), item_(item) {}

Object* EventContext::getTarget() const {
    return finger_ && !finger_->landedOn.empty() ? finger_->landedOn.front().get() : dynamic_cast<Object*>(sender_);
}

int EventContext::getTouchId() const {
    return finger_ ? finger_->id : -1;
}

engine::Vec2 EventContext::getPosition() const {
    return finger_ ? finger_->position : engine::Vec2{};
}

void EventContext::captureTouch() {
    auto* captor = dynamic_cast<Object*>(sender_);
    if (!finger_ || !captor)
        return;
    auto& captors = finger_->captors;
    // One entry per object, however often it captures, so that it gets each `TouchMove` once.
    if (std::find(captors.begin(), captors.end(), captor) == captors.end())
        captors.emplace_back(captor);
}

} // namespace ui
