/*
 * Runs school mode on the play screen: it opens lessons over their kit, ends them when another kit
 * arrives and offers the mode to the user. linkSchoolMode makes the lesson controller that the
 * rest relies on. A chosen lesson arrives as an OnLessonSelected event and goes through
 * openLesson, which opens the kit first and the lesson in its callback. The loadAndOpen methods
 * put a lesson load in front of that or of the menu. What happens after school mode closes is set
 * by handlers on the lesson controller.
 */
#include "Components/Lessons/VLKitLessonComponent.h"
#include "Components/Lessons/VLKitLessonListComponent.h"
#include "Components/Lessons/VLLessonFeedbackComponent.h"
#include "Components/Lessons/VLLessonStepComponent.h"
#include "Components/VLHeaderComponent.h"
#include "Controllers/Lessons/KRVSchoolGuides.h"
#include "Controllers/Lessons/VLLessonController.h"
#include "Controllers/Lessons/VLLessonPlan.h"
#include "Misc/VLCocosThread.h"
#include "Misc/VLLocalization.h"
#include "Models/KRVKit.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Scenes/KRV/KRVKitLessonsScene.h"
#include "Scenes/KRV/KRVMenuScene.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "UI/VLAlertComponent.h"
#include "ui/Controller.h"

VLCustomComponents KRVPadsScene::getSchoolComponents() {
    VLFairyComponentParams panel;
    panel.translatableItems = {{"btn01", "app.walkthrough.next"}};

    VLKitLessonListComponentParams recommended;
    recommended.listName = "listClass";
    recommended.wiresPreviews = false;
    recommended.origin = "class_finished";

    VLKitLessonComponentParams recommendedKit;
    recommendedKit.musicNamePath = "title";
    recommendedKit.previewPath = "thumbsong";
    recommendedKit.difficultyPath = "thumbsong.componentDifficulty.title";
    recommendedKit.highestLessonPath = "classes.title";
    recommendedKit.lessonCountPath = "classes.n32";

    return {
        bindItem<VLLessonFeedbackComponent>("ui://ScreenPadsNew/componentGameOver", panel),
        bindItem<VLLessonStepComponent>("ui://ScreenPadsNew/componentTapCircle"),
        bindItem<VLKitLessonListComponent>("ui://ScreenPadsNew/componentListClass", recommended),
        bindItem<VLPreviewKitLessonComponent>("ui://MenuNew/thumbEndSchool"),
        bindItem<VLKitLessonComponent>("ui://ScreenPadsNew/smallKitSchoolItem", recommendedKit),
    };
}

void KRVPadsScene::linkSchoolMode() {
    schoolModeController_ = getView()->getController("schoolMode");
    // initWithParams hands this controller to the guides, so it has to be made while the base
    // builds the screen.
    lessonController_ = std::make_shared<VLLessonController>(this);
    lessonController_->pageHandler = [this](VLPage page) { animateToPage(page); };
    bindClickListener("navigationBar.btnLearn", [this] {
        runOnceUntilExit([this] { leaveTo(KRVKitLessonsScene::createFor(dynamic_cast<KRVKit*>(getKit()))); });
    });
    onClick(getBaseHeader()->getResetLessonButton(), [this] { lessonController_->resetLesson(); });
    tokens_.listen<events::OnLessonSelected>([this](const auto& selection) { onLessonSelected(selection); });

    // With an idle controller the check is handed to VLCocosThread; otherwise it runs at once. The
    // captured kit is only compared by address later, not read.
    tokens_.listen(kitOpenedEvent, [this](VLPadsKit* kit) {
        // A result panel may have asked for this kit, and must still be there when the answer reaches it.
        if (lessonController_->isIdle())
            VLCocosThread::invoke("end lesson", lifetime_.guard([this, kit] { endLessonUnlessOf(kit); }));
        else
            endLessonUnlessOf(kit);
    });
}

// A lesson cannot go on over the pads of another kit, which a notification or a link may open at any time.
void KRVPadsScene::endLessonUnlessOf(const VLPadsKit* kit) {
    // The running test comes first, so the plan is not touched when there is no lesson. Kits are
    // compared by address, so opening the lesson's own kit lets it go on.
    if (!lessonController_->isRunning() || lessonController_->getPlan()->getKitLesson()->getKit() == kit)
        return;
    // School mode is left before the closed handlers are invoked, so they find the lesson stopped.
    leaveSchoolMode();
    lessonController_->getOnLessonClosed().invoke();
}

void KRVPadsScene::offerSchoolMode() {
    // Checked anew on each retry, since a lesson may have begun or the scene may have been left in
    // the meantime.
    if (lessonController_->isRunning() || !isRunning())
        return;
    // The offer waits for the kit that is on its way, so that it never stands over the spinner or pads on the move.
    if (isWaitingForKit() || arePagesSliding()) {
        // With a delay of 0 the method calls itself again until the kit has arrived and the pages
        // are at rest.
        scheduleOnce("offer school mode", 0, [this] { offerSchoolMode(); });
        return;
    }
    // A suggestion goes before an introduction, so one call makes at most one of the two offers.
    if (KRVKitLessonUtils::shouldSuggestSchoolMode())
        guides_->checkIfShouldSuggestSchoolMode();
    else if (KRVKitLessonUtils::shouldIntroduceSchoolMode())
        guides_->introduceSchoolMode();
}

