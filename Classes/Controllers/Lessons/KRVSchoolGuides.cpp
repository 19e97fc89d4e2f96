/*
 * Builds the guides of school mode as sequences of phases. The constructor subscribes to opened
 * lessons, and `checkLessonGuides` then picks the first guide that applies and is not yet
 * completed. `setupGuideState` drops the previous guide and creates an empty one, a `show...Guide`
 * method adds the phases in the order they run, `setupGuideCompletionCallbacks` ties the guide to
 * the closing of the lesson, and only then does it start. Phases advance on clicks or on the
 * lesson controller's mode, pause and completion events. The flags kept through
 * `KRVKitLessonUtils` decide what is shown again.
 */
#include "Controllers/Lessons/KRVSchoolGuides.h"

#include "Components/Lessons/VLLessonFeedbackComponent.h"
#include "Components/VLHeaderComponent.h"
#include "Controllers/Lessons/VLLessonInteractiveRuntime.h"
#include "Controllers/Lessons/VLLessonListenRuntime.h"
#include "Controllers/Lessons/VLLessonPlan.h"
#include "Managers/KRV/KRVAnalytics.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Misc/VLDevice.h"
#include "Misc/VLLocalization.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Models/VLPadsKit.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "UI/VLGuide.h"
#include "UI/VLPopUpComponent.h"

using Progress = KRVKitLessonUtils;

namespace {

constexpr auto Listen = VLLessonMode::Listen;
constexpr auto Play = VLLessonMode::Play;
constexpr auto ListenLabel = "navigationSchool.listenTxt";
constexpr auto PlayLabel = "navigationSchool.playTxt";
/// Keeps the held lesson short of the count-in's first tick.
constexpr float HoldLead = 0.15f;
/// Of the click listener that ends the suggestion.
constexpr int SuggestionTag = 1;
constexpr std::size_t BesideLearnLettersPerLine = 12;

} // namespace

KRVSchoolGuides::KRVSchoolGuides(KRVPadsScene& scene, VLLessonController& lessons, VLPopUpComponent& popUp)
    : scene_(scene), lessons_(lessons), popUp_(popUp) {
    tokens_.listen(lessons_.getOnLessonOpened(), [this] { checkLessonGuides(); });
}

// Defined here because the header only forward-declares `VLGuide`, and `std::unique_ptr` needs the
// complete type to delete it.
KRVSchoolGuides::~KRVSchoolGuides() = default;

// The introduction

void KRVSchoolGuides::introduceSchoolMode() {
    setupGuideState(scene_.getView());
    guide_->createPhase("Introduction")
        ->openPopUp("ScreenPads", "componentModal")
        .localizeUpperCase("modalTutorial.text", "app.fg_want_learn_how_play_song")
        .localizeUpperCase("modalTutorial.btnYes.yes", "app.fg_lets_go")
        .localizeUpperCase("modalTutorial.btnNo.no", "app.fg_not_now")
        .makeFullScreen()
        .enterControllerIndex("showModal", 1)
        .exitControllerIndex("showModal", 2)
        .whenClicked("modalTutorial.btnNo",
                     [this] {
                         // The suggestion flag has to be set before the check, which returns at
                         // once while the flag is off.
                         guide_->finish();
                         KRVAnalytics::firstGuideSkipped();
                         Progress::markSchoolModeAsIntroduced();
                         Progress::setShouldSuggestSchoolMode(true);
                         checkIfShouldSuggestSchoolMode();
                     })
        .whenClicked("modalTutorial.btnYes", [this] {
            // Finished before the kit is loaded: a lesson that opens can make `checkLessonGuides`
            // replace `guide_`, and this call must reach the introduction.
            guide_->finish();
            Progress::markSchoolModeAsIntroduced();
            KRVAnalytics::firstGuideStarted();
            scene_.loadAndOpenSchoolKit(KRVPadsAppManager::shared()->getDefaultSchoolModeKit(), {}, true, 0);
        });
    guide_->start();
}

