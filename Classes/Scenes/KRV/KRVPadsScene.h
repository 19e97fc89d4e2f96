#pragma once

#include "Models/VLPage.h"
#include "Scenes/VLPadsScene.h"

/// Korvo's play screen. There is one, and it is the root of the scene stack for the whole run.
class KRVPadsScene : public VLPadsScene {
public:
    /// Autoreleased. Throws `std::runtime_error` when there is one already.
    static KRVPadsScene* create();
    /// Null until the screen has been made.
    static KRVPadsScene* shared();

    KRVPadsScene();
    ~KRVPadsScene() override;

    /// The screen makes its own params; those given are ignored.
    bool initWithParams(std::unique_ptr<VLBaseSceneParams>) override;

    /// Opens the kit on the pads and closes every scene above them.
    static void openAndSetScene(VLPadsKit* kit);
    KRVPadsScene* openMenuOnNextEnter();

    std::string getPackageName() const override { return "ScreenPadsNew"; }
    std::string getPackagePath() const override { return "fairy/krv/"; }
    std::string getViewName() const override { return "Main"; }
    Fonts getCustomFonts() const override;
    std::vector<std::string> getDependenciesPackagesNames() const override;
    VLCustomComponents getCustomComponents() override;
    bool requiresBanner() override;

    void loadKit(VLPadsKit* kit, Completion done) override;
    void createLiveOpsModal(const std::string& seasonName) override;
    void showNotification(VLKit* kit, const std::string& title, const std::string& text) override;
    void onTutorialEnter() override;
    void onMenuButtonClicked() override;
    void onEnterTransitionDidFinish() override;

protected:
    std::vector<std::string> getIdsToAddDownEffect() override;
    void linkComponents() override;
    VLPadCells getPadsComponents() override;
    std::unique_ptr<VLSkinController> createSkinController() override;
    VLBaseScene* createMenuScene(bool showInterstitial) override;
    VLBaseScene* createSaveRecordScene() override;
    VLBaseScene* createImportKitScene() override { return nullptr; }

private:
    /// Slides the grid to `page`, unless it is there or on its way.
    void animateToPage(VLPage page);
    void linkPanels();
    void stylizeButtons();
    void onShowMorePressed();
    void onKitOpened(VLPadsKit* kit);
    void registerLiveOpsSkins();
    void openLiveOpsSongs(const std::string& seasonName);
    void closeLiveOpsModal(VLLOModalComponent* modal, bool retry);

    bool menuOnNextEnter_ = false;
};
