/*
 * Runs a mode in which the player presses the pads and the music waits. Timeline markers open each
 * step's window and mark the step pending when its time comes; while any step is pending, update
 * holds the clock and counts waiting time instead. A press goes through padPressed, which picks
 * the active steps it may count for and passes on one step per group. activeSteps_, pendingSteps_
 * and stepTimes_ hold this state and must change together: clearing a step takes it out of the
 * first two, but keeps its times for scoring.
 */
#include "Controllers/Lessons/VLLessonInteractiveRuntime.h"

#include "Components/Lessons/VLLessonPadSkinComponent.h"
#include "Controllers/Lessons/VLLessonController.h"
#include "Controllers/Lessons/VLLessonSession.h"
#include "Controllers/Lessons/VLLessonStepProgressPlayable.h"
#include "Controllers/VLPadsController.h"
#include "Misc/VLLocalization.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "Timeline/VLConditionalPlayable.h"
#include "Timeline/VLMath.h"
#include "Timeline/VLPropertyPlayables.h"
#include "Timeline/VLTimelineVisualization.h"
#include "UI/VLPopUpComponent.h"

#include <algorithm>

namespace {

constexpr float HintWidthInPads = 1.5f;

} // namespace

VLLessonInteractiveRuntime::VLLessonInteractiveRuntime(VLLessonController& controller, bool waitForGroups)
    : VLLessonRuntime(controller), session_(controller.getSession()) {
    // The session must exist before the runtime is built, and the lesson skins must be on, because
    // the timeline takes rings from the pads.
    createPopUps();
    createTimeline(waitForGroups);
    VLTimelineVisualization::saveAsSVG(timeline_, "playTimeline");
}

// The timeline

void VLLessonInteractiveRuntime::createTimeline(bool waitForGroups) {
    for (const VLLessonStepGroup& group : plan_->getGroups()) {
        if (group.isMultiple()) {
            // The marker keeps a reference to the group's step list, so the plan's groups must
            // neither change nor go away while the timeline exists.
            addMarker("waitMultiple", group.time, [this, &steps = group.stepIndices, waitForGroups] {
                if (waitForGroups && std::any_of(steps.begin(), steps.end(), [&](int i) { return isStepActive(i); }))
                    controller_.setPaused(true);
            });
        }
        for (const int step : group.stepIndices)
            addStepMarkers(step);
    }

    ui::Component* indicator = nullptr;
    if (controller_.getPadsScene()->findChild("navigationSchool.progressSlider.completeIndicator", indicator)) {
        const auto showComplete = [indicator](float previous, float current) {
            // The marker fires in both directions: passing it forwards lights the indicator, and
            // going back over it dims the indicator again.
            VLLessonController::setColorActive(indicator, current >= previous);
        };
        timeline_.addMarker("completeIndicator", plan_->getLastGroup().time, showComplete, VLMarker::Both);
    }
}

void VLLessonInteractiveRuntime::addStepMarkers(int step) {
    const VLLessonStepMeta& meta = plan_->getStepMeta(step);
    const float time = plan_->findGroupOf(step).time;
    // A window that opened after its step's time would leave the step active and never pending.
    const float opening = std::min(meta.referenceTime + VLLessonController::MarkerLead, time);

    addMarker(getStepMarkerName("startTime", step), opening, [this, step] {
        // A first step that is pressed before the first frame must not come back.
        if (stepTimes_.try_emplace(step, VLStepTimeInfo{controller_.getMusicTime(), 0}).second)
            activeSteps_.insert(step);
    });
    addMarker(getStepMarkerName("markPending", step), time, [this, step] {
        // A step pressed within its window but before its time is no longer active, so it never
        // stops the clock.
        if (isStepActive(step))
            pendingSteps_.insert(step);
    });

    if (meta.kind == VLStepType::Beat || plan_->isFirstStep(step))
        return;
    addApproach(step);
    // Never before the opening, when the step would not be active yet and the animation would be
    // skipped.
    addMarker(getStepMarkerName("tapAnim", step), std::max(time - TapLead, opening), [this, step] {
        if (isStepActive(step))
            getRingOf(step)->playTappable();
    });
}

