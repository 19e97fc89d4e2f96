/*
 * Builds the one play screen and joins it to the kits, the menu and the other scenes.
 * initWithParams claims the shared pointer, lets the base build the screen with the params from
 * makeParams, and then adds the tutorial, pop-up and guide handling that needs the finished view.
 * After that, opened kits arrive through kitOpenedEvent and update the title and the recent list,
 * while loadKit adds the live ops skin and modal. Page changes from the tutorial and from lessons
 * both pass through animateToPage. School mode, live ops and the component tables are parts of the
 * same class, and they share its lesson controller and skin handling.
 */
#include "Scenes/KRV/KRVPadsScene.h"

#include "Components/KRVFairyUtils.h"
#include "Components/VLHeaderComponent.h"
#include "Components/VLNotificationComponent.h"
#include "Components/VLRecordButtonComponent.h"
#include "Controllers/Lessons/KRVSchoolGuides.h"
#include "Controllers/Lessons/VLLessonController.h"
#include "Controllers/VLSkinController.h"
#include "Controllers/VLTutorialController.h"
#include "Managers/KRV/KRVConfiguration.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Misc/VLDebug.h"
#include "Misc/VLLocalization.h"
#include "Models/KRVKit.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Notifications/VLNotificationManager.h"
#include "Scenes/KRV/KRVMenuScene.h"
#include "Scenes/VLSaveRecordScene.h"
#include "Strategies/KRV/KRVAppStrategy.h"
#include "UI/VLPopUpComponent.h"
#include "engine/Director.h"
#include "ui/Controller.h"
#include "ui/Transition.h"

#include <stdexcept>

namespace {

// Set early in initWithParams and cleared by the destructor. It does not own the scene, so it does
// not keep one alive.
KRVPadsScene* instance = nullptr;

// Pages of the header's controller "animMoreController".
constexpr int MoreWithoutLessons = 1;
constexpr int MoreWithLessons = 3;

// The names here are dotted paths into the view, and other methods read some of them back through
// padsParams(), such as the record button's path and the skin list's name.
std::unique_ptr<VLPadsSceneParams> makeParams() {
    auto params = std::make_unique<VLPadsSceneParams>();
    params->navigationControllerName = "btnNavController";
    params->pageControllerName = "sideController";
    params->recordingControllerName = "rec";
    params->skinListName = "n97";
    params->headerName = "navigationBar";
    params->recordButtonPath = "navigationBar.btnRecorder";
    // The lines of side A come before those of side B, the same order in which getPadsComponents
    // returns the cells.
    params->padLineNames = {"padsSideA.line1", "padsSideA.line2", "padsSideA.line3", "padsSideA.line4",
                            "padsSideB.line1", "padsSideB.line2", "padsSideB.line3", "padsSideB.line4"};
    params->padSideNames = {"padsSideA.padsSide", "padsSideB.padsSide"};
    params->customComponents = {
        {"ui://ScreenPadsNew/btnRecorder", [] { return engine::create<VLRecordButtonComponent>("titleRec"); }},
        bindItem<VLPadComponent>("ui://ScreenPadsNew/pads")};
    params->translatableItems = {{"navigationBar.btnBackMenu.title", "Menu", true},
                                 {"navigationBar.btnLearn.title", "app.general.learn", true},
                                 {"navigationBar.btnRecorder.titleRec", "app.general.record"}};
    return params;
}

} // namespace

KRVPadsScene* KRVPadsScene::create() {
    return VLBaseScene::create<KRVPadsScene>();
}

KRVPadsScene* KRVPadsScene::shared() {
    return instance;
}

KRVPadsScene::KRVPadsScene() = default;

// A second scene throws in initWithParams before it takes the pointer, so its destruction must
// leave the first scene's pointer alone.
KRVPadsScene::~KRVPadsScene() {
    if (instance == this)
        instance = nullptr;
}

// Building

bool KRVPadsScene::initWithParams(std::unique_ptr<VLBaseSceneParams>) {
    VL_TRACE();
    // The check comes before any building, and the pointer is set before the base builds, so code
    // that runs during the build can already use shared(). If the base then fails, the pointer
    // stays set until the destructor clears it.
    if (instance)
        throw std::runtime_error("Multiple pads scene created!");
    instance = this;
    if (!VLPadsScene::initWithParams(makeParams()))
        return false;

    getTutorialController()->pageHandler = [this](VLPage page) { animateToPage(page); };
    infoPopUp_ = KRVFairyUtils::createPopUp(getView());
    // Both arguments are dereferenced here, so the pop-up must have been made just before, and the
    // base's build must have gone through linkComponents, where linkSchoolMode makes the lesson
    // controller.
    guides_ = std::make_unique<KRVSchoolGuides>(*this, *lessonController_, *infoPopUp_);
    onClick(getBaseHeader()->getShowMoreButton(), [this] { onShowMorePressed(); });
    getChild(PadsAreaName)->addEventListener(ui::UIEvent::SizeChanged, [this](auto&) { adjustPadsSize(); });

    // The listener above hears of later size changes, so the size that the view already has is
    // handled by this direct call.
    adjustPadsSize();
    stylizeButtons();
    VLNotificationManager::shared()->askForPermissionIfNeeded();
    tokens_.listen(kitOpenedEvent, [this](VLPadsKit* kit) { onKitOpened(kit); });
    // The song that the base opened while it was being built, before anything listened, has been played as well.
    onKitOpened(KRVPadsAppManager::shared()->getSelectedKit());
    return true;
}

