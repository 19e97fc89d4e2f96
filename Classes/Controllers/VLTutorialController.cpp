/*
 * Runs one list of timed steps in two ways that share the clock `elapsed_` and the position
 * `currentStep_`, so only one may run at a time. In tutorial mode each update moves the clock,
 * drops a marker for each due hit and turns the page a little after a page step. Auto play presses
 * the pads instead and turns pages at once. Pausing and seeking rebuild the markers from the step
 * times, and play lets them fall on. Markers come from a pool and live on the pads' tutorial
 * skins, so those must be on first.
 */
#include "Controllers/VLTutorialController.h"

#include "Analytics/VLAnalyticsEvent.h"
#include "Components/VLHeaderComponent.h"
#include "Components/VLTutorialPadSkinComponent.h"
#include "Controllers/VLPadsController.h"
#include "Controllers/VLSkinController.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLSkinManager.h"
#include "Misc/VLCocosThread.h"
#include "Misc/VLDebug.h"
#include "Models/KitTutorial.h"
#include "Models/KitTutorialParser.h"
#include "Scenes/VLPadsScene.h"
#include "engine/Scheduler.h"
#include "ui/Controller.h"
#include "ui/Slider.h"

namespace {

/// Seconds that a marker takes to fall. The tutorial ends as long after its last step.
constexpr float StepAnimationTime = 1.35f;
/// Seconds between a page step and the turn of the grid, in which the old page's markers land.
constexpr float PageChangeDelay = 0.9f;
// Seconds between the press and the release of a pad in auto play.
constexpr float AutoPlayHoldTime = 0.1f;
// Slider value at the end of the tutorial; the code works with fractions of it.
constexpr float SliderRange = 100;

// Pages of the menu button's controller "version".
constexpr int MenuButtonOpensMenu = 1;
constexpr int MenuButtonLeavesTutorial = 2;

// A schedule with a name of its own, so that stopping auto play leaves the tutorial's update
// running.
constexpr const char* AutoPlayUpdate = "auto play";
// Lets `removePadsListener` take off this controller's listener without its function.
constexpr int HitListenerTag = 200;

// Null for a cell that wears another skin. The marker methods rely on this to do nothing on such a
// cell.
VLTutorialPadSkinComponent* tutorialSkinOf(const VLPadComponent* cell) {
    return cell ? dynamic_cast<VLTutorialPadSkinComponent*>(cell->getSkin()) : nullptr;
}

VLAnalyticsEvent tutorialEvent(const std::string& name, const std::string& kitName) {
    return VLAnalyticsEvent(name).set("kit_name", kitName);
}

} // namespace

VLTutorialController* VLTutorialController::create(VLPadsScene* scene) {
    auto* controller = engine::create<VLTutorialController>();
    return controller->init(scene) ? controller : nullptr;
}

VLTutorialController::~VLTutorialController() {
    engine::Scheduler::shared()->unscheduleAll(this);
}

bool VLTutorialController::init(VLPadsScene* scene) {
    VL_TRACE();
    scene_ = scene;
    pads_ = scene->getPads();
    for (const auto& component : getCustomComponents())
        component.install();
    pool_ = engine::makeRef<VLTutorialStepComponentPool>();
    return true;
}

VLCustomComponents VLTutorialController::getCustomComponents() {
    const auto custom = scene_->getTutorialPadSkinParams();
    // The parameters are copied into the function, which then makes a fresh copy for each skin it
    // creates.
    const auto makeSkin = [params = custom ? *custom : VLPadSkinComponentParams()] {
        return engine::create<VLTutorialPadSkinComponent>(std::make_unique<VLPadSkinComponentParams>(params));
    };
    return {{"ui://ScreenPads/padTutorial", makeSkin},
            bindItem<VLTutorialStepComponent>("ui://ScreenPads/padTutorialUp")};
}

void VLTutorialController::setControls(ui::Slider* slider, ui::Button* playButton) {
    slider_ = slider;
    playButton_ = playButton;
}

// Tutorial mode