void VLLessonInteractiveRuntime::addApproach(int step) {
    const VLLessonStepMeta& meta = plan_->getStepMeta(step);
    VLLessonStepComponent* ring = getRingOf(step);
    VLSequence approach(getStepMarkerName("animStep", step), meta.referenceTime,
                        plan_->findGroupOf(step).time - TapLead);
    // The ring fills only while the player owes no press on the reference step, so it doesn't
    // point ahead of the step that is due.
    const auto whileNext = approach.addPlayable<VLConditionalPlayable>(
        [this, step, reference = meta.referenceStep] { return isStepActive(step) && !isStepPending(reference); });
    whileNext->addDelegate<VLLessonStepProgressPlayable>(ring, 0.0f, 1.0f);
    whileNext->addDelegate<VLFillAmountPlayable>(ring->getFillImage());
    timeline_.enqueue(std::move(approach));
}

// A run

void VLLessonInteractiveRuntime::restart() {
    VLLessonRuntime::restart();
    // Whatever is still awaited from the run before must not arrive in this one.
    awaitedResult_.cancelAll();
    controller_.clear();
    popUp_->hideImmediately();
    started_ = false;
    // Must come before waitForFirstSteps, which fills these sets anew.
    forgetSteps();
    session_->clear();

    // The markers at the very start fire in the first update, with everything up to the first steps.
    timeline_.reset();
    plan_->getGlobalTimeline().reset();
    plan_->getGlobalTimeline().evaluateAtStart();
    // The clock begins at the first steps rather than at 0, and stands there until they are
    // pressed.
    musicTime_ = plan_->getMeta().firstStepsTime;

    controller_.setScaling(false);
    // The set is copied into the filter, which stays on the pads until exit or dispose removes it.
    controller_.getPadsScene()->getPadsController()->setFilter(
        [used = plan_->getLesson().getPadsInUse()](VLPadComponent*, int index) { return used.contains(index); });
    showListened(true);
    waitForFirstSteps();
    // The pending first steps already hold this runtime's clock. The flag holds the controller's
    // own clock, where that is used, and tells the listeners.
    controller_.setPaused(true);
}

void VLLessonInteractiveRuntime::waitForFirstSteps() {
    for (const int step : plan_->getMeta().firstSteps) {
        // Made active and pending by hand, without waiting for their markers. That makes
        // pendingSteps_ non-empty, so the music can't start before the player does.
        stepTimes_[step] = {musicTime_, 0};
        activeSteps_.insert(step);
        pendingSteps_.insert(step);
        // No music is playing yet to be early or late against, so commentOn says nothing about
        // these steps.
        session_->findAccuracyOf(step)->ignored = true;
        getSkinOf(step)->setProgress(1);
    }

    const int first = plan_->getFirstStep();
    controller_.getView()->addChild(popUp_);
    // Over a pad 100 wide, the hint is 150 wide.
    popUp_->setWidth(HintWidthInPads * getPadOf(first)->getWidth());
    popUp_->highlightHorizontallyCentered(getRingOf(first), true, 0, false);
}

void VLLessonInteractiveRuntime::forgetSteps() {
    pendingSteps_.clear();
    activeSteps_.clear();
    stepTimes_.clear();
}

float VLLessonInteractiveRuntime::update(float frameTime) {
    // Either the waiting time grows or the music clock does, not both. Every pending step collects
    // the wait, so each note of a chord is scored with its own delay.
    for (const int step : pendingSteps_)
        stepTimes_[step].waitedTime += frameTime;
    if (pendingSteps_.empty())
        musicTime_ += frameTime;
    plan_->getGlobalTimeline().evaluate(musicTime_);
    timeline_.evaluate(musicTime_);
    return getProgress();
}

float VLLessonInteractiveRuntime::getProgress() const {
    // With first steps at 2 and a duration of 10, a clock at 4 gives 0.25.
    return VLMath::inverseLerp(plan_->getMeta().firstStepsTime, plan_->getLesson().duration, musicTime_);
}

void VLLessonInteractiveRuntime::exit() {
    VLLessonRuntime::exit();
    VLPadsController* pads = controller_.getPadsScene()->getPadsController();
    pads->setFilter(nullptr);
    pads->stopAll();
    popUp_->hide();
    returnOwedPopUps();
    // Last, because listeners of the pause may act on the lesson, and the pads are already back to
    // normal by then.
    controller_.setPaused(false);
}

