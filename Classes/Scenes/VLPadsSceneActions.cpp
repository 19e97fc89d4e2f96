/*
 * Records takes, leads from the play screen to other scenes, follows the header's panels, and
 * opens or shares the kit. Scene changes other than the menu's run inside `runOnceUntilExit`; a
 * path that then stays on the screen has to lower the waiting flag again. The file at the
 * temporary record path ties a take to its saving: while it exists, `startRecording` leads to the
 * save-recording scene instead of starting a new take. The record button is refreshed from the
 * recorder's own state, so that happens after the recorder has started or stopped.
 */
#include "Analytics/VLAnalyticsEvent.h"
#include "Application/VLApplication.h"
#include "Audio/VLAudioEngine.h"
#include "Components/VLHeaderComponent.h"
#include "Components/VLLOModalComponent.h"
#include "Components/VLRecordButtonComponent.h"
#include "Controllers/VLPadsController.h"
#include "Controllers/VLRecorderController.h"
#include "Controllers/VLTutorialController.h"
#include "Managers/VLPadsApi.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDebug.h"
#include "Misc/VLFile.h"
#include "Misc/VLLocalization.h"
#include "Models/VLUserKit.h"
#include "Scenes/VLPadsScene.h"
#include "Services/VLShare.h"
#include "Strategies/VLPadsAppStrategy.h"
#include "UI/VLAlertComponent.h"
#include "UI/VLLoadComponent.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "ui/Controller.h"

#include <cerrno>
#include <utility>

// Recording

bool VLPadsScene::isRecording() const {
    return recorderController_ && recorderController_->isRecording();
}

void VLPadsScene::startRecording() {
    VL_TRACE();
    // `leadToUnsavedTake` comes last because it acts as well as tests: it may already push the
    // save-recording scene, which must not happen while the scene is leaving or the audio engine
    // is paused.
    if (isWaitingOnExit() || VLApplication::shared()->getAudioEngine()->isPaused() || leadToUnsavedTake())
        return;

    if (!recorderController_) {
        recorderController_ = VLRecorderController::create();
        if (auto* button = header_->getRecordButton())
            recorderController_->setTrackingTimeHandler([button](float seconds) { button->updateTimeTrack(seconds); });
        recorderController_->setFailureHandler([this](std::error_code cause) { onRecordingFailed(cause); });
    }
    recorderController_->startRecording(pathResolver_->getTempRecordFilePath());
    showRecordingState();
    // `startRecording` gives no result, so a recorder that is not running afterwards means
    // failure. Passing false makes the alert say that the take is lost, even if an older file is
    // still at the path.
    if (!isRecording())
        onRecordingFailed(recorderController_->getError(), false);
}

void VLPadsScene::stopRecording() {
    VL_TRACE();
    if (!isRecording())
        return;
    runOnceUntilExit([this] {
        recorderController_->stopRecording();
        showRecordingState();
        // The file's last bytes go to the disk as it stops, and may not fit.
        if (const std::error_code cause = recorderController_->getError()) {
            // The flag goes down before the alert, since the screen stays and the alert's `onHide`
            // has to get through `runOnceUntilExit` again.
            setIsWaitingOnExit(false);
            return onRecordingFailed(cause);
        }
        leaveTo(createSaveRecordScene());
    });
}

bool VLPadsScene::offerUnsavedTake() {
    // The flag is set before the disk is checked, so a first call that finds no take also uses up
    // the offer, and later calls return false even if a file has appeared. `startRecording` is not
    // bound by this flag, as it calls `leadToUnsavedTake` itself.
    return !std::exchange(unsavedTakeOffered_, true) && leadToUnsavedTake();
}

bool VLPadsScene::leadToUnsavedTake() {
    // Only a save, or the player leaving the save-recording scene, removes it; the writer names it only once whole.
    if (isRecording() || !VLFile::exists(pathResolver_->getTempRecordFilePath()))
        return false;
    VLDebug::log(VL_TAG, "A take that was not saved is offered.");
    runOnceUntilExit([this] { leaveTo(createSaveRecordScene()); });
    return true;
}

void VLPadsScene::onRecordingFailed(std::error_code cause, bool started) {
    showRecordingState();
    // `std::errc` has no name for an exceeded disk quota, so that code is built from `EDQUOT`.
    // These three causes share the disk-full text; any other is quoted by its own message.
    const bool full = cause == std::errc::no_space_on_device || cause == std::errc::file_too_large ||
                      cause == std::error_code(EDQUOT, std::generic_category());
    // A take that never started has nothing to keep, whatever an earlier one left that could not be removed.
    const bool kept = started && VLFile::exists(pathResolver_->getTempRecordFilePath());
    VLAlertParams alert;
    alert.title = VLLocalization::get("app.screen.record.stopped");
    alert.description = (full ? VLLocalization::get("app.screen.record.disk_full")
                              : VLLocalization::get("app.screen.record.write_failed", {cause.message()})) +
                        " " + VLLocalization::get(kept ? "app.screen.record.kept" : "app.screen.record.lost");
    alert.buttonOneText = "OK";
    if (kept) {
        // Another scene may have been pushed while the alert was up, so this one leads on only
        // when it is on top. Otherwise the file stays, and a later `startRecording` leads to it.
        alert.onHide = lifetime_.guard([this](VLAlertComponent*) {
            if (engine::Director::shared()->getTopScene() == this)
                runOnceUntilExit([this] { leaveTo(createSaveRecordScene()); });
        });
    }
    if (VLAlertComponent* shown = VLAlertComponent::create(alert))
        shown->show();
}

