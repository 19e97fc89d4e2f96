/*
 * Turns the steps of the plan into moving fingers. animateHand handles one step: animateFinger
 * appends keyframes for position, scale and opacity to the finger's entry in handsData_, so that
 * one entry gathers the presses of the whole lesson. addHands has to come after all of these
 * calls, since it makes components just for the fingers marked as in use by then, adds their way
 * in from rest and back, and queues the result on timeline_. The times of the keyframes come from
 * the step records that VLLessonPlan works out.
 */
#include "Controllers/Lessons/VLLessonController.h"
#include "Controllers/Lessons/VLLessonListenRuntime.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "Timeline/VLCurveVisualization.h"
#include "Timeline/VLPropertyPlayables.h"
#include "ui/Image.h"

#include <stdexcept>

using engine::Vec2;

namespace {

// The finger shrinks from FarScale through HoverScale to PressedScale, which looks like coming
// down on the pad.
constexpr Vec2 FarScale{1.5f, 1.5f};
constexpr Vec2 HoverScale{1, 1};
constexpr Vec2 PressedScale{0.8f, 0.8f};
constexpr float HoverOpacity = 0.5f;
/// How long a hand takes to go back to rest.
constexpr float WithdrawTime = 0.25f;
constexpr int PlotSamples = 256;

ui::Image* imageOf(ui::Component* component, VLFinger finger) {
    return VLFairyUtils::findChild<ui::Image>(component, hasFingerBit(finger, VLFinger::Thumb) ? "n0" : "n1");
}

} // namespace

// Measures the first enabled pad and no other. With none enabled the offset is zero, and fingers
// aim at the corner of a pad.
Vec2 VLLessonListenRuntime::findPadOffset() const {
    for (const auto& cell : controller_.getPadsScene()->getPads()) {
        if (cell->isEnabled())
            return {cell->getWidth() / 2, cell->getHeight() / 2};
    }
    return {};
}

void VLLessonListenRuntime::animateHand(int step, Vec2 padOffset, float endTime) {
    const VLFinger finger = plan_->getStep(step).getCurrentFinger();
    if (finger == VLFinger::None)
        return;
    try {
        animateFinger({step, finger, padOffset, endTime});
    } catch (const std::runtime_error&) {
        // The curves are written out as they stood when a keyframe was refused, and the exception
        // still reaches the caller.
        VLHandPlanningData& data = handsData_.getDataFor(finger);
        VLCurveVisualization::saveCurveSVG(data.getScaleCurve(), "segfault_scale.svg", PlotSamples);
        VLCurveVisualization::saveCurveSVG(data.getOpacityCurve(), "segfault_opacity.svg", PlotSamples);
        throw;
    }
}

void VLLessonListenRuntime::animateFinger(const VLStepAnimationParameters& parameters) {
    const VLLessonStepMeta& meta = plan_->getStepMeta(parameters.stepIndex);
    const float time = plan_->getStep(parameters.stepIndex).time;
    const float beat = plan_->getBeatDurationInSeconds();
    const auto anchorOn = [&](int step) {
        return VLPositionAnchor(getPadOf(step), controller_.getView(), parameters.padOffset);
    };
    const VLPositionAnchor pad = anchorOn(parameters.stepIndex);

    VLHandPlanningData& data = handsData_.getDataFor(parameters.finger);
    // addHands skips a finger without this mark, even if it has keyframes.
    data.markAsInUse();
    auto& path = data.getPositionFrames();
    auto& scale = data.getScaleCurve();
    auto& opacity = data.getOpacityCurve();

    // With time to spare, the finger moves over in advance and waits there.
    const bool hasPrevious = plan_->doesStepExist(meta.previousSameFinger);
    // With a beat of 0.5, a previous press at 2 and this one at 4, the finger is over the new pad
    // at 2 + min(1, 0.5) = 2.5 and stays until 4. After a turn of the page this key is left out,
    // because the crossing has already placed the finger.
    if (hasPrevious && !meta.pageTransitionEnd) {
        const float previous = plan_->getStep(meta.previousSameFinger).time;
        if (time - previous > beat)
            path.push_back({previous + std::min((time - previous) / 2, beat), pad});
    }

    // When the previous press began a crossing, its last opacity key has brought the finger back
    // to hovering, so no arrival keys are added. The test for a previous step comes first because
    // a missing one has no record to read.
    if (!hasPrevious || !plan_->getStepMeta(meta.previousSameFinger).pageTransitionStart) {
        scale.addWeakKeyframe(meta.handArriveTime, HoverScale);
        opacity.addLinearKeyframe(meta.handArriveTime, HoverOpacity);
    }
    path.push_back({time, pad});
    scale.addWeakKeyframe(time, PressedScale);
    opacity.addLinearKeyframe(time, 1);
    scale.addWeakKeyframe(meta.handLeaveTime, HoverScale);
    if (meta.handLeaveTime < parameters.endTime && !meta.pageTransitionStart)
        opacity.addLinearKeyframe(meta.handLeaveTime, HoverOpacity);

    if (!meta.pageTransitionStart)
        return;
    // The finger keeps to the old pad until `middle` and is over the next one at `switchTime`.
    // Opacity is 0 at both, which hides the jump between pages.
    const VLPageStepTransition& crossing = meta.pageTransition;
    path.push_back({crossing.middle, pad});
    // A file may give a finger to a page step, which has no pad to aim at.
    const int next = plan_->findNextStep(
        parameters.stepIndex, [&](int step) { return plan_->getStep(step).getCurrentFinger() == parameters.finger; });
    if (plan_->doesStepExist(next))
        path.push_back({crossing.switchTime, anchorOn(next)});
    opacity.addLinearKeyframe(crossing.middle, 0);
    opacity.addLinearKeyframe(crossing.switchTime, 0);
    opacity.addLinearKeyframe(crossing.settle, HoverOpacity);
}

