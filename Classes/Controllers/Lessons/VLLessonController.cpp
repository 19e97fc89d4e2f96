/*
 * Takes a lesson from opening to closing. Opening builds a plan, a session and either one showtime
 * runtime or a listen and play pair; starting picks the mode, restarts its runtime and schedules a
 * call per frame; stopping undoes both but keeps the plan. Each frame flows from the scheduler
 * through update into the current runtime, which is chosen from mode_ and showtimeRuntime_. Events
 * and runtime calls can close or replace the lesson midway, so methods hold the runtime in a local
 * pointer and compare it with currentRuntime() before going on.
 */
#include "Controllers/Lessons/VLLessonController.h"

#include "Controllers/Lessons/VLLessonListenRuntime.h"
#include "Controllers/Lessons/VLLessonPlayRuntime.h"
#include "Controllers/Lessons/VLLessonSession.h"
#include "Controllers/Lessons/VLLessonShowtimeRuntime.h"
#include "Controllers/VLPadsController.h"
#include "Controllers/VLSkinController.h"
#include "Fairy/VLComponentPool.h"
#include "Managers/KRV/KRVAnalytics.h"
#include "Managers/VLPadsAppManager.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "engine/Scheduler.h"
#include "ui/Controller.h"
#include "ui/Text.h"
#include "ui/Transition.h"

#include <stdexcept>

namespace {

constexpr float OverlayFontSize = 72;

/// The pages of the view's controller "scaling".
enum Scaling { Full, Zoomed, FullAtOnce, ZoomedAtOnce };

} // namespace

VLLessonController::VLLessonController(KRVPadsScene* scene)
    : scene_(scene),
      impactPool_(engine::makeRef<VLComponentPool>([] { return createDecoration("componentHitGround"); }, true)),
      beatBall_(createDecoration("BallComponent")),
      beatBallShadow_(createDecoration("componentShadowBall")),
      countdownIndicator_(createDecoration("componentCounter")) {
    // Later children are drawn over earlier ones, so the shadow goes in before the ball.
    for (ui::Component* decoration : {beatBallShadow_, beatBall_, countdownIndicator_})
        getView()->addChild(decoration);
    VLFairyUtils::center(countdownIndicator_);
    linkHeader();
    setIndicatorActive(false);

    // The scene may return no overlay; getOverlay() is then null for good.
    overlay_ = scene_->createOverlay();
    if (overlay_) {
        overlay_->setVisible(false);
        VLFairyUtils::findChild<ui::Text>(overlay_, "text")->setFontSize(OverlayFontSize);
    }
}

VLLessonController::~VLLessonController() {
    // The scheduled callback captures this, so it must not outlive the controller.
    engine::Scheduler::shared()->unscheduleAll(this);
}

// Opening

bool VLLessonController::openLesson(std::shared_ptr<KRVKitLesson> kitLessons, unsigned index) {
    setKitLessons(std::move(kitLessons));
    return openLessonAtIndex(index);
}

// The closed event fires first, even if no lesson was open. Listeners come off the pads before the
// plan that chose those pads is replaced.
bool VLLessonController::openLessonAtIndex(unsigned index) {
    onLessonClosed_.invoke();
    removePadListeners();
    if (!kitLessons_ || !kitLessons_->canRun(index)) {
        // stop() only tears down a lesson that runs. One that was opened but never started still
        // has runtimes and disabled pads, which the next two calls deal with.
        stop();
        dispose();
        releasePads();
        KRVPadsScene::showLessonError("app.class.cannot_open_lesson");
        return false;
    }

    // The index must be set before the plan is built from it, and only after canRun has accepted
    // it, because the title looks the lesson up.
    setCurrentLessonIndex(index);
    initializePlan();
    announceSide();
    onLessonOpened_.invoke();
    return true;
}

// The order matters: the session needs the plan, the skins need the plan's lesson, and the
// runtimes take the session and the rings of the skins while they are constructed.
void VLLessonController::initializePlan() {
    dispose();
    plan_ = std::make_shared<VLLessonPlan>(*this, kitLessons_, currentLessonIndex_);
    session_ = std::make_shared<VLLessonSession>(*plan_);
    ensureLessonSkinSet();
    if (plan_->getLesson().isShowtime()) {
        showtimeRuntime_ = std::make_shared<VLLessonShowtimeRuntime>(*this);
    } else {
        listenRuntime_ = std::make_shared<VLLessonListenRuntime>(*this);
        playRuntime_ = std::make_shared<VLLessonPlayRuntime>(*this);
    }
    selectPage(plan_->getMeta().singlePage ? VLPage() : plan_->getStartingPage());
}