bool VLTutorialController::setup(VLPadsKit* kit) {
    // Kept in a local until it has passed the check, so that a kit that cannot be played leaves
    // the current tutorial as it was.
    auto tutorial = kit ? VLPadsAppManager::shared()->getTutorialParser()->parse(kit) : nullptr;
    if (!tutorial || tutorial->timedTutorial.size() < 2)
        return false;

    tutorial_ = std::move(tutorial);
    kitName_ = kit->getName();
    // The old tutorial's markers go back to the pool, and the clock and position return to the
    // start.
    rewind();

    const auto& steps = tutorial_->timedTutorial;
    turnTo(steps.front()->getPage());
    totalDuration_ = static_cast<float>(steps.back()->getTime());
    // The first step only names the page; the second is the first hit.
    const double start = steps[1]->getTime();
    for (VLTutorialStep* step : steps)
        step->setTime(step->getTime() - start);
    return true;
}

void VLTutorialController::enterTutorialMode(VLPadsKit* kit) {
    VL_TRACE();
    // An ad or a download may answer after the user has gone on to a lesson, which needs its own skin on the pads.
    if (scene_->getSkinController()->arePadsHeld())
        return VLDebug::warn(VL_TAG, "A lesson is running; the tutorial stays closed.", true);
    if (!setup(kit))
        return VLDebug::warn(VL_TAG, "The kit has no tutorial that can be played.", true);

    stopAutoPlay();
    // Before any step is played, because a marker can only be added to a tutorial skin.
    scene_->getSkinController()->replacePadSkins("ScreenPads", "padTutorial");
    showHeader("tutorial", MenuButtonLeavesTutorial);
    tutorialOn_ = true;
    tutorialEvent("kit_tutorial_started", kitName_).set("is_new", "true").send();

    addPadsListener();
    if (slider_)
        slider_->setValue(0);
    engine::Scheduler::shared()->scheduleUpdate(this, [this](float dt) { update(dt); });

    // On the first open the clock stays stopped here until something else calls `play`; otherwise
    // the user's first input starts it.
    if (!VLPadsAppManager::shared()->shouldShowTutorialFirstOpen())
        scene_->waitForUserInput(lifetime_.guard([this] { play(); }));
}

void VLTutorialController::exitTutorialMode() {
    VL_TRACE();
    if (!tutorialOn_)
        return;

    showHeader("pads", MenuButtonOpensMenu);
    tutorialOn_ = false;
    engine::Scheduler::shared()->unscheduleUpdate(this);
    removePadsListener();
    // While the tutorial skins are still on: the markers are found through them, and would not get
    // back to the pool once the skins were replaced.
    stop();
    scene_->getSkinController()->replacePadSkins(VLPadsAppManager::shared()->getSkinManager()->getSelectedSkin());

    // Sent before the name and the steps are dropped, since `isTimedTutorial` is false without
    // steps.
    tutorialEvent("kit_tutorial_left", kitName_).set("is_new", isTimedTutorial()).send();
    kitName_.clear();
    tutorial_.reset();
}

bool VLTutorialController::isTimedTutorial() const {
    return stepCount() > 0 && tutorialMode_ == 0;
}

void VLTutorialController::showHeader(const std::string& page, int menuButtonVersion) {
    scene_->selectNavigationPage(page);
    VLFairyUtils::setControllerIndex(scene_->getBaseHeader()->getMenuButton(), "version", menuButtonVersion);
}

void VLTutorialController::turnTo(VLPage page) const {
    if (pageHandler && page != VLPage::Invalid)
        pageHandler(page);
}

// The clock

size_t VLTutorialController::stepCount() const {
    return tutorial_ ? tutorial_->timedTutorial.size() : 0;
}

// Relies on the steps being in order of time: it looks at the next one only, so a late step would
// hold back those behind it. Callers loop until null, because one long frame can make several
// steps due.
VLTutorialStep* VLTutorialController::takeDueStep() {
    if (currentStep_ >= stepCount() || static_cast<float>(tutorial_->timedTutorial[currentStep_]->getTime()) > elapsed_)
        return nullptr;
    return tutorial_->timedTutorial[currentStep_++];
}

void VLTutorialController::update(float dt) {
    // Done while paused too, so that the button follows `running_` whichever method changed it.
    if (playButton_)
        playButton_->setSelected(running_);
    if (!running_)
        return;

    // Waits for the last marker to land: with a duration of 60 seconds, the tutorial ends once the
    // clock passes 61.35.
    if (currentStep_ >= stepCount() && elapsed_ > totalDuration_ + StepAnimationTime) {
        pause();
        tutorialEvent("kit_tutorial_finalized", kitName_).set("is_new", "true").send();
    } else {
        advanceClock(dt);
    }
}

