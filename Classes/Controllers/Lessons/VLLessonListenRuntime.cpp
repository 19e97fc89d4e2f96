/*
 * Plays a lesson to the user, with pads that press themselves, rings that fill and hands that
 * move. The constructor lays all this out once on timeline_, in seconds, with the count-in at
 * negative times before the music starts at 0. update() moves musicTime_ on and evaluates this
 * timeline and the plan's global one at the same time, so both must be reset together, as
 * restart() does. Replays reuse the timeline until dispose() empties it.
 */
#include "Controllers/Lessons/VLLessonListenRuntime.h"

#include "Components/Lessons/VLLessonPadSkinComponent.h"
#include "Components/Lessons/VLLessonStepComponent.h"
#include "Controllers/Lessons/VLLessonController.h"
#include "Controllers/VLPadsController.h"
#include "Managers/VLAppManager.h"
#include "Managers/VLPathResolver.h"
#include "Misc/VLLocalization.h"
#include "Misc/VLPath.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "SoundEffects/VLSoundController.h"
#include "Timeline/VLAnimationPlayable.h"
#include "Timeline/VLPropertyPlayables.h"
#include "Timeline/VLTimelineVisualization.h"

namespace {

constexpr engine::Vec2 IndexRest{64, 256};
constexpr engine::Vec2 ThumbRest{128, 128};
constexpr float MarkerLead = VLLessonController::MarkerLead;

/// The pages of the count-down indicator's controller "count".
enum CountPage { One, Two, Three, Go, Hidden };
// Indexed by the beat of the count-in, so its length also sets how long the count-in lasts: with
// beats of half a second it starts at -2.
constexpr CountPage CountIn[] = {Three, Two, One, Go};
constexpr int CountInBeats = std::size(CountIn);

} // namespace

VLLessonListenRuntime::VLLessonListenRuntime(VLLessonController& controller)
    : VLLessonRuntime(controller), handsData_(controller.getView()->getSize(), IndexRest, ThumbRest) {
    const float beat = plan_->getBeatDurationInSeconds();
    const float introStart = -CountInBeats * beat;
    // One beat after the last group, but never past the lesson's end: a last group at 7.5 with a
    // beat of 0.5 gives 8, or 7.8 if the lesson lasts 7.8.
    const float endTime = std::min(plan_->getLastGroup().time + beat, plan_->getLesson().duration);
    const engine::Vec2 padOffset = findPadOffset();

    for (const VLLessonStepGroup& group : plan_->getGroups()) {
        for (const int step : group.stepIndices) {
            addPress(step);
            // A first step is shown by its pad's skin and gets no filling ring, even when it is
            // Timed. Steps after it that are not Timed get just their press and the hand.
            if (plan_->isFirstStep(step))
                addPreTapIndication(introStart, step);
            else if (plan_->getStepMeta(step).kind == VLStepType::Timed)
                animateStep(step);
            animateHand(step, padOffset, endTime);
        }
    }
    addHands();
    addZoom(endTime);
    addCountIn(introStart);
    // Comes last, because it draws the finished timeline.
    savePlots();
}

void VLLessonListenRuntime::addPress(int step) {
    addMarker(getStepMarkerName("press", step), plan_->findGroupOf(step).time, [this, step] {
        // The ring goes even while scrolling, when the press itself is left out so that passing
        // over markers plays no pads.
        getRingOf(step)->dismiss();
        if (scrolling_)
            return;
        controller_.getPadsScene()->getPadsController()->pressAndRelease(getPadOf(step));
        if (plan_->getStepMeta(step).kind != VLStepType::Beat)
            getRingOf(step)->playEnd();
    });
}

void VLLessonListenRuntime::addPreTapIndication(float introStart, int step) {
    addMarker(getStepMarkerName("preTap", step), introStart + MarkerLead,
              [this, step] { getSkinOf(step)->setProgress(1); });
    addMarker(getStepMarkerName("clearPreTap", step), plan_->findGroupOf(step).time,
              [this, step] { getSkinOf(step)->setProgress(0); });
}

void VLLessonListenRuntime::animateStep(int step) {
    VLLessonStepComponent* ring = getRingOf(step);
    const float start = plan_->getStepMeta(step).referenceTime;
    // Never before the start: if the window opens less than TapLead ahead of the step, the
    // sequence has no length instead of a negative one. With a start of 1.0, a step at 1.1 and a
    // lead of 0.2, this gives 1.0 and not 0.9.
    const float full = std::max(start, plan_->findGroupOf(step).time - TapLead);

    addMarker(getStepMarkerName("tapAnim", step), full, [this, ring] {
        if (!scrolling_)
            ring->playTappable([ring] { ring->hide(); });
    });

    VLSequence filling(getStepMarkerName("step", step), start, full);
    filling.addPlayable<VLAnimationPlayable>(ring->getLessonAnimation());
    filling.addPlayable<VLFillAmountPlayable>(ring->getFillImage());
    timeline_.enqueue(std::move(filling));
}

