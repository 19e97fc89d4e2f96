#pragma once

#include "Components/VLPadComponent.h"
#include "Misc/VLEvent.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLLifetime.h"
#include "Scenes/VLPadsBaseScene.h"
#include "Scenes/VLPadsSceneParams.h"
#include "engine/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

class VLHeaderComponent;
class VLKit;
class VLLOModalComponent;
class VLLoadComponent;
class VLPadsController;
class VLPadsKit;
class VLPadsPathResolver;
class VLPopUpComponent;
class VLRecorderController;
class VLSkinController;
class VLTutorialController;
class VLWaitInputComponent;

/// The play screen: 24 pad cells on two pages under a header, and the way in to everything that happens on
/// them. It is built from `VLPadsSceneParams`; a product supplies the package and the scenes it leads to.
/// Engine thread only.
class VLPadsScene : public VLPadsBaseScene {
public:
    using Completion = std::function<void()>;

    VLPadsScene();
    ~VLPadsScene() override;

    /// Also opens the selected kit. False when `params` are not `VLPadsSceneParams`.
    bool initWithParams(std::unique_ptr<VLBaseSceneParams> params) override;
    std::vector<std::string> getDependenciesPackagesNames() const override;
    VLCustomComponents getCustomComponents() override;
    bool isRoot() const override { return true; }

    // The kit.

    /// Puts a kit on the pads, downloading it first when it is not on disk. `done` runs once its sounds are
    /// loaded; it is dropped when the download fails or another kit is opened first. Null is ignored.
    void openKit(VLPadsKit* kit, Completion done = {});
    /// For a kit whose files are on disk.
    virtual void loadKit(VLPadsKit* kit, Completion done);
    /// Null until a kit has been opened.
    VLPadsKit* getKit() const { return kit_; }
    /// Reports how long the kit has been played, and stops that clock.
    void logKitEngagement();

    /// Fired at the end of `openKit`, before the kit has been loaded or downloaded.
    VLEvent<VLPadsKit*> kitOpenedEvent;

    // The tutorial.

    virtual bool hasTutorial(const VLPadsKit* kit) const;
    /// Unless `silent`, the screen waits for the file and then opens the tutorial or reports the failure.
    virtual void downloadTutorial(VLPadsKit* kit, bool silent);
    virtual void tutorialButtonPressed(ui::EventContext& context);
    /// The strategies call these two.
    virtual void onTutorialEnter();
    virtual void onTutorialExit();
    /// Leaves tutorial mode and goes back to full speed.
    void exitTutorialModel();
    void pauseTutorial();
    /// 0 is full speed, 1 three quarters and 2 half. Any other index is ignored.
    virtual void updateTutorialSpeed(int index);
    /// Covers the screen until it is tapped, and then runs `done`.
    virtual void waitForUserInput(Completion done);
    /// Null for the default names.
    virtual std::unique_ptr<VLPadSkinComponentParams> getTutorialPadSkinParams() { return nullptr; }

    // Recording.

    /// Does nothing while the scene is leaving or the audio engine is paused. A take that is still unsaved is offered
    /// in place of a new one.
    virtual void startRecording();
    /// Leads to the save-recording scene; when the file could not be written, through an alert that says why.
    virtual void stopRecording();
    bool isRecording() const;
    /// Leads to the save-recording scene with a take that was neither saved nor let go, as a run that ended before
    /// it was saved leaves it. Only the first time in a run; true when it leads there.
    bool offerUnsavedTake();

    // Other screens.

    virtual void onMenuButtonClicked();
    /// Pushes the menu and returns it.
    VLBaseScene* openMenu(bool showInterstitial);
    /// Both do nothing in a product that has no such scene.
    void editKit();
    void importUserKit();
    /// Shows the live-ops modal, when the product has made one.
    virtual void createLiveOpsModal(const std::string& name);
    virtual void showNotification(VLKit* kit, const std::string& title, const std::string& text) = 0;
    /// Does nothing when the header has no navigation controller.
    void selectNavigationPage(const std::string& page);
    /// Makes the back key select that page of the navigation controller.
    void setReturnActionToNavigation(const std::string& page);

    // The parts of the screen. A button or controller that the package lacks is null.