void VLTutorialController::advanceClock(float dt) {
    // Tutorial time, not real time: at speed 0.5, a frame of 0.1 seconds adds 0.05.
    elapsed_ += currentSpeed_ * dt;
    playStepsIfNeeded();
    // Emptied as it is read, so that the page turns once. A page step at 10 seconds turns the grid
    // at 10.9.
    if (pageChange_ && pageChange_->time <= elapsed_)
        turnTo(std::exchange(pageChange_, std::nullopt)->page);
    // The check also avoids dividing by zero. At 30 of 60 seconds the slider stands at 50.
    if (slider_ && totalDuration_ > 0)
        slider_->setValue(elapsed_ / totalDuration_ * SliderRange);
}

void VLTutorialController::playStepsIfNeeded() {
    while (VLTutorialStep* step = takeDueStep()) {
        if (step->isPage())
            planPageChange(step);
        else
            playStep(step);
    }
}

// There is room for one planned turn; a later page step replaces one that has not happened yet.
void VLTutorialController::planPageChange(const VLTutorialStep* step) {
    pageChange_ = {step->getPage(), static_cast<float>(step->getTime()) + PageChangeDelay};
}

// The player's controls

void VLTutorialController::play() {
    running_ = true;
    resumeStepComponents();
}

void VLTutorialController::pause() {
    VL_TRACE();
    running_ = false;
    // Seeking to the current time swaps the falling markers for still ones at the same height,
    // which `play` can set going again.
    seekTo(elapsed_);
}

void VLTutorialController::stop() {
    pause();
    rewind();
}

void VLTutorialController::rewind() {
    removeAllStepComponents();
    pageChange_.reset();
    currentStep_ = 0;
    elapsed_ = 0;
}

void VLTutorialController::playOrPause() {
    if (running_) {
        pause();
        scene_->getPadsController()->stopAll();
        return tutorialEvent("kit_tutorial_pause_pressed", kitName_).send();
    }
    // With no steps left, play starts over from the beginning.
    if (currentStep_ >= stepCount())
        stop();
    play();
    tutorialEvent("kit_tutorial_play_pressed", kitName_).send();
}

void VLTutorialController::setProgress(float fraction) {
    seekTo(totalDuration_ * fraction);
}

// Steps can only be taken forwards, so a seek in either direction rewinds and goes through them
// again without playing them.
void VLTutorialController::seekTo(float seconds) {
    rewind();
    // Set after `rewind`, which zeroes the clock. `seconds` is a copy, so `pause` can pass
    // `elapsed_` itself.
    elapsed_ = seconds;
    while (VLTutorialStep* step = takeDueStep()) {
        const float age = elapsed_ - static_cast<float>(step->getTime());
        // Planned again, so that play goes on from the right page even when no marker is in flight here.
        if (step->isPage())
            planPageChange(step);
        else if (age < StepAnimationTime)
            setStepProgress(step, age / StepAnimationTime);
    }
}

void VLTutorialController::onSliderTouchBegin() {
    // Noted before `pause` clears it, so that letting go of the slider resumes only a tutorial
    // that was running.
    wasRunning_ = running_;
    pause();
}

void VLTutorialController::onSliderMoved() {
    if (tutorialOn_ && slider_)
        setProgress(static_cast<float>(slider_->getValue()) / SliderRange);
}

void VLTutorialController::onSliderTouchEnd() {
    if (wasRunning_)
        play();
}

// Markers

VLPadComponent* VLTutorialController::cellOf(const VLTutorialStep* step) const {
    // A negative position becomes a huge index in the cast, so the one comparison catches both
    // ends.
    const auto index = static_cast<size_t>(getStepPadPosition(step));
    return index < pads_.size() ? pads_[index].get() : nullptr;
}

VLTutorialStepComponent* VLTutorialController::addMarker(VLTutorialStep* step) {
    VLTutorialPadSkinComponent* skin = tutorialSkinOf(cellOf(step));
    // The pool is asked only when there is a skin to hold the marker; otherwise nobody would
    // return it.
    const auto marker = skin ? pool_->getComponent() : nullptr;
    if (marker)
        skin->addStepComponent(marker, step);
    return marker;
}

void VLTutorialController::dropMarker(VLTutorialPadSkinComponent* skin, VLTutorialStepComponent* marker) {
    // Ends in the same recycling as a hit, so a marker that nobody hits also returns to the pool.
    marker->playAnimation(lifetime_.guard([this, skin, marker] { recycleMarker(skin, marker); }));
}

