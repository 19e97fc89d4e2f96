/*
 * Ends a run: stores its score, prepares the result panel and shows it once the interstitial has
 * closed. complete() records the result first, then hands the panel its parameters and handlers,
 * and showFeedback() later reads them back from the panel, so a handler replaced in between
 * counts. The handlers work on copies of WaysOn instead of the runtime, while the callback that
 * does need the runtime goes through the guard of awaitedResult_.
 */
#include "Ads/VLAdsManager.h"
#include "Controllers/Lessons/VLLessonController.h"
#include "Controllers/Lessons/VLLessonInteractiveRuntime.h"
#include "Controllers/Lessons/VLLessonSession.h"
#include "Controllers/VLPadsController.h"
#include "Managers/KRV/KRVAnalytics.h"
#include "Models/KRVKit.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "UI/VLPopUpComponent.h"

namespace {

using Progress = KRVKitLessonUtils;

// The action may run long after the caller has returned, so it must capture by value, and whatever
// has to follow the ad belongs inside it.
void afterInterstitial(const char* placement, std::function<void()> action) {
    VLAdsManager::createInterstitialPlacement(placement)->addOnClose(std::move(action))->show();
}

/// The ways on from a result. They know nothing of the runtime, since most of them delete it.
struct WaysOn {
    // A bare pointer, which does not keep the controller alive; the lessons beside it are shared
    // and do stay.
    VLLessonController* controller;
    std::shared_ptr<KRVKitLesson> lessons;
    // Counts from zero.
    unsigned index;

    const std::string& kitName() const { return lessons->getKit()->getName(); }

    std::string difficulty() const {
        // A kit of another type is reported with an empty difficulty.
        const auto* kit = dynamic_cast<const KRVKit*>(lessons->getKit());
        return kit ? kit->getDifficulty() : "";
    }

    void report(const char* action) const {
        KRVAnalytics::lessonFinishedAction(kitName(), index, action, difficulty());
    }

    void nextLesson() const {
        if (lessons->isLastLesson(index))
            return;
        report("next_lesson");
        // Copies the whole struct, since the handler that holds this one may be gone when the ad
        // closes.
        afterInterstitial("next_lesson", [*this] {
            // The state can change while the ad runs, so it is checked only now. Opening the
            // lesson has an effect and therefore comes last in the condition; if it fails, nothing
            // starts.
            if (controller->isRunning() && controller->isIdle() && controller->openLessonAtIndex(index + 1))
                controller->start(VLLessonMode::Listen);
        });
    }

    void nextKit(VLLessonFeedbackComponent* panel, VLPadsKit* kit) const {
        KRVAnalytics::classFinishedAction(kitName(), "next_class");
        controller->stop();
        controller->getPadsScene()->loadAndOpenSchoolKit(kit, {}, true, 0);
        panel->removeFromParent();
    }

    void retry() const {
        report("repeat_lesson");
        controller->setCurrentLessonIndex(index);
        // complete() stored this run before the panel could be used, so the check already takes it
        // into account.
        controller->start(Progress::isCompleted(lessons->getKit(), index) ? VLLessonMode::Play : VLLessonMode::Listen);
    }

    void returnToMenu() const {
        const bool last = lessons->isLastLesson(index);
        if (last)
            KRVAnalytics::classFinishedAction(kitName(), "return_to_menu");
        else
            report("return_to_menu");
        controller->closeSchoolMode();
        // The argument is true while the kit has further lessons after this one.
        controller->getPadsScene()->openMenuOnLessons(!last);
    }
};

} // namespace