void VLLessonInteractiveRuntime::dispose() {
    awaitedResult_.cancelAll();
    controller_.getPadsScene()->getPadsController()->setFilter(nullptr);
    disposePopUps();
    if (latestFeedbackComponent_)
        latestFeedbackComponent_->removeFromParent();
}

// Presses

void VLLessonInteractiveRuntime::padPressed(VLPadComponent* cell, int padIndex) {
    onPadPressed(cell, padIndex);
    if (!doesPadHaveStep(padIndex)) {
        refusePress(padIndex);
        return;
    }

    // Collected before any step is handled, because clearing a step removes it from activeSteps_.
    const std::vector<int> pressed = admitPresses(padIndex);
    VLLessonInteraction interaction;
    std::set<int> handledGroups;
    for (const int step : pressed) {
        const int group = plan_->findGroupIndexOf(step);
        // Two admitted steps of one group lead to one call, made for the first of them. The
        // interaction is shared by all groups, so one failure is enough to keep the lesson paused
        // and the hint in place.
        if (handledGroups.insert(group).second)
            onStepPressed({group, step, &plan_->getGroup(group), &plan_->getStep(step)}, interaction);
    }
    if (pressed.empty() || interaction.failed)
        return;
    started_ = true;
    popUp_->hide();
    controller_.setPaused(false);
}

void VLLessonInteractiveRuntime::refusePress(int padIndex) {
    // Steps count pads from 1, so index 4 becomes pad 5.
    controller_.getSkinOf({.pad = padIndex + 1})->showError();
    // The hint on where to begin is for a player who hasn't started yet. Later, a wrong pad only
    // shows its error.
    if (started_)
        return;
    showHint(plan_->getFirstStep(), VLLocalization::get("app.general_tap_here_start_lesson"));
    controller_.highlightPads(plan_->getPadsIndices(plan_->getMeta().firstSteps));
}

std::vector<int> VLLessonInteractiveRuntime::admitPresses(int padIndex) {
    std::vector<int> admitted;
    for (const int step : activeSteps_) {
        if (plan_->getStep(step).getPadIndex() != padIndex)
            continue;
        const VLLessonPrecisionData score = scorePress(step);
        if (allowPress(step)) {
            admitted.push_back(step);
            // Once a step is admitted, the first refused step on the same pad ends the search.
            // Without an admitted step, each refused one gives its own feedback.
            commentOn(step, score);
        } else if (!admitted.empty()) {
            // The press was meant for the earlier step on this pad, so it is no mistake on this one.
            break;
        } else if (score.getTiming() == VLLessonTiming::WayTooEarly) {
            onPressedWayTooEarly(step);
        } else {
            getSkinOf(step)->showError();
        }
    }
    return admitted;
}

bool VLLessonInteractiveRuntime::allowPress(int step) const {
    // A step waits for active steps of earlier groups, so presses can't be taken out of order.
    // Steps of the same group don't block each other.
    return isStepActive(step) && !hasActiveStepsBefore(step) &&
           scorePress(step).getTiming() != VLLessonTiming::WayTooEarly;
}

void VLLessonInteractiveRuntime::onPressedWayTooEarly(int step) {
    const bool onBeat = plan_->getStepMeta(step).kind == VLStepType::Beat;
    // A beat step reports the milder Early, though it was refused for being way too early.
    showPopUpForStep(step, onBeat ? VLLessonTiming::Early : VLLessonTiming::WayTooEarly);
}

void VLLessonInteractiveRuntime::clearStep(int step) {
    // Comes first because it sets the precision to 0, which processAccuracy below then replaces
    // with the real score.
    dropStep(step);
    VLLessonStepComponent* ring = getRingOf(step);
    ring->dismiss();

    const VLLessonStep& pressed = plan_->getStep(step);
    const int next = plan_->findNextStepOnPad(pressed.getPadIndex(), step);
    // When the pad's next step falls at the same time, the ring is still needed for it, so the end
    // animation is left out.
    const bool doubled = plan_->doesStepExist(next) && VLMath::approximately(plan_->getStep(next).time, pressed.time);
    if (plan_->getStepMeta(step).kind == VLStepType::Timed && !doubled)
        ring->playEnd();
    processAccuracy(step);
}

