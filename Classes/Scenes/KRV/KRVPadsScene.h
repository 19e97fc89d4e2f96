#pragma once

#include "Managers/KRV/KRVKitLessonLoader.h"
#include "Models/Lessons/VLLessonEvents.h"
#include "Models/VLPage.h"
#include "Scenes/VLPadsScene.h"

class KRVSchoolGuides;
class VLLessonController;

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

    // School mode.

    /// Opens the lesson's kit and then the lesson, and runs `done`. With `startNow` the lesson starts, in mode play
    /// when it has stars, unless a guide is in charge. A lesson that cannot run shows an alert, and `done` is dropped.
    void openLesson(std::shared_ptr<KRVKitLesson> kitLesson, unsigned lessonIndex, bool startNow, Completion done = {});
    /// Loads the kit's lessons first; a failure shows an alert and leaves the pads as they are.
    void loadAndOpenSchoolKit(VLPadsKit* kit, Completion done, bool startNow, unsigned lessonIndex);
    /// Loads the kit's lessons and lists them in the menu.
    void loadAndOpenSchoolKitOnMenu(VLPadsKit* kit);
    /// Opens the menu on the lessons of one kit or, without any, on the kits that have lessons.
    void openMenuOnLessons(bool showInterstitial, const std::shared_ptr<KRVKitLesson>& kitLesson = nullptr);
    /// `message` is a localization key or a text.
    static void showLessonError(const std::string& message);
    const std::shared_ptr<VLLessonController>& getLessonController() const { return lessonController_; }
    KRVKitLessonLoader& getLessonLoader() { return lessonLoader_; }
    const KRVKitLessonLoader& getLessonLoader() const { return lessonLoader_; }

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
    void tutorialButtonPressed(ui::EventContext& context) override;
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

    static VLCustomComponents getSchoolComponents();
    void linkSchoolMode();
    void offerSchoolMode();
    void leaveSchoolMode();
    void endLessonUnlessOf(const VLPadsKit* kit);
    void onLessonSelected(const events::OnLessonSelected& selection);

    std::shared_ptr<VLLessonController> lessonController_;
    std::unique_ptr<KRVSchoolGuides> guides_;
    ui::Controller* schoolModeController_ = nullptr;
    KRVKitLessonLoader lessonLoader_;
    bool menuOnNextEnter_ = false;
};