void VLLessonInteractiveRuntime::complete() {
    popUp_->hideImmediately();
    returnOwedPopUps();

    // Taken from the plan now, while the runtime still exists.
    const WaysOn ways{&controller_, plan_->getKitLesson(), plan_->getLessonIndex()};
    VLLessonFeedbackComponent::SetupParams params = recordResult();
    params.nextHandler = [ways](VLLessonFeedbackComponent*) { ways.nextLesson(); };
    params.nextKitHandler = [ways](VLLessonFeedbackComponent* panel, VLPadsKit* kit) { ways.nextKit(panel, kit); };
    params.retryHandler = [ways](VLLessonFeedbackComponent*) { ways.retry(); };
    params.quitHandler = [ways](VLLessonFeedbackComponent*) { ways.returnToMenu(); };

    // The panel knows its result from now on, so that a guide can ask it and replace a handler while the ad runs.
    recreateFeedbackComponent();
    latestFeedbackComponent_->setShowingParam(params);
    // nextLesson() goes on only with an idle controller; without this its ad could close and
    // nothing would follow.
    controller_.setIdle(true);
    controller_.getPadsScene()->getPadsController()->stopAll();

    // If the runtime goes before the ad closes, neither the report nor the panel follows, but the
    // progress is already stored.
    afterInterstitial("lesson_finished", awaitedResult_.guard([this, ways, precision = params.precision] {
        KRVAnalytics::lessonFinished(ways.kitName(), ways.index, Progress::toPercent(precision),
                                     Progress::getStars(precision), ways.difficulty());
        showFeedback();
    }));
}

VLLessonFeedbackComponent::SetupParams VLLessonInteractiveRuntime::recordResult() {
    VLLessonFeedbackComponent::SetupParams result;
    result.scene = controller_.getPadsScene();
    result.lessonController = &controller_;
    result.kitLesson = plan_->getKitLesson();
    result.lessonIndex = plan_->getLessonIndex();

    const VLPadsKit* kit = result.kitLesson->getKit();
    result.precision = session_->findPrecision();
    // Read before anything is stored, or the old best would be lost. A run of 0.8 after 0.6 gives
    // a best of 0.8 and is stored; a run of 0.5 leaves 0.6 in place.
    result.previousBest = Progress::getLessonPrecision(kit, result.lessonIndex);
    result.best = std::max(result.precision, result.previousBest);

    const bool passed = result.precision >= Progress::PassPrecision;
    // Asked before the new values are written, so that passing a completed lesson again does not
    // count another lecture.
    if (passed && !Progress::isCompleted(kit, result.lessonIndex))
        Progress::completedLecture();
    if (result.precision > result.previousBest)
        Progress::setLessonPrecision(kit, result.lessonIndex, result.precision);
    // The highest lesson is kept as a count: passing index 2 stores 3, and a later pass of index 0
    // reaches just 1 and does not lower it.
    const int reached = static_cast<int>(result.lessonIndex) + 1;
    if (passed && Progress::getHighestLesson(kit) < reached)
        Progress::setHighestLesson(kit, reached);
    return result;
}

// The panel of an earlier result leaves the screen first. The new one joins the scene in
// showFeedback(); until then the reference held here keeps it alive.
void VLLessonInteractiveRuntime::recreateFeedbackComponent() {
    if (latestFeedbackComponent_)
        latestFeedbackComponent_->removeFromParent();
    latestFeedbackComponent_ = VLFairyUtils::create<VLLessonFeedbackComponent>("ScreenPadsNew", "componentGameOver");
    latestFeedbackComponent_->setName("lessonResult");
}

void VLLessonInteractiveRuntime::showFeedback() {
    const KRVPadsScene& scene = *controller_.getPadsScene();
    scene.getView()->addChild(latestFeedbackComponent_);
    if (const ui::Object* safeArea = scene.getSafeArea()) {
        // The banner's height comes off the safe area while its position stays: 1000 with a banner
        // of 100 leaves 900. Without a banner nothing is taken off.
        const float banner = scene.getBannerArea() ? scene.getBannerArea()->getHeight() : 0;
        latestFeedbackComponent_->setSafeAreaSize({safeArea->getWidth(), safeArea->getHeight() - banner},
                                                  safeArea->getPosition());
    }
    latestFeedbackComponent_->setup(latestFeedbackComponent_->getShowingParam());
}
