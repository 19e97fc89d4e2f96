#include "Scenes/VLPadsScene.h"

#include "Analytics/VLAnalyticsEvent.h"
#include "Application/VLEvents.h"
#include "Components/VLHeaderComponent.h"
#include "Components/VLLOModalComponent.h"
#include "Components/VLRecordButtonComponent.h"
#include "Components/VLWaitInputComponent.h"
#include "Controllers/VLPadsController.h"
#include "Controllers/VLRecorderController.h"
#include "Controllers/VLSkinController.h"
#include "Controllers/VLTutorialController.h"
#include "Managers/TutorialRecorderManager.h"
#include "Managers/VLAppEvents.h"
#include "Managers/VLFactory.h"
#include "Managers/VLPadsAppManager.h"
#include "Misc/VLDebug.h"
#include "Models/PadGrid.h"
#include "Strategies/VLStrategyEvents.h"
#include "UI/VLLoadComponent.h"
#include "UI/VLPopUpComponent.h"
#include "ui/Controller.h"
#include "ui/Group.h"
#include "ui/Root.h"
#include "ui/Screen.h"

#include <cmath>

VLPadsScene::VLPadsScene() = default;

VLPadsScene::~VLPadsScene() {
    for (const auto listener : appListeners_)
        engine::EventDispatcher::shared()->removeListener(listener);
}

// Building

bool VLPadsScene::initWithParams(std::unique_ptr<VLBaseSceneParams> params) {
    VL_TRACE();
    if (!dynamic_cast<VLPadsSceneParams*>(params.get()) || !VLPadsBaseScene::initWithParams(std::move(params)))
        return false;

    auto* app = VLPadsAppManager::shared();
    header_ = getChild<VLHeaderComponent>(padsParams().headerName);
    linkComponents();
    pathResolver_ = app->getPathResolver();
    padsController_ = createPadsController();
    skinController_ = createSkinController();

    listenToApp();
    openKit(app->getSelectedKit());
    app->setAppReady(true);
    return true;
}

std::vector<std::string> VLPadsScene::getDependenciesPackagesNames() const {
    return {"Resources", "GlobalComponents"};
}

VLCustomComponents VLPadsScene::getCustomComponents() {
    VLCustomComponents components = padsParams().customComponents;
    components.push_back(bindItem<VLLoadComponent>("ui://GlobalComponents/componentLoad"));
    components.push_back(bindItem<VLPopUpComponent>("ui://ScreenPads/componentBoxInfo"));
    return components;
}

VLPadsController* VLPadsScene::createPadsController() {
    return VLPadsController::create(pads_);
}

VLTutorialController* VLPadsScene::createTutorialController() {
    return VLTutorialController::create(this);
}

VLPadCells VLPadsScene::getPadsComponents() {
    return findPadCells("pad", pads::PadCount);
}

VLPadCells VLPadsScene::findPadCells(const std::string& prefix, int count) const {
    VLPadCells cells;
    for (int i = 0; i < count; ++i)
        cells.emplace_back(getChild<VLPadComponent>(prefix + std::to_string(i)));
    return cells;
}

void VLPadsScene::linkComponents() {
    VL_TRACE();
    pads_ = getPadsComponents();
    linkPages();
    linkSkinModal();
    linkTutorial();
    linkHeaderButtons();

    navigationController_ = header_->getController(padsParams().navigationControllerName);
    if (navigationController_)
        navigationController_->addEventListener(ui::UIEvent::Changed, [this](auto&) { onNavigationChanged(); });
    linkSpeedChoice();

    loadComponent_ = VLFairyUtils::create<VLLoadComponent>("GlobalComponents", "componentLoad");
    loadComponent_->setSize(ui::Screen::getSize());
    loadComponent_->hideLoad();
    getView()->addChild(loadComponent_);
}

void VLPadsScene::linkPages() {
    pageController_ = header_->getController(padsParams().pageControllerName);
    if (!pageController_)
        return VLDebug::warn(VL_TAG, "Unable to find page controller ", true);
    pageController_->addEventListener(ui::UIEvent::Changed, [this](auto&) { onPageChanged(); });

    pageSwitch_ = header_->findChild<ui::Button>("btnChangeSide", false);
    if (auto* state = pageSwitch_ ? pageSwitch_->getController("button") : nullptr) {
        state->addEventListener(ui::UIEvent::Changed, [this, state](auto&) {
            pageController_->setSelectedIndex(1 - state->getSelectedIndex());
        });
    }
}

void VLPadsScene::onPageChanged() {
    const std::string page = pageController_->getSelectedPage();
    std::string viewPage;
    if (page == "a" || page == "b") {
        const bool isA = page == "a";
        VLPadsAppManager::shared()->getTutorialRecorder()->pagePressed(isA ? VLPage::A : VLPage::B);
        viewPage = isA ? "pageA" : "pageB";
        // Tutorials, lessons and kits turn the page too, and the switch's next tap must still turn it back.
        if (pageSwitch_)
            pageSwitch_->setSelected(isA);
    }
    if (auto* currentPage = getView()->getController("currentPage"))
        currentPage->setSelectedPage(viewPage);
}

void VLPadsScene::linkSkinModal() {
    header_->bindClick("btnNavSkin", [this] { VLFairyUtils::setControllerIndex(getView(), "skin", 1); });
    bindClickListener("btnDarkBgSkin", [this] { VLFairyUtils::setControllerIndex(getView(), "skin", 0); });
}

