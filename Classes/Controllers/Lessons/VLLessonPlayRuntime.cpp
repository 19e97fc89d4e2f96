/*
 * Keeps recent pad presses in `inputs_` and lets a step group through once all its pads have a
 * waiting press. A press enters through `onPadPressed` and leaves when `onStepPressed` clears its
 * group, when `update` finds its time run out, or on `restart`. `onStepPressed` counts on the
 * completing press being in the list already.
 */
#include "Controllers/Lessons/VLLessonPlayRuntime.h"

#include "Components/Lessons/VLLessonPadSkinComponent.h"
#include "Controllers/Lessons/VLLessonController.h"
#include "Misc/VLLocalization.h"
#include "UI/VLPopUpComponent.h"

#include <algorithm>

VLLessonPlayRuntime::VLLessonPlayRuntime(VLLessonController& controller)
    : VLLessonInteractiveRuntime(controller, true) {
    getShowPopUpPredicate().addChild([this] { return !getPopUp()->isShown(); });
}

void VLLessonPlayRuntime::restart() {
    inputs_.clear();
    controller_.normalizeAll();
    VLLessonInteractiveRuntime::restart();
}

float VLLessonPlayRuntime::update(float frameTime) {
    std::set<int> handledGroups;
    // With 0.03 s left and frames of 0.02 s, a press expires in the second frame, at -0.01.
    // Nothing that `expire` calls may change `inputs_`, as the loop holds an iterator into it.
    for (auto input = inputs_.begin(); input != inputs_.end();) {
        input->remaining -= frameTime;
        input = input->remaining <= 0 && expire(*input, handledGroups) ? inputs_.erase(input) : input + 1;
    }
    return VLLessonInteractiveRuntime::update(frameTime);
}

bool VLLessonPlayRuntime::expire(const VLPadInput& input, std::set<int>& handledGroups) {
    const int step = findActiveStepInPad(input.padIndex);
    // When two presses of one group expire in the same frame, the second is dropped without a
    // message of its own.
    if (step == VLLesson::NoStep || !handledGroups.insert(plan_->findGroupIndexOf(step)).second)
        return true;
    const VLLessonStepGroup& group = plan_->findGroupOf(step);
    if (group.isSingle())
        return true;

    if (!allowPress(step)) {
        showPopUpForStep(step, scorePress(step).getTiming());
        // The press stays with its time already below zero, so the next `update` tries it again.
        return false;
    }
    showHint(group.selectOtherIndex(step), VLLocalization::get("app.press_pads_same_time"));
    controller_.highlightPads(plan_->getPadsIndices(group));
    return true;
}

void VLLessonPlayRuntime::onPadPressed(VLPadComponent*, int padIndex) {
    inputs_.push_back({padIndex, kMaxDelayForGroup});
}

void VLLessonPlayRuntime::onStepPressed(const VLLessonStepPressInfo& press, VLLessonInteraction& interaction) {
    controller_.normalizeAll();
    if (!checkAllStepsPressed(*press.group)) {
        interaction.error();
        return;
    }
    for (const int step : press.group->stepIndices) {
        removeInputsOfStep(step);
        clearStep(step);
    }
}

void VLLessonPlayRuntime::onPressedWayTooEarly(int step) {
    VLLessonInteractiveRuntime::onPressedWayTooEarly(step);
    getSkinOf(step)->showError();
    if (plan_->getMeta().onlyTimedSteps)
        controller_.highlightPads({plan_->getStep(step).getPadIndex()});
}

bool VLLessonPlayRuntime::checkAllStepsPressed(const VLLessonStepGroup& group) const {
    // Two presses on one pad fill one place: a group on pads 3 and 5 with presses 3 and 3 still
    // misses 5.
    std::set<int> missing = plan_->getPadsIndices(group);
    for (const VLPadInput& input : inputs_)
        missing.erase(input.padIndex);
    return missing.empty();
}

void VLLessonPlayRuntime::removeInputsOfStep(int step) {
    // Repeated presses on the pad go too, so none of them counts towards a later group.
    std::erase_if(inputs_,
                  [&](const VLPadInput& input) { return input.padIndex == plan_->getStep(step).getPadIndex(); });
}