void VLPadsScene::showRecordingState() {
    if (auto* button = header_->getRecordButton()) {
        button->showRecording(isRecording());
        VLFairyUtils::setControllerIndex(button, padsParams().recordingControllerName, isRecording() ? 1 : 0);
    }
}

// Other scenes

void VLPadsScene::leaveTo(VLBaseScene* scene) {
    // Null lowers the flag that `runOnceUntilExit` raised; without that, a product lacking the
    // scene would keep the player from leaving another way.
    if (scene)
        engine::Director::shared()->pushScene(scene);
    else
        setIsWaitingOnExit(false);
}

void VLPadsScene::onMenuButtonClicked() {
    VLAnalyticsEvent("menu_clicked").send();
    openMenu(true);
}

VLBaseScene* VLPadsScene::openMenu(bool showInterstitial) {
    VLBaseScene* menu = createMenuScene(showInterstitial);
    leaveTo(menu);
    return menu;
}

void VLPadsScene::editKit() {
    runOnceUntilExit([this] {
        if (VLBaseScene* editor = createKitEditorScene())
            VLPadsAppManager::shared()->getAppStrategy()->onEditKitOpened(editor);
        else
            setIsWaitingOnExit(false);
    });
}

void VLPadsScene::importUserKit() {
    engine::Scheduler::shared()->performInEngineThread(lifetime_.guard([this] {
        runOnceUntilExit([this] {
            VLBaseScene* importScene = createImportKitScene();
            // Cleared after the scene is created, which may need the link, and before it is
            // pushed, so that a later import does not open the same link again.
            pendingImportLink.clear();
            leaveTo(importScene);
        });
    }));
}

void VLPadsScene::createLiveOpsModal(const std::string&) {
    if (!liveOpsModal_)
        return;
    liveOpsModal_->setSize(getView()->getSize());
    getView()->addChild(liveOpsModal_);
    liveOpsModal_->show();
    VLPadsAppManager::shared()->setIsLiveOpsShowedInSession(true);
}

// The header's panels

void VLPadsScene::selectNavigationPage(const std::string& page) {
    if (navigationController_)
        navigationController_->setSelectedPage(page);
}

void VLPadsScene::setReturnActionToNavigation(const std::string& page) {
    registerBackAction([this, page] { selectNavigationPage(page); });
}

void VLPadsScene::onNavigationChanged() {
    const std::string page = navigationController_->getSelectedPage();
    const std::string previous = navigationController_->getPreviousPage();
    VLDebug::log(VL_TAG, "Begin navigation controller changed", true);
    VLDebug::log(VL_TAG, "New: " + page, true);
    VLDebug::log(VL_TAG, "Previous: " + previous, true);

    padsController_->stopAll();
    if (isWaitingOnExit())
        return;

    // Keeps the button's selected state in line with the page, as its click handler in
    // `linkSpeedChoice` picks the page from that state.
    if (speedButton_)
        speedButton_->setSelected(page == "tutorialVelocity");
    if (page == "tutorialVelocity") {
        pauseTutorial();
        pushBackAction([this] {
            // The action stays on the stack when the choice is closed another way, even past the tutorial's end.
            if (tutorialController_->isTutorialOn())
                selectNavigationPage("tutorial");
        });
    } else if (page == "skin" && previous == "pads") {
        // Going from the pads to the skins ends the play time, so it is reported here; reaching
        // "skin" from another page, such as "tutorial", reports nothing.
        logKitEngagement();
        setReturnActionToNavigation("pads");
    }
    VLDebug::log(VL_TAG, "End navigation controller changed", true);
}

// Video and sharing

void VLPadsScene::openVideo() {
    if (!kit_)
        return;
    logKitEngagement();
    const bool inChina = VLPadsAppManager::shared()->isChina();
    engine::Application::openURL(inChina ? kit_->getChinaVideoUrl() : kit_->getYoutubeUrl());
    VLAnalyticsEvent("youtube_pressed")
        .set("kit_name", kit_->getName())
        .set("platform", inChina ? "youku" : "youtube")
        .send();
}

void VLPadsScene::shareKit() {
    auto* kit = dynamic_cast<VLUserKit*>(getKit());
    if (!kit)
        return;

    loadComponent_->playLoad();
    const auto onUploaded = lifetime_.guard([this](VLUserKit* stored, bool ok) {
        loadComponent_->hideLoad();
        if (!ok)
            return;
        // Counts the upload, not the message: it is sent even when the stored kit is null or has
        // no short id, and then no link is shared.
        VLAnalyticsEvent("user_kit_shared").send();
        if (stored && !stored->getShortId().empty())
            VLShare::shareMessage(pathResolver_->getShareKitUrl(stored));
    });
    VLPadsAppManager::shared()->getApi()->uploadCommunityKit(kit, onUploaded);
}