// Does nothing unless the flag is set and the button exists. The flag is cleared by the click and
// not by showing the bubble, so a suggestion that was never clicked away can appear again.
void KRVSchoolGuides::checkIfShouldSuggestSchoolMode() {
    ui::Object* learnButton = scene_.getChild("baseHeader.n5", false);
    if (!Progress::shouldSuggestSchoolMode() || !learnButton)
        return;
    // Beside the button, where nothing has to make room for it, so that the pads stay put when it goes; in short lines,
    // so that the menu button stays in sight.
    const std::string text = VLLocalization::get("app.fg_lets_learn_how_play_first_song");
    popUp_.setText(VLPopUpComponent::sanitizeMaxLettersPerLine(text, BesideLearnLettersPerLine, false));
    popUp_.highlightFromTheLeft(learnButton);
    // In the next frame, so that the click which declined the introduction does not count.
    scene_.scheduleOnce("suggest school mode", 0, [this] {
        // Removing by tag first keeps a single listener when this method runs twice before a
        // click.
        scene_.getView()->removeClickListener(SuggestionTag);
        VLFairyUtils::addSingleTimeClickListener(
            scene_.getView(),
            [this](auto&) {
                popUp_.hide();
                Progress::setShouldSuggestSchoolMode(false);
            },
            SuggestionTag);
    });
}

// The lesson guides

bool KRVSchoolGuides::canShowGuide(KRLessonGuide guide) {
    // `None` is -1, which belongs to no guide, so it is ruled out before the lookup.
    return guide != KRLessonGuide::None && !Progress::hasCompletedGuidePhase(static_cast<int>(guide));
}

void KRVSchoolGuides::markGuideAsCompleted(KRLessonGuide guide) {
    Progress::setCompletedGuidePhase(static_cast<int>(guide));
}

void KRVSchoolGuides::checkLessonGuides() {
    struct KRLessonGuideInitiator {
        KRLessonGuide guide;
        bool applies;
        void (KRVSchoolGuides::*show)();
    };
    const VLLessonPlan& plan = *lessons_.getPlan();
    if (plan.getLesson().isShowtime())
        return;
    // The order is the priority. A lesson with only beat steps and a multi-pad group gets the beat
    // guide first and, once that is marked as completed, the double guide at a later opening.
    // `ListenHint` applies to every lesson, so it has to stay last, or it would hold back the
    // guides below it.
    const KRLessonGuideInitiator initiators[] = {
        {KRLessonGuide::Beat, plan.getMeta().onlyBeatSteps, &KRVSchoolGuides::showLessonBeatGuide},
        {KRLessonGuide::Timed, plan.getMeta().onlyTimedSteps, &KRVSchoolGuides::showLessonTimedGuide},
        {KRLessonGuide::Double, plan.getMeta().hasMultiPadGroup, &KRVSchoolGuides::showLessonDoubleGuide},
        {KRLessonGuide::ListenHint, true, &KRVSchoolGuides::showLessonListenHintGuide}};
    for (const auto& [guide, applies, show] : initiators) {
        if (!applies || !canShowGuide(guide))
            continue;
        // The guide must exist before `show` adds phases to it, and it starts only when its phases
        // and callbacks are complete.
        setupGuideState();
        (this->*show)();
        setupGuideCompletionCallbacks();
        return guide_->start();
    }
}