// The two steps after the base call use the navigation controller and the base header without a
// null check, so both must be in place by then.
void KRVPadsScene::linkComponents() {
    VLPadsScene::linkComponents();
    linkPanels();
    linkSchoolMode();
}

// The speed choice and the skins sheet lie outside the header, so the view has to be told its page.
void KRVPadsScene::linkPanels() {
    ui::Controller* navigation = getNavigationController();
    // The page is passed on by name to "navigation", but as an index to "skin": page "skin" gives
    // 1, while "pads" or another page gives 0.
    navigation->addEventListener(ui::UIEvent::Changed, [this, navigation](auto&) {
        getView()->getController("navigation")->setSelectedPage(navigation->getSelectedPage());
        getView()->getController("skin")->setSelectedIndex(navigation->getSelectedPage() == "skin" ? 1 : 0);
    });
    bindClickListener("btnDarkBgSkin", [this] { selectNavigationPage("pads"); });
}

// Side A comes first. With PadCount cells found on each side, index 0 is the first pad of A and
// index PadCount the first pad of B.
VLPadCells KRVPadsScene::getPadsComponents() {
    VLPadCells cells = findPadCells("padsSideA.pad", VLPage::PadCount);
    const VLPadCells pageB = findPadCells("padsSideB.pad", VLPage::PadCount);
    cells.insert(cells.end(), pageB.begin(), pageB.end());
    return cells;
}

std::vector<std::string> KRVPadsScene::getIdsToAddDownEffect() {
    return {"navigationBar.btnChangeSide", padsParams().recordButtonPath, padsParams().extraDownEffectPath};
}

// The live ops skins are registered before the controller is set up, so the skin manager already
// holds them when init runs. Registering also shows or hides the skin button, so the view must
// exist by now.
std::unique_ptr<VLSkinController> KRVPadsScene::createSkinController() {
    registerLiveOpsSkins();
    auto params = std::make_unique<VLSkinControllerParams>();
    params->pads = getPads();
    params->scene = this;
    auto controller = std::make_unique<VLSkinController>();
    controller->init(std::move(params));
    return controller;
}

void KRVPadsScene::stylizeButtons() {
    auto* app = KRVPadsAppManager::shared();
    ui::Button* menuButton = getBaseHeader()->getMenuButton();
    menuButton->setPivot(0, 0);
    app->getAppStrategy()->onStylizePadsSceneButtons(this);
    // The configured text is applied after the strategy has run, so it wins over a title set
    // there. An empty text leaves the title as it is.
    if (const std::string text = app->getConfiguration()->padsSceneMenuButtonText(); !text.empty())
        menuButton->setTitle(VLLocalization::getUppercased(text));
}

// Asking also updates the layout: the "showAds" controller gets index 0 when a banner is wanted
// and 1 when it is not.
bool KRVPadsScene::requiresBanner() {
    const bool wanted = VLPadsScene::requiresBanner();
    VLFairyUtils::setControllerIndex(getView(), "showAds", wanted ? 0 : 1);
    return wanted;
}

// Kits

void KRVPadsScene::openAndSetScene(VLPadsKit* kit) {
    // Before the screen exists the request is dropped, not kept for later.
    if (!instance)
        return;
    instance->openKit(kit);
    engine::Director::shared()->popToRootScene();
}

void KRVPadsScene::loadKit(VLPadsKit* kit, Completion done) {
    VLPadsScene::loadKit(kit, std::move(done));

    auto* app = KRVPadsAppManager::shared();
    // openLiveOpsSongs sets this flag when the user accepts the season's offer. It is cleared
    // before the skin is looked up, so one kit load uses it up even when there is no live ops
    // skin.
    if (app->shouldLoadLOSkin()) {
        app->setLoadLOSkinWithLOKit(false);
        // The season may have begun, with a remote-config fetch, since the screen was built.
        registerLiveOpsSkins();
        if (const VLPadSkin* skin = app->getLiveOpsSkin())
            getSkinController()->setSkinName(skin->getName());
    }
    // Read before the first-open state changes below, so those setters cannot alter the answer for
    // this load.
    const bool showLiveOps = app->shouldShowLiveOps();
    // While school mode is still to be introduced, the first open stays pending and is looked at
    // again on the next kit load.
    if (app->shouldShowFirstOpen() && !KRVKitLessonUtils::shouldIntroduceSchoolMode()) {
        app->setShouldSHowFirstOpen(false);
        app->setAppReady(true);
    }
    if (showLiveOps)
        createLiveOpsModal(app->getConfiguration()->liveOps());
}

