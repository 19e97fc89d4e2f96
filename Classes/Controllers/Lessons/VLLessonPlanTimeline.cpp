/*
 * Builds the part of the lesson's timeline that does not depend on the mode. planBallFlight walks
 * through the beat steps and collects the ball's landings, arcs and squashes in a BallFlight;
 * addPageSwitches adds the markers that turn the page and the keys that hide the ball meanwhile;
 * animateBall then hands the collected keys to playables. The sequences are moved into the global
 * timeline at the end, so everything has to be added to them before that. Step records and groups
 * must be complete when this starts.
 */
#include "Components/VLPadComponent.h"
#include "Controllers/Lessons/VLLessonController.h"
#include "Controllers/Lessons/VLLessonPlan.h"
#include "Fairy/VLComponentPool.h"
#include "Fairy/VLFairyUtils.h"
#include "Models/PadGrid.h"
#include "Timeline/VLAnimationPlayable.h"
#include "Timeline/VLInterpolatePlayable.h"
#include "Timeline/VLPropertyPlayables.h"
#include "ui/Transition.h"

using engine::Vec2;

namespace {

constexpr Vec2 FullSize{1, 1};
constexpr Vec2 Squashed{0.7f, 0.7f};
constexpr float LongestSquash = 0.1f;
// The ball's distance from the straight line between two pads: the shoulder at one and two thirds
// of the way, the peak at half.
constexpr float ArcShoulder = 45;
constexpr float ArcPeak = 50;
constexpr float ArcWeight = 50;
constexpr float LongestFadeOut = 0.5f;
/// How long the page stays after its last press, at most.
constexpr float LongestPageDelay = 0.25f;

VLPositionAnchor anchorOn(VLLessonController& controller, const VLLessonStep& step) {
    return {controller.getPadOf(step), controller.getView()};
}

// Pads of one column leave the same remainder. The same pad twice does not count, since a bounce
// on the spot can show an upward arc.
bool liesAboveOrBelow(const VLLessonStep& a, const VLLessonStep& b) {
    return a.pad != b.pad && a.getPadIndex() % pads::Columns == b.getPadIndex() % pads::Columns;
}

} // namespace

/// Everything that moves the beat ball, on the music's clock.
struct VLLessonPlan::BallFlight {
    VLInterpolatePlayable::Keyframes path;
    VLCurve<Vec2> arcs;
    VLCurve<Vec2> squash;
    VLCurve<float> opacity;
};

VLLessonPlan::VLLessonPlan(VLLessonController& controller, std::shared_ptr<KRVKitLesson> kitLesson,
                           unsigned lessonIndex)
    : VLLessonPlan(std::move(kitLesson), lessonIndex, VLLessonController::getNumCountdownBeats()) {
    createMusicTimeline(controller);
}

void VLLessonPlan::createMusicTimeline(VLLessonController& controller) {
    const float beat = getBeatDurationInSeconds();
    const float start = getStartTimeInSeconds();
    const float duration = getLesson().duration;

    // The intro ends one beat before zero, which is also when planBallFlight has the ball take off
    // for the first time.
    VLSequence intro("introSequence", start + VLLessonController::MarkerLead, -beat);
    intro.addPlayable<VLOpacityPlayable>(VLCurve<float>::easeInOut(0, 1), controller.getBallImage());

    VLSequence pulse("bpmSequence", meta_.firstStepsTime, duration);
    pulse.addPlayable<VLLoopAnimationPlayable>(beat, controller.getView()->getTransition("bpmSchoolMode"));
    globalTimeline_.enqueue(std::move(pulse));

    VLSequence music("beatBallSequence", getLesson().isShowtime() ? start - 2 * beat : start, duration);
    BallFlight flight = planBallFlight(controller);
    // Called even when the ball is not in use, because the page has to turn in those lessons too.
    // It must follow planBallFlight, as animateBall takes the front of the path for the first
    // landing.
    addPageSwitches(controller, flight);
    if (isBallInUse())
        animateBall(controller, std::move(flight), intro, music);

    // The intro comes last, so that it has the last word on the ball while both run.
    globalTimeline_.enqueue(std::move(music));
    globalTimeline_.enqueue(std::move(intro));
}