void VLLessonInteractiveRuntime::dropStep(int step) {
    activeSteps_.erase(step);
    // try_emplace also keeps an existing entry, whose waitedTime is still needed to score the
    // press.
    pendingSteps_.erase(step);
    // A step that is cleared with its group before its own window opens stays cleared.
    stepTimes_.try_emplace(step, VLStepTimeInfo{controller_.getMusicTime(), 0});
    // A step that is dropped without being scored afterwards counts as a precision of 0.
    session_->findAccuracyOf(step)->precision = 0;
}

void VLLessonInteractiveRuntime::processAccuracy(int step) {
    const VLLessonPrecisionData score = scorePress(step);
    session_->findAccuracyOf(step)->precision = score.getPrecision();
    commentOn(step, score);
}

void VLLessonInteractiveRuntime::commentOn(int step, const VLLessonPrecisionData& score) {
    if (score.getTiming() != VLLessonTiming::OnTime && !session_->findAccuracyOf(step)->ignored)
        showPopUpForStep(step, score.getTiming());
}

// Queries

VLLessonPrecisionData VLLessonInteractiveRuntime::scorePress(int step) const {
    const int reference = findReferenceStepOf(step);
    const float opening = plan_->doesStepExist(reference) ? plan_->getStep(reference).time : getFirstStepStartTime();
    const auto times = stepTimes_.find(step);
    const float waited = times == stepTimes_.end() ? 0 : times->second.waitedTime;
    const VLStepType kind = plan_->getStepMeta(step).kind;
    // The window runs from the reference step to the group's time, and the error is clock plus
    // wait minus the step's time. For a reference at 2.0 and a step at 3.0, the window is 1.0. A
    // press at 2.75 gives -0.25, and one after a wait of 0.5 with the clock held at 3.0 gives
    // +0.5.
    return {kind, plan_->findGroupOf(step).time - opening, musicTime_ + waited - plan_->getStep(step).time,
            VLLessonScoring::forKind(kind)};
}

int VLLessonInteractiveRuntime::findReferenceStepOf(int step) const {
    constexpr VLPad::Color Purple = VLPad::Color::Purple;
    // Purple steps and all others form two separate series. In purple, blue, purple, the third
    // step is measured from the first, while the blue one has no reference and is measured from
    // the start time.
    return plan_->getColorOf(plan_->getStep(step)) == Purple ? plan_->findPreviousStepOfColor(step, Purple)
                                                             : plan_->findPreviousStepExcludingColor(step, Purple);
}

int VLLessonInteractiveRuntime::findActiveStepInPad(int padIndex) const {
    const auto found = std::find_if(activeSteps_.begin(), activeSteps_.end(),
                                    [&](int step) { return plan_->getStep(step).getPadIndex() == padIndex; });
    return found == activeSteps_.end() ? VLLesson::NoStep : *found;
}

bool VLLessonInteractiveRuntime::hasActiveStepsBefore(int step) const {
    const float time = plan_->findGroupOf(step).time;
    // Strictly earlier, and by the group's time, so notes of one chord are not before each other.
    return std::any_of(activeSteps_.begin(), activeSteps_.end(),
                       [&](int other) { return plan_->findGroupOf(other).time < time; });
}

float VLLessonInteractiveRuntime::getEstimatedTimeLimitOf(int groupIndex) const {
    const VLLessonStepGroup& group = plan_->getGroup(groupIndex);
    // A group at 8 with an exit duration of 2 and a bigError of 0.5 has its limit at 9.
    return group.time + group.exitDuration * VLLessonScoring::forKind(VLStepType::Timed).bigError;
}

bool VLLessonInteractiveRuntime::shouldBeBlockedByPrevious(int groupIndex, int step, int& previous) const {
    if (groupIndex == 0 || step == 0)
        return false;
    // previous is written here even when the result is false, but the early return above leaves it
    // as the caller set it. Only the group directly before this one can block.
    previous = plan_->getLesson().findPreviousStepUsingPad(step, plan_->getStep(step).getPadIndex());
    return plan_->getGroup(groupIndex - 1).contains(previous);
}