    /// `index` is a grid index, 0 to 23.
    VLPadComponent* getPad(int index) const { return pads_[static_cast<size_t>(index)]; }
    const VLPadCells& getPads() const { return pads_; }
    VLPadsController* getPadsController() const { return padsController_; }
    VLTutorialController* getTutorialController() const { return tutorialController_; }
    VLSkinController* getSkinController() const { return skinController_.get(); }
    VLPadsPathResolver* getPathManager() const { return pathResolver_; }
    VLHeaderComponent* getBaseHeader() const { return header_; }
    ui::Controller* getPageController() const { return pageController_; }
    ui::Controller* getNavigationController() const { return navigationController_; }
    virtual ui::Controller* getUserKitController() const;
    virtual ui::Controller* getAnimController() const { return getUserKitController(); }
    ui::Button* getTutorialButton() const;
    ui::Button* getYoutubeButton() const;
    ui::Button* getPlayTutorialButton() const;
    ui::Button* getSpeedTutorialButton() const { return speedButton_; }
    /// Whether the screen shows its spinner, waiting for a kit to download or load.
    bool isWaitingForKit() const;
    /// Whether a page of pads is sliding into its place.
    bool arePagesSliding() const;
    /// The hint bubble, when the product has made one.
    VLPopUpComponent* getInfoPopUp() const { return infoPopUp_; }

    /// Adds an overlay of the safe area's size to the view. Null when the app's factory makes none.
    ui::Component* createOverlay();
    /// Fits the pads into the view's child "imgWhiteA".
    void adjustPadsSize();

    void onEnter() override;
    void resume() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

protected:
    /// Pushes `scene`. Without one the screen stays, and can be left by another way.
    void leaveTo(VLBaseScene* scene);

    /// The child of the view that has the place and size of page A.
    static constexpr const char* PadsAreaName = "imgWhiteA";

    const VLPadsSceneParams& padsParams() const { return *getParams<VLPadsSceneParams>(); }

    virtual void linkComponents();
    /// Does nothing for a button that the package lacks.
    static void onClick(ui::Object* button, std::function<void()> action);
    virtual VLPadCells getPadsComponents();
    /// The view's `count` cells whose paths are `prefix` followed by 0, 1, 2...
    VLPadCells findPadCells(const std::string& prefix, int count) const;
    virtual void onKitLoaded();

    virtual VLPadsController* createPadsController();
    virtual VLTutorialController* createTutorialController();
    virtual std::unique_ptr<VLSkinController> createSkinController() = 0;
    /// Each returns an autoreleased scene, or null when the product has none.
    virtual VLBaseScene* createMenuScene(bool showInterstitial) = 0;
    virtual VLBaseScene* createSaveRecordScene() = 0;
    virtual VLBaseScene* createKitEditorScene() { return nullptr; }
    virtual VLBaseScene* createImportKitScene() = 0;

    /// The link that the import scene is to open.
    std::string pendingImportLink;
    engine::RefPtr<VLPopUpComponent> infoPopUp_;
    engine::RefPtr<VLLOModalComponent> liveOpsModal_;
    VLEventTokens tokens_;
    VLLifetime lifetime_;

private:
    void linkPages();
    void linkSkinModal();
    void linkTutorial();
    void linkSpeedChoice();
    void linkHeaderButtons();
    void listenToApp();

    void onEnterBackground();
    void onEnterForeground();
    void onPageChanged();
    void onNavigationChanged();
    void onSpeedChosen(int index);
    void showRecordingState();
    bool leadToUnsavedTake();
    /// Tells why a take stopped, or could not start, and leads to the save-recording scene when part of it was kept.
    void onRecordingFailed(std::error_code cause, bool started = true);
    void openVideo();
    void shareKit();
    void downloadKit(VLPadsKit* kit, Completion done);
    /// The open kit's first page, or none for a kit of one page; the switch shows it at once.
    void showFirstPage();
    /// Tells the user why, with the downloader's error code.
    void reportFailedDownload(int code);
    void restoreFullSpeed();
    engine::Size getOverlaySize() const;

    VLHeaderComponent* header_ = nullptr;
    VLPadCells pads_;
    ui::Controller* pageController_ = nullptr;
    ui::Controller* navigationController_ = nullptr;
    ui::Controller* velocitiesController_ = nullptr;
    ui::Button* pageSwitch_ = nullptr;
    ui::Button* speedButton_ = nullptr;
    VLLoadComponent* loadComponent_ = nullptr;
    engine::RefPtr<VLWaitInputComponent> waitInputOverlay_;

    VLPadsPathResolver* pathResolver_ = nullptr;
    engine::RefPtr<VLPadsKit> kit_;
    /// Guards what only the latest `openKit` may do.
    VLLifetime opening_;
    bool isDownloadingTutorial_ = false;
    std::vector<engine::ListenerId> appListeners_;

    std::unique_ptr<VLSkinController> skinController_;
    engine::RefPtr<VLTutorialController> tutorialController_;
    engine::RefPtr<VLRecorderController> recorderController_;
    bool unsavedTakeOffered_ = false;
    engine::RefPtr<VLPadsController> padsController_;
};