VLLessonPlan::BallFlight VLLessonPlan::planBallFlight(VLLessonController& controller) {
    BallFlight flight;
    float takeOff = -getBeatDurationInSeconds();
    for (int index = 0; index < getNumSteps(); ++index) {
        const VLLessonStep& step = getStep(index);
        const VLLessonStepMeta& meta = stepMeta_[index];
        if (meta.kind != VLStepType::Beat)
            continue;
        // Time since the last landing. For a hop from 2 to 3.5 the arc has keys at 2.5, 2.75 and
        // 3, and is back on the line at 3.5.
        const float airTime = step.time - takeOff;

        // The intro has already put the ball on its first pad, so there is no hop to draw.
        if (!isFirstStep(index)) {
            // On a way straight up or down, an upward arc would not show.
            const bool sideways = doesStepExist(meta.previousSameFinger) && !meta.pageTransitionStart &&
                                  liesAboveOrBelow(step, getStep(meta.previousSameFinger));
            const Vec2 direction = sideways ? Vec2{-1, 0} : Vec2{0, -1};
            flight.arcs.addFlatKeyframe(takeOff + airTime / 3, direction * ArcShoulder, ArcWeight, ArcWeight);
            flight.arcs.addFlatKeyframe(takeOff + airTime / 2, direction * ArcPeak, ArcWeight, ArcWeight);
            flight.arcs.addFlatKeyframe(takeOff + 2 * airTime / 3, direction * ArcShoulder, ArcWeight, ArcWeight);
        }
        flight.arcs.addFlatKeyframe(step.time, {}, ArcWeight, ArcWeight);

        // Short hops get a shorter squash: 0.2 seconds in the air give 0.05 on either side of the
        // landing instead of 0.1.
        const float squashTime = std::min(airTime / 4, LongestSquash);
        if (!isFirstStep(index) || !getLesson().isShowtime()) {
            addBallKickAnimation(controller, step.time);
            flight.squash.addWeakKeyframe(step.time - squashTime, FullSize);
        }
        flight.squash.addWeakKeyframe(step.time, Squashed);
        flight.squash.addWeakKeyframe(step.time + squashTime, FullSize);

        flight.path.push_back({step.time, anchorOn(controller, step)});
        takeOff = step.time;
    }
    return flight;
}

void VLLessonPlan::addBallKickAnimation(VLLessonController& controller, float time) {
    // The ball is looked up when the marker fires, so the impact appears where the ball is at that
    // moment. The controller is held by reference and must outlive the timeline.
    const auto showImpact = [&controller](float, float) {
        ui::Component* ball = controller.getBeatBall();
        VLComponentPool* pool = controller.getImpactPool();
        ui::Component* impact = pool->get();
        impact->setSize(ball->getSize());
        impact->setPosition(ball->getPosition());
        // One below the ball, so that the impact is drawn beneath it.
        impact->setSortingOrder(ball->getSortingOrder() - 1);
        ball->getParent()->addChild(impact);
        impact->getTransition("animHitGround")->play([pool, impact] {
            // The impact leaves its parent before the pool may hand it out again.
            impact->removeFromParent();
            pool->returnComponent(impact);
        });
    };
    globalTimeline_.addMarker("ballHitAnim", time, showImpact, VLMarker::Both);
}