// The cast turns null, or a kit of another type, into null, and then both the title and the recent
// list stay as they were.
void KRVPadsScene::onKitOpened(VLPadsKit* opened) {
    const auto* kit = dynamic_cast<KRVKit*>(opened);
    if (!kit)
        return;
    if (auto* title = getChild("navigationSchool.titleNameSong", false))
        title->setText(kit->getMusicName());
    KRVPadsAppManager::shared()->addRecentKit(kit);
}

void KRVPadsScene::showNotification(VLKit* kit, const std::string& title, const std::string& text) {
    VL_TRACE();
    // The card's child names and its open and close actions come from notificationParams, bound in
    // getCustomComponents. Its close action takes it off this view again.
    auto* card = VLFairyUtils::create<VLNotificationComponent>("GlobalComponents", "componentKitNotification");
    card->setNotificationWithKit(kit, title, text);
    card->setSize(getView()->getSize());
    getView()->addChild(card);
}

// The header

void KRVPadsScene::animateToPage(VLPage page) {
    // Moves only from the opposite page. On "a", a request for B goes on and a request for A
    // returns here; a page other than A or B is ignored.
    const bool toB = page == VLPage::B;
    ui::Controller* pages = getPageController();
    if (!pages || (!toB && page != VLPage::A) || pages->getSelectedPage() != (toB ? "a" : "b"))
        return;

    // The slide the other way is stopped first, so that two transitions do not move the grid at
    // once.
    if (auto* away = getView()->getTransition(toB ? "animBtoA" : "animAtoB"); away && away->isPlaying())
        away->stop();
    if (auto* there = getView()->getTransition(toB ? "animAtoB" : "animBtoA"); there && !there->isPlaying())
        pages->setSelectedPage(toB ? "b" : "a");
}

// The lessons are counted at each press, so the choice follows the current kit: 4 lessons select
// index 3, while 0 lessons, or no KRVKit at all, select index 1.
void KRVPadsScene::onShowMorePressed() {
    const auto* kit = dynamic_cast<KRVKit*>(getKit());
    if (auto* more = getUserKitController())
        more->setSelectedIndex(kit && kit->getNumberOfLessons() > 0 ? MoreWithLessons : MoreWithoutLessons);
}

void KRVPadsScene::onTutorialEnter() {
    if (KRVPadsAppManager::shared()->shouldShowTutorialFirstOpen())
        pauseTutorial();
}

// Other scenes

void KRVPadsScene::onMenuButtonClicked() {
    VLDebug::verb(VL_TAG, "btnMenu - BEGIN", true);
    leaveSchoolMode();
    VLPadsScene::onMenuButtonClicked();
    // Looked up after the base call, since the menu may have been made by it.
    if (KRVMenuScene* menu = KRVMenuScene::shared())
        menu->showKitLessonList();
    VLDebug::verb(VL_TAG, "btnMenu - END", true);
}

KRVPadsScene* KRVPadsScene::openMenuOnNextEnter() {
    menuOnNextEnter_ = true;
    return this;
}

void KRVPadsScene::onEnterTransitionDidFinish() {
    VLPadsScene::onEnterTransitionDidFinish();
    // An unsaved take goes first. Returning here leaves menuOnNextEnter_ set, so the menu is still
    // owed on a later enter.
    if (offerUnsavedTake())
        return;
    // Reads and clears the flag in one step, so one request opens the menu once.
    if (std::exchange(menuOnNextEnter_, false)) {
        lessonController_->setScalingImmediately(false);
        openMenu(false);
    }
    offerSchoolMode();
}

// KRVMenuScene::create throws while there is a shared menu, so none may exist at this point.
// openMenuOnLessons checks for that before it calls openMenu.
VLBaseScene* KRVPadsScene::createMenuScene(bool showInterstitial) {
    auto params = std::make_unique<VLMenuSceneParams>();
    params->categoriesComponentPath = "container";
    params->categoryKitListName = "container";
    params->showInterstitial = showInterstitial;
    return KRVMenuScene::create(std::move(params));
}

VLBaseScene* KRVPadsScene::createSaveRecordScene() {
    auto params = std::make_unique<VLSaveRecordSceneParams>();
    params->packagePath = "fairy/krv/";
    params->packageName = "MenuNew";
    params->viewName = "pageSaveRecording";
    // One button serves as both back and cancel, so the two names have to change together.
    params->backButtonName = params->cancelButtonName = "btnCancel";
    params->playButtonName = "n10";
    params->saveAndShareButtonName = "btnSaveAndShare";
    params->saveButtonName = "btnSave";
    params->translatableItems = {{"btnSaveAndShare.title", "app.general.save_and_share", true},
                                 {"btnSave.title", "app.general.save_recording", true},
                                 {"btnCancel.title", "app.screen.choose_skins.footer_cancel", true}};
    return VLBaseScene::create<VLSaveRecordScene>(std::move(params));
}