void VLLessonController::dispose() {
    // Taken out first: exiting fires events, whose listeners may come back here.
    const std::shared_ptr<VLLessonRuntime> runtimes[] = {std::move(listenRuntime_), std::move(playRuntime_),
                                                         std::move(showtimeRuntime_)};
    // The members are null by now, so currentRuntime() returns null and a nested dispose finds
    // nothing to do. The local array keeps the runtimes alive until the loop ends.
    for (const auto& runtime : runtimes) {
        if (runtime) {
            runtime->exit();
            runtime->dispose();
        }
    }
}

// Running

void VLLessonController::start(VLLessonMode mode, const RuntimeCallback& onRuntime) {
    if (!currentRuntime())
        return;
    setRunning(true);
    idle_ = false;
    // A showtime lesson ignores the requested mode. resetLesson asks for Listen, for example, and
    // such a lesson still starts in Play.
    startMode(plan_->getLesson().isShowtime() ? VLLessonMode::Play : mode, onRuntime);
}

void VLLessonController::startMode(VLLessonMode mode, const RuntimeCallback& onRuntime) {
    if (blockedModes_.contains(mode) || !currentRuntime())
        return;
    onModeChanged_.invoke(mode);
    // mode_ still holds the old mode here, so this is the runtime being left, not the one about to
    // start.
    if (const auto leaving = currentRuntime()) {
        ensureLessonSkinSet();
        leaving->exit();
    }
    // Listeners of the mode change or of the exit may have closed the lesson.
    if (!currentRuntime())
        return;
    // Comes after ensureLessonSkinSet, which lets go of this hold when it has to change the skin.
    scene_->getSkinController()->setPadsHeld(true);

    turnToPage(plan_->getStartingPage());
    showMode(mode);
    const bool playing = mode == VLLessonMode::Play;
    (playing ? KRVAnalytics::lessonPlayStarted : KRVAnalytics::lessonListenStarted)(getKitName(), currentLessonIndex_);
    clear();
    fitBallToPads();
    // From here on currentRuntime() returns the runtime of the new mode.
    mode_ = mode;

    const auto runtime = currentRuntime();
    if (onRuntime)
        onRuntime(runtime.get());
    // Called through a copy, because the handler may clear startModeOverride_ from inside, which
    // would destroy the function while it runs.
    if (const auto startOverride = startModeOverride_)
        startOverride(mode);
    else
        runtime->restart();
    // The restart may have closed the lesson or opened another; its clock, slider and input must
    // then be left alone.
    if (runtime != currentRuntime())
        return;
    musicTime_ = runtime->getMusicTime();
    // From the first frame on, not the slider of the run before.
    showProgress(0);

    scene_->getPadsController()->setInputEnabled(playing);
    if (playing)
        addPadListeners();
}

void VLLessonController::update(float frameTime) {
    const auto runtime = currentRuntime();
    if (idle_ || !runtime)
        return;
    // Mode play of a normal lesson waits for the player at every step, and so does its end.
    const bool followsSteps = runtime == playRuntime_;
    // playRuntime_ is null in a showtime lesson, so followsSteps is false there and the clock
    // advances here, as it does when listening.
    if (!paused_ && !followsSteps)
        musicTime_ += frameTime;
    showPage();
    fitBallToPads();

    // Kept because the runtime's update may change mode_, while the report and the event must name
    // the mode that ended.
    const VLLessonMode mode = mode_;
    const float progress = runtime->update(frameTime);
    if (followsSteps && runtime == currentRuntime())
        musicTime_ = runtime->getMusicTime();
    if (runtime == currentRuntime() && musicTime_ >= plan_->getLesson().duration) {
        const auto report =
            mode == VLLessonMode::Play ? KRVAnalytics::lessonPlayFinished : KRVAnalytics::lessonListenFinished;
        report(getKitName(), currentLessonIndex_);
        // Exit can close the lesson, and complete() is then skipped. The event fires either way,
        // with a runtime that the local pointer keeps alive.
        runtime->exit();
        if (runtime == currentRuntime())
            runtime->complete();
        onModeCompleted_.invoke(mode, runtime.get());
    }
    showProgress(progress);
}