// Runs five phases: hold the lesson until the Listen label is pressed, wait for Play, show the
// hands, point at the first pad, and let the player play. It is marked as completed on leaving the
// last phase, so an attempt that is sent back to the start does not count by itself.
void KRVSchoolGuides::showLessonBeatGuide() {
    popUp_.hide();
    VLPhase& clickListen = *guide_->createPhase("Click Listen");
    // Records the press for the start handler in `holdForListenLabel`. With `|=`, a later press of
    // the Play label does not erase it.
    clickListen
        .withListener(lessons_.getOnModeLabelPressed(),
                      [this](VLLessonMode mode) { listenLabelPressed_ |= mode == Listen; })
        .onEnter([this] { holdForListenLabel(); })
        .onExit([this] {
            // Takes back the handler, the darkening, the block and the bubble that
            // `holdForListenLabel` set up. Play must be unblocked here, because the next phase
            // waits for that mode.
            lessons_.restoreStartModeHandler();
            lessons_.normalizeAll();
            lessons_.unblockMode(Play);
            popUp_.hide();
        })
        .advanceWhenClicked(ListenLabel, scene_.getView());
    addWaitForPlay("Listen fully");
    // The modal's "n1" is a loader, which holds no controller: the one picture controller, "celular", is its content's,
    // and it is set once, by the modal's set-up, to the picture of the right hand.
    addHandsModal("Now play", {"app.fg_tap_purple_pads_right_thumb_play_beat", 1},
                  {"app.fg_tap_purple_pads_right_index_finger_play_beat", 1})
        .onEnter([this] { lessons_.darkenAll(); })
        .onExit([this] { lessons_.normalizeAll(); });
    addFirstStepHint("Try to repeat", "app.fg_try_repeat_beat_tapping_pads_indicated_ball");
    VLPhase& playing = guide_->createPhase("Playing Lesson")->onExit([] { markGuideAsCompleted(KRLessonGuide::Beat); });
    restartOnRetry(clickListen, playing);

    // No other guide raises `guideActive_`. `deallocateAllGuides` lowers it too, which covers a
    // guide that is dropped without finishing.
    guide_->getOnStarted().add([this] { guideActive_ = true; });
    guide_->getOnFinished().add([this] { guideActive_ = false; });
}

// Starts Listen and freezes it just ahead of the lesson's start, with Play blocked, until the
// player presses the Listen label. Runs again whenever a failed attempt returns to the first
// phase, hence the reset of the flag.
void KRVSchoolGuides::holdForListenLabel() {
    listenLabelPressed_ = false;
    lessons_.start(Listen,
                   [](VLLessonRuntime* runtime) { static_cast<VLLessonListenRuntime*>(runtime)->setFirstPlay(true); });
    const float start = lessons_.getPlan()->getStartTimeInSeconds();
    // With a start time of 2 seconds, the music waits at 1.85.
    lessons_.getCurrentRuntime()->setMusicTime(start - HoldLead);
    // While the lesson is held, this handler answers requests to start a mode. It acts only on
    // Listen, and only after the label was pressed; other requests have no effect. It restarts the
    // runtime that already exists and then puts the normal handler back for later requests.
    lessons_.overrideStartModeHandler([this](VLLessonMode mode) {
        if (mode == Listen && listenLabelPressed_) {
            lessons_.getCurrentRuntime()->restart();
            lessons_.restoreStartModeHandler();
        }
    });
    lessons_.setPaused(true);
    lessons_.darkenAll();
    lessons_.blockMode(Play);
    lessons_.getPlan()->getGlobalTimeline().evaluateAtStart();
    showHint(scene_.getChild(ListenLabel), "app.general_tap_here_start_lesson");
}

// Marks itself as completed on entering the last phase, unlike the other guides, so it counts as
// seen once the first-step hint is left, even if the lesson is never completed.
void KRVSchoolGuides::showLessonTimedGuide() {
    addWaitForPlay("Wait for play");
    VLPhase& modal = addHandsModal("Show component", {"app.fg_tap_pads_left_thumb_play_melody", 2},
                                   {"app.fg_tap_pads_left_index_finger_play_melody", 5});
    addFirstStepHint("Highlight", "app.fg_repeat_melody_according_indication_each_pad");
    VLPhase& playing =
        guide_->createPhase("Wait for completion ")->onEnter([] { markGuideAsCompleted(KRLessonGuide::Timed); });
    restartOnRetry(modal, playing);
}