void VLLessonListenRuntime::addZoom(float endTime) {
    VLSequence zoom("zoomOutSequence", -plan_->getBeatDurationInSeconds(), endTime);
    // The ball and the view share one sequence, so that they change scale together.
    for (ui::Component* component : {controller_.getBeatBall(), controller_.getView()})
        zoom.addPlayable<VLControllerIndexPlayable>(component->getController("scaling"), 1, 0);
    timeline_.enqueue(std::move(zoom));
}

void VLLessonListenRuntime::addCountIn(float introStart) {
    VLSequence intro("introSequence", introStart, 0);
    intro.addPlayable<VLOpacityPlayable>(VLCurve<float>::zero(), controller_.getBallImage());
    timeline_.enqueue(std::move(intro));

    ui::Component* indicator = controller_.getCountdownIndicator();
    VLLocalization::localize(indicator, "n125", "app.general_go", true);
    for (int beat = 0; beat < CountInBeats; ++beat) {
        const float time = introStart + static_cast<float>(beat) * plan_->getBeatDurationInSeconds();
        // The number in the name counts the beats left, not the page: "countdown-4" shows Three.
        // With beats of half a second, Three comes at -2 and Go at -0.5.
        addMarker("countdown-" + std::to_string(CountInBeats - beat), time, [indicator, page = CountIn[beat]] {
            VLFairyUtils::setControllerIndex(indicator, "count", page);
            VLSoundController::shared()->playByPath("click", "sfx/click.wav");
        });
    }
}

void VLLessonListenRuntime::savePlots() const {
    // The kit's folder bears its name only when that is safe and none of the app's own.
    const std::string kitPath = VLAppManager::shared()->getPathResolver()->getKitPath(plan_->getKitLesson()->getKit());
    // The name of the folder that holds the kit's path: "kits/drums/kit.json" gives "drums".
    const std::string folder = VLPath::lastComponent(VLPath::removeLastComponent(kitPath));
    VLTimelineVisualization::saveAsSVG(timeline_, folder + "/listenTimeline");
    VLTimelineVisualization::saveAsSVG(plan_->getGlobalTimeline(), folder + "/planTimeline");
}

float VLLessonListenRuntime::update(float frameTime) {
    // A pause stops the clock alone; both timelines are still evaluated, at an unchanged time.
    if (!controller_.isPaused())
        musicTime_ += frameTime;
    timeline_.evaluate(musicTime_);
    plan_->getGlobalTimeline().evaluate(musicTime_);
    // The progress is negative during the count-in: at -2 in a lesson of 40 seconds it is -0.05.
    return musicTime_ / plan_->getLesson().duration;
}

void VLLessonListenRuntime::restart() {
    VLLessonRuntime::restart();
    scrolling_ = false;
    showListened(false);
    controller_.normalizeAll();
    showFingers(true);

    const int highestLesson = KRVKitLessonUtils::getHighestLesson(plan_->getKitLesson()->getKit());
    // The highest lesson is a count, the index starts at zero: with 3 stored, index 2 is passed
    // and index 3 is not.
    const bool passed = static_cast<int>(plan_->getLessonIndex()) < highestLesson;
    // The exchange stands first so that it runs in either case; the full count-in is heard at most
    // once, and not for a passed lesson.
    if (std::exchange(firstPlay_, false) && !passed) {
        // Starts a little ahead of the timeline, so that the markers at its very beginning are
        // still to come.
        musicTime_ = timeline_.getStartTime() - MarkerLead;
        timeline_.reset();
        plan_->getGlobalTimeline().reset();
        // Nothing of the last lesson may show in the frames before the sequences begin.
        controller_.getBallImage()->setAlpha(0);
    } else {
        // Starts just after the last beat of the count-in, so the marker for Go is already behind
        // the clock and a replay has less than a beat of lead.
        musicTime_ = MarkerLead - plan_->getBeatDurationInSeconds();
        timeline_.reset(musicTime_);
        plan_->getGlobalTimeline().reset(musicTime_);
    }
    // Only after the rewinding, since update() moves the clock as soon as the pause ends.
    controller_.setPaused(false);
}

// Listening leaves no score; its end leads straight into the mode in which the user plays.
void VLLessonListenRuntime::complete() {
    controller_.startMode(VLLessonMode::Play);
}

void VLLessonListenRuntime::exit() {
    VLLessonRuntime::exit();
    timeline_.reset();
    // The sequences may have been left halfway, so the scale and the opacity are put back by hand
    // for whatever mode follows.
    controller_.getBeatBall()->setScale(1, 1);
    controller_.getBallImage()->setAlpha(1);
    VLFairyUtils::setControllerIndex(controller_.getCountdownIndicator(), "count", Hidden);
    showFingers(false);
}

// Unlike exit(), which keeps the sequences and hides the fingers for another restart(), this is
// final: neither can be used again.
void VLLessonListenRuntime::dispose() {
    timeline_.clear();
    for (ui::Component* finger : handsData_.getFingerComponents())
        finger->removeFromParent();
}

void VLLessonListenRuntime::showFingers(bool visible) {
    for (ui::Component* finger : handsData_.getFingerComponents())
        finger->setVisible(visible);
}