void VLTutorialController::recycleMarker(VLTutorialPadSkinComponent* skin, VLTutorialStepComponent* marker) {
    // A fall that went on would end by recycling the marker a second time.
    marker->stopAnimation();
    pool_->returnComponent(marker);
    skin->removeStepComponent(marker);
}

void VLTutorialController::playStep(VLTutorialStep* step) {
    if (VLTutorialStepComponent* marker = addMarker(step))
        dropMarker(tutorialSkinOf(cellOf(step)), marker);
}

void VLTutorialController::setStepProgress(VLTutorialStep* step, float progress) {
    if (step->isPage())
        return;
    // Brings the grid to the page of the hit, so that after a seek the frozen markers are seen on
    // the page they belong to.
    turnTo(step->getPage());
    if (VLTutorialStepComponent* marker = addMarker(step))
        marker->setAnimationProgress(progress);
}

void VLTutorialController::resumeStepComponents() {
    for (const VLPadComponent* cell : pads_) {
        if (VLTutorialPadSkinComponent* skin = tutorialSkinOf(cell)) {
            // Walks a copy of the list, because recycling a marker removes it from the skin's own.
            for (VLTutorialStepComponent* marker : VLTutorialPadSkinComponent::Markers(skin->getAllStepsComponent()))
                dropMarker(skin, marker);
        }
    }
}

void VLTutorialController::removeAllStepComponents() {
    for (const VLPadComponent* cell : pads_) {
        // The condition does the work: it recycles one marker per turn until the cell has none.
        while (takeFirstMarker(cell)) {
        }
    }
}

bool VLTutorialController::takeFirstMarker(const VLPadComponent* cell) {
    VLTutorialPadSkinComponent* skin = tutorialSkinOf(cell);
    VLTutorialStepComponent* marker = skin ? skin->getFirstStepComponent() : nullptr;
    if (marker)
        recycleMarker(skin, marker);
    return marker != nullptr;
}

void VLTutorialController::padPressed(VLPadComponent* cell) {
    takeFirstMarker(cell);
}

void VLTutorialController::addPadsListener() {
    for (VLPadComponent* cell : pads_) {
        cell->addEventListener(ui::UIEvent::RollOver,
                               lifetime_.guard([this, cell](ui::EventContext&) { padPressed(cell); }), HitListenerTag);
    }
}

void VLTutorialController::removePadsListener() {
    for (VLPadComponent* cell : pads_)
        cell->removeEventListener(ui::UIEvent::RollOver, HitListenerTag);
}

// Auto play

void VLTutorialController::autoPlay() {
    if (autoPlaying_)
        return;
    // Both clocks start from the same state, so leftovers of an earlier run have to go.
    rewind();
    autoPlaying_ = true;
    engine::Scheduler::shared()->schedule(this, AutoPlayUpdate, [this](float dt) { updateForAutoPlay(dt); });
}

void VLTutorialController::stopAutoPlay() {
    engine::Scheduler::shared()->unschedule(this, AutoPlayUpdate);
    autoPlaying_ = false;
}

void VLTutorialController::updateForAutoPlay(float dt) {
    // Yields to the tutorial's clock, which would otherwise move the same time and position twice
    // per frame. Without a tutorial, auto play ends here on its first update.
    if (!autoPlaying_ || !tutorial_ || running_)
        return stopAutoPlay();

    elapsed_ += currentSpeed_ * dt;
    // Has no markers to wait for, so it ends without the extra fall time.
    if (currentStep_ >= stepCount() && elapsed_ > totalDuration_)
        return stopAutoPlay();
    while (VLTutorialStep* step = takeDueStep())
        autoPlayStep(step);
}

void VLTutorialController::autoPlayStep(VLTutorialStep* step) {
    // Turned without the delay, since no falling markers need the old page.
    if (step->isPage())
        return turnTo(step->getPage());

    if (VLPadComponent* cell = cellOf(step)) {
        scene_->getPadsController()->padPressed(cell);
        // The release comes 0.1 seconds later, so the pad is held for a moment as by a finger.
        VLCocosThread::invoke("auto play release pad", AutoPlayHoldTime,
                              lifetime_.guard([this, cell] { scene_->getPadsController()->padReleased(cell); }));
    }
}
