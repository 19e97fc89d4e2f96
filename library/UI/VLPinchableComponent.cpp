/*
 * Tracks the x of the fingers on the surface and reports changes: one finger drags, while two or
 * more pinch, which drags by the middle and zooms by the spread. Once a pinch has moved, dragging
 * with one finger stays off until all fingers are up.
 */
#include "UI/VLPinchableComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>

void VLPinchableComponent::setZoomSensibility(float value) {
    zoomSensibility_ = std::max(value, 1.0f);
}

void VLPinchableComponent::onConstruct() {
    ui::Component::onConstruct();
    addEventListener(ui::UIEvent::TouchBegin, [this](ui::EventContext& context) { fingerDown(context); });
    addEventListener(ui::UIEvent::TouchMove, [this](ui::EventContext& context) { fingerMoved(context); });
    addEventListener(ui::UIEvent::TouchEnd, [this](ui::EventContext& context) { fingerUp(context); });
}

void VLPinchableComponent::fingerDown(ui::EventContext& context) {
    if (!gesturesEnabled_)
        return;
    previousX_ = fingers_[context.getTouchId()] = context.getPosition().x;
    // Distances between different pairs of fingers cannot be compared.
    pinchDistance_.reset();
    context.captureTouch();
}

void VLPinchableComponent::fingerMoved(ui::EventContext& context) {
    const auto finger = fingers_.find(context.getTouchId());
    if (!gesturesEnabled_ || finger == fingers_.end())
        return;
    finger->second = context.getPosition().x;
    if (fingers_.size() > 1)
        pinch();
    else if (!pinching_)
        dragTo(finger->second);
}

// Also while gestures are off, or the finger would count as down for ever.
void VLPinchableComponent::fingerUp(ui::EventContext& context) {
    fingers_.erase(context.getTouchId());
    pinchDistance_.reset();
    // When no pinch has moved yet, the remaining finger's x becomes the start of the drag, so that
    // its next move does not jump.
    if (fingers_.empty())
        pinching_ = false;
    else if (!pinching_)
        previousX_ = fingers_.begin()->second;
}

void VLPinchableComponent::pinch() {
    pinching_ = true;
    // The map is ordered by touch id, so with three fingers the two lowest ids count.
    const float first = fingers_.begin()->second;
    const float second = std::next(fingers_.begin())->second;
    const float centre = (first + second) / 2;
    const float distance = std::abs(first - second);

    const std::optional<float> before = std::exchange(pinchDistance_, distance);
    // The first move after a finger went down or up only sets the baseline.
    if (!before) {
        previousX_ = centre;
        return;
    }
    dragTo(centre);
    // Spreading from 100 to 104 at a sensibility of 10 reports 40; closing reports a negative
    // value.
    if (distance != *before && onPinch_)
        onPinch_((distance - *before) * zoomSensibility_);
}

void VLPinchableComponent::dragTo(float x) {
    const float distance = x - std::exchange(previousX_, x);
    if (distance != 0 && onDrag_)
        onDrag_(distance);
}
