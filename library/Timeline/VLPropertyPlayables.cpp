/*
 * Turns the calls a sequence makes into writes to one UI object. Fill, opacity and scale are
 * computed afresh from the frame's clock in evaluate, so they follow the time backwards as well;
 * visibility and controller page change in begin and end. Nothing is evaluated after leaving, so
 * the last value written stays.
 */
#include "Timeline/VLPropertyPlayables.h"

#include "ui/Controller.h"
#include "ui/Image.h"

#include <stdexcept>

VLFillAmountPlayable::VLFillAmountPlayable(ui::Image* image, VLCurve<float> curve)
    : image_(image), curve_(std::move(curve)) {
    if (!image)
        throw std::runtime_error("It's not possible to create an VLFillAmountPlayable with a null image.");
}

void VLFillAmountPlayable::evaluate(VLFrameTimes times) {
    // A sequence from 2 s to 4 s at time 3 gives progress 0.5, which is the fill itself when the
    // curve is empty.
    image_->setFillAmount(curve_.isEmpty() ? times.progress : curve_.evaluate(times.progress));
}

VLOpacityPlayable::VLOpacityPlayable(VLCurve<float> curve, ui::Object* object, VLFrameTimeType type)
    : curve_(std::move(curve)), object_(object), type_(type) {}

void VLOpacityPlayable::evaluate(VLFrameTimes times) {
    // With Time the curve is read at the timeline's seconds, not at seconds since the sequence
    // began.
    object_->setAlpha(curve_.evaluate(times.get(type_)));
}

VLScalePlayable::VLScalePlayable(VLCurve<engine::Vec2> curve, ui::Object* object, VLFrameTimeType type,
                                 float baseMultiplier)
    : curve_(std::move(curve)), object_(object), type_(type), baseMultiplier_(baseMultiplier) {}

void VLScalePlayable::evaluate(VLFrameTimes times) {
    object_->setScale(curve_.evaluate(times.get(type_)) * baseMultiplier_);
}

VLVisibilityPlayable::VLVisibilityPlayable(bool visible, ui::Object* object) : visible_(visible), object_(object) {}

void VLVisibilityPlayable::begin(VLFrameTimes) {
    object_->setVisible(visible_);
}

void VLVisibilityPlayable::end(VLFrameTimes) {
    // Leaving through the start counts too, and the visibility from before begin is not restored.
    object_->setVisible(!visible_);
}

VLControllerIndexPlayable::VLControllerIndexPlayable(ui::Controller* controller, int beginIndex, int endIndex)
    : controller_(controller), beginIndex_(beginIndex), endIndex_(endIndex) {}

void VLControllerIndexPlayable::begin(VLFrameTimes) {
    controller_->setSelectedIndex(beginIndex_);
}

void VLControllerIndexPlayable::end(VLFrameTimes) {
    controller_->setSelectedIndex(endIndex_);
}
