/*
 * Connects the header's tutorial controls to the tutorial controller, fetches tutorial files and
 * sets the playing speed. A press of the tutorial button goes to the app strategy, at once or
 * after a download, and the strategy comes back through `onTutorialEnter` and `onTutorialExit`.
 * Speed changes go through `updateTutorialSpeed`, so that the tutorial, the instrument and the
 * speed button agree. `linkTutorial` has to run before the tutorial is used, since it creates the
 * controller that the other methods rely on.
 */
#include "Analytics/VLAnalyticsEvent.h"
#include "Components/VLHeaderComponent.h"
#include "Components/VLWaitInputComponent.h"
#include "Controllers/VLPadsController.h"
#include "Controllers/VLTutorialController.h"
#include "Managers/VLFactory.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDebug.h"
#include "Misc/VLFile.h"
#include "Network/VLDownloader.h"
#include "Scenes/VLPadsScene.h"
#include "Strategies/VLPadsAppStrategy.h"
#include "UI/VLLoadComponent.h"
#include "ui/Controller.h"
#include "ui/Slider.h"

namespace {

// The index is also the page number in the speed button's "speed" controller and in the speed
// choice, so a new entry needs a page in both.
constexpr float tutorialSpeeds[] = {1.0f, 0.75f, 0.5f};
constexpr int FullSpeed = 0;
constexpr float SpeedButtonDownScale = 0.95f;

VLPadsAppStrategy& strategy() {
    return *VLPadsAppManager::shared()->getAppStrategy();
}

} // namespace

void VLPadsScene::linkTutorial() {
    tutorialController_ = createTutorialController();
    ui::Slider* slider = header_->getTutorialSlider();
    tutorialController_->setControls(slider, header_->getPlayTutorialButton());
    onClick(header_->getPlayTutorialButton(), [this] { tutorialController_->playOrPause(); });

    if (slider) {
        auto* grip = VLFairyUtils::findChild(slider, "grip");
        grip->addEventListener(ui::UIEvent::TouchBegin, [this](auto&) { tutorialController_->onSliderTouchBegin(); });
        slider->addEventListener(ui::UIEvent::Changed, [this](auto&) { tutorialController_->onSliderMoved(); });
        grip->addEventListener(ui::UIEvent::TouchEnd, [this](auto&) { tutorialController_->onSliderTouchEnd(); });
    }
    if (auto* button = getTutorialButton())
        button->addClickListener([this](ui::EventContext& context) { tutorialButtonPressed(context); });
}

void VLPadsScene::linkSpeedChoice() {
    if (padsParams().velocitiesPath.empty())
        return;

    if (auto* velocities = getChild<ui::Component>(padsParams().velocitiesPath, false))
        velocitiesController_ = velocities->getController("velocitiesController");
    if (velocitiesController_) {
        velocitiesController_->addEventListener(
            ui::UIEvent::Changed, [this](auto&) { onSpeedChosen(velocitiesController_->getSelectedIndex()); });
    }

    if (findChild("btnVelocity", speedButton_)) {
        // The click goes by the state that the button has by then: selected opens the speed
        // choice, unselected returns to the tutorial panel. `onNavigationChanged` corrects that
        // state when the page changes another way.
        onClick(speedButton_,
                [this] { selectNavigationPage(speedButton_->isSelected() ? "tutorialVelocity" : "tutorial"); });
        VLFairyUtils::addDownEffect(speedButton_, SpeedButtonDownScale);
    }
}

bool VLPadsScene::hasTutorial(const VLPadsKit* kit) const {
    return kit && kit->getTutorialUpdateTime() > 0;
}

void VLPadsScene::tutorialButtonPressed(ui::EventContext&) {
    VL_TRACE();
    if (!kit_)
        return;
    if (VLFile::exists(pathResolver_->getTutorialPath(kit_)))
        strategy().onTutorialPressed(this, kit_);
    else
        downloadTutorial(kit_, false);
}