void VLLessonController::stop() {
    // A second call only releases the hold on the skins. plan_ and session_ stay, which is what
    // lets resetLesson open the same lesson again.
    if (running_) {
        setRunning(false);
        releasePads();
        dispose();
        clear();
        setIndicatorActive(false);
        setScalingImmediately(false);
    }
    // Last, so that the lesson has tidied its own skins before a skin chosen meanwhile replaces them.
    if (VLSkinController* skins = scene_->getSkinController())
        skins->setPadsHeld(false);
}

void VLLessonController::resetLesson() {
    stop();
    // If the scene has moved to another kit, the old lesson no longer fits the pads and stays
    // closed.
    if (plan_ && plan_->getKitLesson()->getKit() == scene_->getKit() &&
        openLesson(plan_->getKitLesson(), plan_->getLessonIndex()))
        start(VLLessonMode::Listen);
}

void VLLessonController::endLesson() {
    stop();
    onLessonClosed_.invoke();
}

void VLLessonController::closeSchoolMode() {
    stop();
    // Copied, so that the handler may replace closedHandler_ while it runs.
    if (const auto handler = closedHandler_)
        handler(scene_);
    onLessonClosed_.invoke();
}

void VLLessonController::setRunning(bool running) {
    running_ = running;
    VLFairyUtils::setControllerIndex(getView(), "header", running ? 1 : 0);
    if (running)
        engine::Scheduler::shared()->scheduleUpdate(this, [this](float frameTime) { update(frameTime); });
    else
        engine::Scheduler::shared()->unscheduleUpdate(this);
}

void VLLessonController::setPaused(bool paused) {
    // The flag changes before the event, so a listener that reads isPaused() sees the new state.
    // Setting the same value again fires nothing.
    if (std::exchange(paused_, paused) != paused)
        onPausedChanged_.invoke(paused);
}

std::shared_ptr<VLLessonRuntime> VLLessonController::currentRuntime() const {
    if (showtimeRuntime_)
        return showtimeRuntime_;
    if (mode_ == VLLessonMode::Play)
        return playRuntime_;
    return listenRuntime_;
}

void VLLessonController::throwWrongRuntime() {
    throw std::runtime_error("Current runtime is not of required type.");
}

int VLLessonController::getNumCountdownBeats() {
    return VLPadsAppManager::shared()->shouldShowLessonFirstOpen() ? 4 : 3;
}

float VLLessonController::getStartTimeInSeconds() const {
    return plan_ ? plan_->getStartTimeInSeconds() : 0;
}

const std::string& VLLessonController::getKitName() const {
    // Needs a plan, so a lesson must have been opened. The kit comes from the plan, since
    // kitLessons_ can be replaced while the old plan is still in use.
    return plan_->getKitLesson()->getKit()->getName();
}

// The stage

ui::Component* VLLessonController::getView() const {
    return scene_->getView();
}

ui::Component* VLLessonController::createDecoration(const std::string& item) {
    ui::Component* component = VLFairyUtils::create("ScreenPads", item);
    component->setOpaque(false);
    component->setTouchable(false);
    return component;
}

ui::Object* VLLessonController::getBallImage() const {
    return VLFairyUtils::findChild(beatBall_, "n0");
}

void VLLessonController::setIndicatorActive(bool active) {
    beatBall_->setVisible(active);
    beatBallShadow_->setVisible(active);
}

void VLLessonController::setScaling(bool scaling) {
    // Pads that are at that size already would jump away from it, in order to move back.
    ui::Controller* pages = getView()->getController("scaling");
    // With the pads at FullAtOnce, setScaling(false) changes nothing, while setScaling(true)
    // selects Zoomed.
    if (pages->getSelectedIndex() != (scaling ? ZoomedAtOnce : FullAtOnce))
        pages->setSelectedIndex(scaling ? Zoomed : Full);
}

void VLLessonController::setScalingImmediately(bool scaling) {
    // A transition still playing would go on scaling the pads after the jump.
    for (const char* name : {"animScaleIn", "animScaleOut"})
        getView()->getTransition(name)->stop();
    VLFairyUtils::setControllerIndex(getView(), "scaling", scaling ? ZoomedAtOnce : FullAtOnce);
}