// Has no retry loop: the first completed Play ends the last phase, whether or not the result was
// approved, and reports the first guide as completed.
void KRVSchoolGuides::showLessonDoubleGuide() {
    addWaitForPlay("Wait play");
    addHandsModal("It's your time", {"app.fg_use_both_thumbs_same_time_play_whole_session", 3},
                  {"app.fg_use_both_index_fingers_same_time_play_whole_session", 6});
    addFirstStepHint("Highlight", "app.fg_play_beat_melody_same_time_tapping_pads");
    VLPhase& playing = guide_->createPhase("Wait for compeltion")->onExit([] {
        markGuideAsCompleted(KRLessonGuide::Double);
        KRVAnalytics::firstGuideCompleted();
    });
    advanceWhenLessonCompleted(playing, Play);
}

// Points at the Play label until Play begins, then at the Listen label until the lesson is no
// longer paused. The guide is marked as completed after the first completed Play.
void KRVSchoolGuides::showLessonListenHintGuide() {
    addLabelHint("Wait for listen mode", PlayLabel, "app.fg_you_can_tap_here_during_audio_preview_skip_it")
        .advanceWhenEqual(lessons_.getOnModeChanged(), Play);
    addLabelHint("Wait for listen mode", ListenLabel, "app.fg_tap_here_listen_again")
        .advanceWhenEqual(lessons_.getOnPausedChanged(), false);
    VLPhase& playing =
        guide_->createPhase("Wait for completion")->onExit([] { markGuideAsCompleted(KRLessonGuide::ListenHint); });
    advanceWhenLessonCompleted(playing, Play);
}

// What the guides are made of

void KRVSchoolGuides::setupGuideState(ui::Component* host) {
    deallocateAllGuides();
    if (VLLessonInteractiveRuntime* runtime = lessons_.getPlayRuntime())
        runtime->getPopUp()->setMaster(&popUp_);
    // The scene's own root: a lesson may open while its list still covers the play screen.
    guide_ = std::make_unique<VLGuide>(host ? host : scene_.getView()->getParent());
}

// The lifetime is cancelled before the guide is destroyed, because retry handlers left with a
// result panel refer to its phases and must not run afterwards.
void KRVSchoolGuides::deallocateAllGuides() {
    guideActive_ = false;
    guideLifetime_.cancelAll();
    guide_.reset();
}

void KRVSchoolGuides::setupGuideCompletionCallbacks() {
    // `finish` comes first, while `guide_` still exists, so that the handlers of the finished
    // event run before the guide is destroyed.
    guide_->withListener(lessons_.getOnLessonClosed(), [this] {
        guide_->finish();
        deallocateAllGuides();
    });
    guide_->getOnFinished().add([this] { popUp_.hideImmediately(); });
}

VLPhase& KRVSchoolGuides::addWaitForPlay(const std::string& name) {
    return guide_->createPhase(name)->advanceWhenEqual(lessons_.getOnModeChanged(), Play);
}

// The kit's name and the lesson index are read when the guide is built and copied into the
// handlers, so both analytics events report the same lesson. The click handler refers to `phase`
// itself, which must therefore outlive it.
VLPhase& KRVSchoolGuides::addHandsModal(const std::string& name, HandsModal phone, HandsModal tablet) {
    const HandsModal modal = VLDevice::selectPhoneOrTablet(phone, tablet);
    const std::string kitName = scene_.getKit()->getName();
    const auto lesson = static_cast<int>(lessons_.getCurrentLessonIndex());
    VLPhase& phase = *guide_->createPhase(name);
    return phase.openPopUp("GlobalComponents", "componentModalEscola")
        .makeFullScreen()
        .onEnter([=](VLPhase& self) {
            setupSchoolModeModal(self, modal.textKey, "app.fg_ok_got_it", modal.celularIndex);
            KRVAnalytics::lessonModalShowed(kitName, lesson);
        })
        .whenClicked("n1.n3", [&phase, kitName, lesson] {
            KRVAnalytics::lessonModalAction(kitName, lesson, "ok_button");
            phase.advance();
        });
}