void VLLessonListenRuntime::addHands() {
    VLSequence hands("handsSequence", plan_->getStartTimeInSeconds(), plan_->getLesson().duration);
    for (const VLFinger finger : AllFingers) {
        if (handsData_.getDataFor(finger).isUsed())
            addFingerAnimation(hands, finger);
    }
    timeline_.enqueue(std::move(hands));
}

void VLLessonListenRuntime::addFingerAnimation(VLSequence& sequence, VLFinger finger) {
    VLHandPlanningData& data = handsData_.getDataFor(finger);
    ui::Component* component = createFingerFor(finger);
    data.setFingerComponent(component);

    const VLLessonMeta& meta = plan_->getMeta();
    const float handEnd = hasFingerBit(finger, VLFinger::Left) ? meta.leftHandEndTime : meta.rightHandEndTime;
    const float start = sequence.getStartTime();
    // The end time belongs to the hand, so both fingers of a hand withdraw together. If the hand
    // ends at 29.9 in a lesson of 30 seconds, the finger is at rest at min(30, 30.15) = 30.
    const float end = std::min(plan_->getLesson().duration, handEnd + WithdrawTime);

    // This is a copy, so the rest positions stay out of handsData_. The opacity and scale keys
    // below do go into the stored curves, and a second call for the same finger would add them
    // again.
    auto path = data.getPositionFrames();
    path.push_back({start, data.getRestingPosition()});
    path.push_back({end, data.getRestingPosition()});
    sequence.addPlayable<VLInterpolatePlayable>(std::move(path), component);

    data.getOpacityCurve().addLinearKeyframe(start, 0);
    data.getOpacityCurve().addLinearKeyframe(end, 0);
    data.getScaleCurve().addWeakKeyframe(start, FarScale);
    // The finger reaches hovering size one beat before the music starts at zero.
    data.getScaleCurve().addWeakKeyframe(-plan_->getBeatDurationInSeconds(), HoverScale);
    sequence.addPlayable<VLOpacityPlayable>(data.getOpacityCurve(), imageOf(component, finger), VLFrameTimeType::Time);
    sequence.addPlayable<VLScalePlayable>(data.getScaleCurve(), component, VLFrameTimeType::Time);
}

ui::Component* VLLessonListenRuntime::createFingerFor(VLFinger finger) const {
    ui::Component* component = VLLessonController::createDecoration("componentFinger");
    controller_.getView()->addChild(component);
    VLFairyUtils::setControllerIndex(component, "finger_type", hasFingerBit(finger, VLFinger::Thumb) ? 0 : 1);

    // The images show a left hand, and their pivot is the fingertip.
    ui::Image* image = imageOf(component, finger);
    // Flipping mirrors the picture but the pivot has to be mirrored by hand: a fingertip at 0.3 of
    // the width moves to 0.7. The component takes over the pivot below, so this must happen first.
    if (hasFingerBit(finger, VLFinger::Right)) {
        image->setFlip(true);
        image->setPivot(1 - image->getPivot().x, image->getPivot().y);
    }
    image->setAlpha(0);
    component->setPivot(image->getPivot());
    return component;
}