void VLPadsScene::downloadTutorial(VLPadsKit* kit, bool silent) {
    VL_TRACE();
    // Only a download that is not silent raises the flag. While it runs, further requests are
    // dropped, silent ones too; a silent download does not block the tutorial button.
    if (isDownloadingTutorial_)
        return VLDebug::verb(VL_TAG, "isDownloadingTutorial - END", true);

    // Both stay empty for a silent download, so neither its success nor its failure reaches the
    // screen.
    VLDownloader::SuccessCallback onSuccess;
    VLDownloader::ErrorCallback onError;
    if (!silent) {
        loadComponent_->playLoad();
        isDownloadingTutorial_ = true;
        onSuccess = lifetime_.guard([this](const std::string&) {
            strategy().onTutorialPressed(this, kit_);
            isDownloadingTutorial_ = false;
            loadComponent_->hideLoad();
        });
        onError = lifetime_.guard([this](int code, const std::string&) {
            isDownloadingTutorial_ = false;
            // This also hides the spinner, which the success path does for itself.
            reportFailedDownload(code);
        });
    }
    VLDownloader::shared()->downloadFile(pathResolver_->getTutorialDownloadUrl(kit),
                                         pathResolver_->getTutorialPath(kit), std::move(onSuccess), std::move(onError));
}

void VLPadsScene::onTutorialEnter() {
    VL_TRACE();
    if (tutorialController_->isTutorialOn())
        registerBackAction([this] { strategy().onTutorialClose(this); });
}

void VLPadsScene::onTutorialExit() {
    VL_TRACE();
    // The header's "pads" page has no control that could end a tutorial left running under it.
    if (tutorialController_->isTutorialOn())
        exitTutorialModel();
    selectNavigationPage("pads");
}

void VLPadsScene::exitTutorialModel() {
    VL_TRACE();
    tutorialController_->exitTutorialMode();
    updateTutorialSpeed(FullSpeed);
    // The member is cleared before the overlay is removed, and the local reference keeps the
    // overlay alive until then. The `done` that was waiting for a tap is not run here.
    if (const auto overlay = std::exchange(waitInputOverlay_, nullptr))
        overlay->removeFromParent();
}

void VLPadsScene::pauseTutorial() {
    tutorialController_->pause();
}

void VLPadsScene::onSpeedChosen(int index) {
    if (!tutorialController_->isTutorialOn())
        return;
    updateTutorialSpeed(index);
    selectNavigationPage("tutorial");
    // Comes last: opening the speed choice paused the tutorial, and the page change back silences
    // the pads, which could cut off notes already started.
    tutorialController_->play();
}

void VLPadsScene::updateTutorialSpeed(int index) {
    VL_TRACE();
    if (index < 0 || index >= std::ssize(tutorialSpeeds))
        return;

    const float speed = tutorialSpeeds[index];
    if (speedButton_)
        VLFairyUtils::setControllerIndex(speedButton_, "speed", index);
    tutorialController_->setCurrentSpeed(speed);
    padsController_->updateInstrumentSpeed(speed);
    // Index 1 gives 0.75, which is sent as "0.750000" because `std::to_string` writes six
    // decimals.
    VLAnalyticsEvent("kit_tutorial_speed_changed").set("speed", std::to_string(speed)).send();
    // The false matters: a Changed event from here would lead into `onSpeedChosen`, which calls
    // this method again and starts the tutorial playing.
    if (velocitiesController_)
        velocitiesController_->setSelectedIndex(index, false);
}

void VLPadsScene::restoreFullSpeed() {
    // Skipping the call at full speed keeps a speed-changed event from being sent when nothing
    // changes.
    if (tutorialController_->getCurrentSpeed() != tutorialSpeeds[FullSpeed])
        updateTutorialSpeed(FullSpeed);
}

void VLPadsScene::waitForUserInput(Completion done) {
    const Completion onInput = [this, done = std::move(done)] {
        // Cleared before `done`, which may wait for input again and store a new overlay here;
        // clearing afterwards would drop that one.
        waitInputOverlay_ = nullptr;
        if (done)
            done();
    };
    waitInputOverlay_ = VLPadsAppManager::shared()->getFactory()->createWaitInputOverlay(getOverlaySize(), onInput);
    // Without an overlay there is nothing to tap, so the wait ends at once and `done` still runs.
    if (waitInputOverlay_)
        getView()->addChild(waitInputOverlay_);
    else
        onInput();
}