void KRVSchoolGuides::setupSchoolModeModal(VLPhase& phase, const char* textKey, const char* buttonKey,
                                           int celularIndex) {
    phase.localize("n1.n4", textKey).localizeUpperCase("n1.n3.title", buttonKey);
    VLFairyUtils::setControllerIndex(VLFairyUtils::getLoaderContent(phase.getView(), "n1"), "celular", celularIndex);
}

// Points at the first pad and stays until the controller reports that the lesson is no longer
// paused.
VLPhase& KRVSchoolGuides::addFirstStepHint(const std::string& name, const char* textKey) {
    return guide_->createPhase(name)
        ->onEnter([this, textKey] { highlightFirstStepInCurrentLesson(textKey); })
        .onExit([this] { popUp_.hide(); })
        .advanceWhenEqual(lessons_.getOnPausedChanged(), false);
}

// The label is looked up on entering the phase, not while building it. Only the pointers
// `labelPath` and `textKey` are captured, so the strings must outlive the guide, as literals do.
VLPhase& KRVSchoolGuides::addLabelHint(const std::string& name, const char* labelPath, const char* textKey) {
    return guide_->createPhase(name)
        ->onEnter([this, labelPath, textKey] { showHint(scene_.getChild(labelPath), textKey); })
        .onExit([this] { popUp_.hide(); });
}

void KRVSchoolGuides::advanceWhenLessonCompleted(VLPhase& phase, VLLessonMode mode) {
    phase.withListener(lessons_.getOnModeCompleted(), [&phase, mode](VLLessonMode completed, VLLessonRuntime*) {
        // The event is raised for either mode, so a completed Listen must not end a phase that
        // waits for Play.
        if (completed == mode)
            phase.advance();
    });
}

// Gives the result panel a retry handler after each completed Play in `lastPhase`. An approved
// result plays again and leaves the guide where it is; a failed one goes back to Listen and to
// `firstPhase`.
void KRVSchoolGuides::restartOnRetry(VLPhase& firstPhase, VLPhase& lastPhase) {
    lastPhase.withListener(lessons_.getOnModeCompleted(), [this, &firstPhase](VLLessonMode mode, VLLessonRuntime*) {
        // Only a completed Play is asked for its panel, and there may be none yet.
        VLLessonFeedbackComponent* panel =
            mode == Play ? lessons_.getPlayRuntime()->getLatestFeedbackComponent() : nullptr;
        if (!panel)
            return;
        if (panel->wasApproved())
            Progress::markSchoolModeAsIntroduced();
        // The panel can outlast the guide, so the handler is tied to `guideLifetime_` and not left
        // to use `firstPhase` on its own.
        panel->setRetryHandler(guideLifetime_.guard([this, &firstPhase](VLLessonFeedbackComponent* result) {
            if (result->wasApproved()) {
                Progress::markSchoolModeAsIntroduced();
                lessons_.start(Play);
            } else {
                // Listen starts before the phase is selected: the beat guide's first phase starts
                // and pauses Listen itself on entry, and a start after that would disturb the
                // hold.
                lessons_.start(Listen);
                firstPhase.select();
            }
        }));
    });
}

void KRVSchoolGuides::showHint(ui::Object* target, const char* textKey) {
    popUp_.setText(VLLocalization::get(textKey));
    popUp_.highlightHorizontallyCentered(target);
}

void KRVSchoolGuides::highlightFirstStepInCurrentLesson(const char* textKey) {
    const VLLessonPlan& plan = *lessons_.getPlan();
    showHint(lessons_.getPadOf(plan.getStep(plan.getFirstStep())), textKey);
}