// Index 0 is the layout outside school mode; openLesson selects 1. Stopping comes first and does
// not depend on the layout controller, which may be null.
void KRVPadsScene::leaveSchoolMode() {
    lessonController_->stop();
    if (schoolModeController_)
        schoolModeController_->setSelectedIndex(0);
}

void KRVPadsScene::openLesson(std::shared_ptr<KRVKitLesson> kitLesson, unsigned lessonIndex, bool startNow,
                              Completion done) {
    VLPadsKit* kit = kitLesson->getKit();
    // Read before the kit is opened and copied into the callback, which also holds its own share
    // of the lesson until the kit is ready. A lesson with stars then starts in Play, one without
    // in Listen.
    const bool hasStars = KRVKitLessonUtils::isCompleted(kit, lessonIndex);
    openKit(kit, [=, this] {
        if (!lessonController_->openLesson(kitLesson, lessonIndex))
            return;
        // An active guide stops the start but not the rest: the layout still changes and `done`
        // still runs.
        if (startNow && !guides_->isGuideActive())
            lessonController_->start(hasStars ? VLLessonMode::Play : VLLessonMode::Listen);
        if (schoolModeController_)
            schoolModeController_->setSelectedIndex(1);
        if (done)
            done();
    });
}

void KRVPadsScene::loadAndOpenSchoolKit(VLPadsKit* kit, Completion done, bool startNow, unsigned lessonIndex) {
    // A null kit gets the alert before the loader is called, and `done` does not run.
    if (!kit) {
        showLessonError("app.class.cannot_open_lesson");
        return;
    }
    lessonLoader_.createKitLesson(
        kit, [=, this](auto kitLesson) { openLesson(std::move(kitLesson), lessonIndex, startNow, done); },
        showLessonError);
}

void KRVPadsScene::loadAndOpenSchoolKitOnMenu(VLPadsKit* kit) {
    lessonLoader_.createKitLesson(
        kit, [this](const auto& kitLesson) { openMenuOnLessons(true, kitLesson); }, showLessonError);
}

void KRVPadsScene::openMenuOnLessons(bool showInterstitial, const std::shared_ptr<KRVKitLesson>& kitLesson) {
    // The user may have opened the menu while the lessons were loading.
    if (!KRVMenuScene::shared() && isRunning())
        openMenu(showInterstitial);
    // Looked up again because openMenu may just have made it. KRVMenuScene leaves both calls
    // empty, so it stays on the library either way.
    if (KRVMenuScene* menu = KRVMenuScene::shared())
        kitLesson ? menu->showKitLesson(kitLesson) : menu->showKitLessonList();
}

void KRVPadsScene::showLessonError(const std::string& message) {
    VLAlertComponent::showMessage(VLLocalization::get("app.messages.error"), VLLocalization::get(message));
}

void KRVPadsScene::tutorialButtonPressed(ui::EventContext& context) {
    auto* kit = dynamic_cast<KRVKit*>(getKit());
    // A kit without lessons, or one that is not a KRVKit, gets the base's tutorial instead.
    if (!kit || kit->getNumberOfLessons() <= 0) {
        VLPadsScene::tutorialButtonPressed(context);
        return;
    }
    loadAndOpenSchoolKitOnMenu(kit);
    // Once a lesson has been reached, null clears the handler that an earlier choice may have set.
    // At 0, closing school mode turns the scaling off at once.
    if (KRVKitLessonUtils::getHighestLesson(kit) != 0)
        lessonController_->setSchoolModeClosedHandler(nullptr);
    else
        lessonController_->setSchoolModeClosedHandler(
            [this](auto*) { lessonController_->setScalingImmediately(false); });
}

void KRVPadsScene::onLessonSelected(const events::OnLessonSelected& selection) {
    using Origin = events::OnLessonSelected::Origin;
    // Choosing a lesson from any origin ends the suggestions, whether or not the lesson then
    // opens.
    KRVKitLessonUtils::setShouldSuggestSchoolMode(false);
    openLesson(selection.lesson, selection.lessonIndex, true);
    // Other origins, such as the list of recommended classes, leave the closed handler as it was.
    if (selection.origin != Origin::KitLessons && selection.origin != Origin::KitList)
        return;
    // Closing school mode leads back to where the choice was made: KitLessons passes the lesson
    // on, while KitList passes null, which asks for the list of kits. The handler's copy keeps the
    // lesson alive until then.
    const auto listed = selection.origin == Origin::KitLessons ? selection.lesson : nullptr;
    lessonController_->setSchoolModeClosedHandler(
        [listed](KRVPadsScene* scene) { scene->openMenuOnLessons(true, listed); });
}