void VLLessonPlan::addPageSwitches(VLLessonController& controller, BallFlight& flight) {
    VLPage page = startingPage_;
    for (int index = 0; index < getNumSteps(); ++index) {
        const VLLessonStep& step = getStep(index);
        if (!step.isPageStep() || step.pad == page)
            continue;

        const int lastGroup = findLastGroupBeforeTime(step.time);
        const int nextPress = getLesson().findNonPageStepStartingFrom(index);
        // The page turns soon after the last press on it and not at the page step itself. With
        // presses at 4 and 4.3 around it, the turn is at 4 + 0.15 = 4.15; with the next press at 6
        // it is at 4.25.
        float time = lastGroup < 0 ? 0 : groups_[lastGroup].time;
        if (index > 0 && doesStepExist(nextPress))
            time += std::min((getStep(nextPress).time - time) / 2, LongestPageDelay);
        // Page steps after the last press end up here with a time of 0. `page` is left as it was,
        // so the next turn still starts from the page that is showing.
        if (time <= 0)
            continue;

        // `page` already holds the new page when the marker captures it. Both ends are kept so
        // that running the timeline backwards restores the old one.
        const VLPage from = std::exchange(page, step.pad);
        const auto turn = [&controller, from, to = page](float, float, VLMarker::VLMarkerActivationMode direction) {
            controller.turnToPage(direction == VLMarker::Forward ? to : from);
        };
        globalTimeline_.addMarker("changePage", time, turn, VLMarker::Both);

        const int before = findPreviousStepOfColor(index, VLPad::Color::Purple);
        const int after = findNextStepOfColor(index, VLPad::Color::Purple);
        if (!doesStepExist(before) || !doesStepExist(after))
            continue;
        const VLPageStepTransition crossing = getPageStepTransitionTime(before, index, after);
        // As with the fingers, the ball changes pads between `middle` and `switchTime`, while its
        // opacity is 0. These keys are appended behind all landings, so the path is no longer in
        // order of time.
        flight.path.push_back({crossing.middle, anchorOn(controller, getStep(before))});
        flight.path.push_back({crossing.switchTime, anchorOn(controller, getStep(after))});
        flight.opacity.addLinearKeyframe(crossing.start, 1);
        flight.opacity.addLinearKeyframe(crossing.middle, 0);
        flight.opacity.addLinearKeyframe(crossing.switchTime, 0);
        flight.opacity.addLinearKeyframe(crossing.settle, 1);
    }
}

void VLLessonPlan::animateBall(VLLessonController& controller, BallFlight flight, VLSequence& intro,
                               VLSequence& music) {
    ui::Component* ball = controller.getBeatBall();
    music.addPlayable<VLInterpolatePlayable>(flight.path, ball, flight.arcs, VLFrameTimeType::Time);
    // The shadow gets the same path without the arcs, so it stays on the ground while the ball
    // rises.
    music.addPlayable<VLInterpolatePlayable>(flight.path, controller.getBeatBallShadow());

    // The path cannot be empty here: the caller checks that the lesson has beat steps, and each of
    // them added a landing.
    const auto first = flight.path.front();
    globalTimeline_.addMarker(
        "setBallPosition", intro.getStartTime(), [ball, first](float, float) { ball->setPosition(first.anchor.get()); },
        VLMarker::Both);
    intro.addPlayable<VLInterpolatePlayable>(VLInterpolatePlayable::Keyframes{first}, ball);

    ballScalePlayable_ = music.addPlayable<VLScalePlayable>(flight.squash, ball, VLFrameTimeType::Time);

    const int last = findLastStepOfColor(VLPad::Color::Purple);
    if (doesStepExist(last)) {
        const float landing = getStep(last).time;
        // The ball fades after its last purple landing but not beyond the lesson: landing at 19.8
        // of 20 seconds, it is gone at 20 and not at 20.3.
        flight.opacity.addLinearKeyframe(landing, 1);
        flight.opacity.addLinearKeyframe(landing + std::min(getLesson().duration - landing, LongestFadeOut), 0);
    } else {
        // Without a purple press no crossing has added opacity keys, so replacing the curve loses
        // nothing.
        flight.opacity = VLCurve<float>::constant(1);
    }
    music.addPlayable<VLOpacityPlayable>(flight.opacity, controller.getBallImage(), VLFrameTimeType::Time);
}
