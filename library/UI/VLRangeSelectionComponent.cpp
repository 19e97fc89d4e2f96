/*
 * Turns touches on two handles into a start and an end fraction. Each handle's touch listeners
 * pass horizontal steps to `handleMovement`, which moves it and notifies; `setRangePosition`
 * places both from code. The handles' x positions are the only record of the range, and the
 * getters compute it from them.
 */
#include "UI/VLRangeSelectionComponent.h"

#include "Audio/VLWaveform.h"
#include "Fairy/VLFairyUtils.h"
#include "ui/EventContext.h"

#include <algorithm>

namespace {

constexpr float MinimumGap = 5;

} // namespace

void VLRangeSelectionComponent::onConstruct() {
    VLPinchableComponent::onConstruct();
    rightHandle_ = VLFairyUtils::findChild(this, "rightStick");
    leftHandle_ = VLFairyUtils::findChild(this, "leftStick");
    selectionArea_ = VLFairyUtils::findChild(this, "selectionArea");
    handleOffset_ = leftHandle_->getWidth() / 2;
    makeDraggable(rightHandle_);
    makeDraggable(leftHandle_);
}

void VLRangeSelectionComponent::makeDraggable(ui::Object* handle) {
    // One for each handle, so that two fingers can hold both.
    const auto lastX = std::make_shared<float>();
    handle->addEventListener(ui::UIEvent::TouchBegin, [this, lastX](ui::EventContext& context) {
        *lastX = context.getPosition().x;
        context.captureTouch();
        // The gestures beside the handles rest until the touch ends, so that moving a handle does
        // not scroll or zoom as well.
        setGesturesEnabled(false);
    });
    handle->addEventListener(ui::UIEvent::TouchMove, [this, handle, lastX](ui::EventContext& context) {
        const float x = context.getPosition().x;
        if (const float dx = x - std::exchange(*lastX, x); dx != 0)
            handleMovement(handle, dx);
    });
    handle->addEventListener(ui::UIEvent::TouchEnd, [this](ui::EventContext&) { setGesturesEnabled(true); });
}

void VLRangeSelectionComponent::handleMovement(ui::Object* handle, float dx) {
    const float x = handle->getX() + dx;
    // A step that would leave the handles' origins 5 or less apart is dropped whole: with the left
    // at 40 and the right at 50, a step of 6 gives 46 + 5 >= 50.
    if (handle == leftHandle_ ? x + MinimumGap >= rightHandle_->getX() : x - MinimumGap <= leftHandle_->getX())
        return;
    // With handles 20 wide in a width of 200, x stays within -10 to 190, which mark 0 and 1.
    handle->setX(std::max(-handleOffset_, std::min(x, handleOffset_ + getWidth() - handle->getWidth())));
    notifyChange();
}

float VLRangeSelectionComponent::getStartValue() const {
    return (leftHandle_->getX() + handleOffset_) / getWidth();
}

float VLRangeSelectionComponent::getEndValue() const {
    return (rightHandle_->getX() + rightHandle_->getWidth() - handleOffset_) / getWidth();
}

void VLRangeSelectionComponent::setRangePosition(float start, float end) {
    leftHandle_->setX(std::max(start, 0.0f) * getWidth() - handleOffset_);
    rightHandle_->setX(std::min(end, 1.0f) * getWidth() - rightHandle_->getWidth() + handleOffset_);
    notifyChange();
}

void VLRangeSelectionComponent::steer(const engine::RefPtr<VLWaveform>& waveform) {
    // Captures the owner's pointer itself, not a copy, so that a waveform put there later is the
    // one moved; that pointer must outlive both callbacks.
    setDragCallback([&waveform](float distance) {
        if (waveform)
            waveform->moveAudioPositionBy(-distance);
    });
    setPinchCallback([&waveform](float distance) {
        if (waveform)
            waveform->moveZoomBy(distance);
    });
}

void VLRangeSelectionComponent::setColor(const engine::Color4F& color) {
    selectionArea_->setColor(color.toBytes());
}

engine::Color4F VLRangeSelectionComponent::getColor() const {
    // Reported as opaque, whatever alpha `setColor` was given.
    return selectionArea_->getColor().withAlpha(255);
}

void VLRangeSelectionComponent::notifyChange() {
    if (onChange_)
        onChange_({getStartValue(), getEndValue(), getSelectionSize()});
}