void VLPadsScene::linkHeaderButtons() {
    onClick(header_->getMenuButton(), [this] {
        VLDebug::verb(VL_TAG, "btnMenu - BEGIN", true);
        if (tutorialController_->isTutorialOn()) {
            tutorialController_->exitTutorialMode();
            restoreFullSpeed();
        } else {
            runOnceUntilExit([this] { onMenuButtonClicked(); });
        }
        VLDebug::verb(VL_TAG, "btnMenu - END", true);
    });

    if (!header_->getRecordButton())
        VLDebug::warn(VL_TAG, "Unable to find recording button", true);
    onClick(header_->getRecordButton(), [this] { isRecording() ? stopRecording() : startRecording(); });

    onClick(getYoutubeButton(), [this] { openVideo(); });
    if (getYoutubeButton() && VLPadsAppManager::shared()->isChina())
        VLFairyUtils::setControllerIndex(getYoutubeButton(), "china", 1);

    onClick(header_->getEditKitButton(), [this] { editKit(); });
    onClick(header_->getShareKitButton(), [this] { shareKit(); });
}

void VLPadsScene::onClick(ui::Object* button, std::function<void()> action) {
    if (button)
        button->addClickListener([action = std::move(action)](auto&) { action(); });
}

void VLPadsScene::listenToApp() {
    tokens_.listen<events::OpenPadsKit>([this](const events::OpenPadsKit& event) {
        if (!event.kit)
            return;
        VLAnalyticsEvent("kit_open").set("kit_name", event.kit->getName()).set("origin", event.origin).send();
        openKit(event.kit);
    });
    tokens_.listen<velmolib::Event::AppNotification>([this](const velmolib::Event::AppNotification& event) {
        showNotification(event.kit, event.title, event.message);
    });
    tokens_.listen<velmolib::Event::ImportKit>([this](const velmolib::Event::ImportKit& event) {
        pendingImportLink = event.url;
        importUserKit();
    });

    auto* dispatcher = engine::EventDispatcher::shared();
    appListeners_ = {
        dispatcher->addCustomListener(VLEvents::applicationDidEnterBackground, [this](void*) { onEnterBackground(); }),
        dispatcher->addCustomListener(VLEvents::applicationWillEnterForeground,
                                      [this](void*) { onEnterForeground(); })};
}

// Life cycle

void VLPadsScene::onEnter() {
    VL_TRACE();
    VLPadsBaseScene::onEnter();
}

void VLPadsScene::resume() {
    VLPadsBaseScene::resume();
    padsController_->resumeInstrument();
    if (auto* app = VLPadsAppManager::shared(); !app->isTrackingKit())
        app->resetTrackingKit();
}

void VLPadsScene::onExitTransitionDidStart() {
    VLPadsBaseScene::onExitTransitionDidStart();
    padsController_->stopAllAnimations();
}

void VLPadsScene::onExit() {
    VL_TRACE();
    padsController_->stopAll();
    padsController_->pauseInstrument();
    tutorialController_->stopAutoPlay();
    logKitEngagement();
    VLPadsBaseScene::onExit();
}

void VLPadsScene::onEnterBackground() {
    VLDebug::verb(VL_TAG, "applicationDidEnterBackground - BEGIN", true);
    if (isRunning()) {
        logKitEngagement();
        VLPadsAppManager::shared()->setAppReady(false);
    }
    VLDebug::verb(VL_TAG, "applicationDidEnterBackground - END", true);
}

void VLPadsScene::onEnterForeground() {
    VLDebug::verb(VL_TAG, "applicationWillEnterForeground - BEGIN", true);
    VLPadsAppManager::shared()->resetTrackingKit();
    VLPadsAppManager::shared()->setAppReady(true);
    VLDebug::verb(VL_TAG, "applicationWillEnterForeground - END", true);
}

// The parts of the screen

ui::Controller* VLPadsScene::getUserKitController() const {
    return header_->getController("animMoreController");
}

ui::Button* VLPadsScene::getTutorialButton() const {
    return header_->getTutorialButton();
}

ui::Button* VLPadsScene::getYoutubeButton() const {
    return header_->getYoutubeButton();
}

ui::Button* VLPadsScene::getPlayTutorialButton() const {
    return tutorialController_->getPlayButton();
}

engine::Size VLPadsScene::getOverlaySize() const {
    return (getSafeArea() ? getSafeArea() : getView())->getSize();
}

ui::Component* VLPadsScene::createOverlay() {
    ui::Component* overlay = VLPadsAppManager::shared()->getFactory()->createOverlay(getOverlaySize());
    if (overlay)
        getView()->addChild(overlay);
    return overlay;
}

void VLPadsScene::adjustPadsSize() {
    const auto* area = getChild(PadsAreaName, false);
    const auto grid = area ? pads::fitGrid(ui::Screen::getSize().width, area->getSize()) : std::nullopt;
    if (!grid)
        return;

    const float gap = std::trunc(grid->gap);
    for (const auto& path : padsParams().padLineNames) {
        if (auto* line = getChild<ui::Group>(path, false))
            line->setColumnGap(gap);
    }
    for (const auto& path : padsParams().padSideNames) {
        if (auto* side = getChild<ui::Group>(path, false)) {
            side->setLineGap(gap);
            side->setSize(grid->pageSize);
        }
    }
}
