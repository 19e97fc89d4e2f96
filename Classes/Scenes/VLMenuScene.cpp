#include "Scenes/VLMenuScene.h"

#include "Components/Menu/VLMenuCategoriesComponent.h"
#include "Components/VLCategoryKitListComponent.h"
#include "Components/VLKitSelectedEvent.h"
#include "Managers/VLAppEvents.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Misc/VLDebug.h"
#include "Misc/VLExternalLink.h"
#include "Misc/VLLocalization.h"
#include "Strategies/VLPadsAppStrategy.h"
#include "UI/VLActionSheetComponent.h"
#include "engine/Director.h"
#include "ui/Button.h"
#include "ui/Controller.h"

namespace {

constexpr const char* CategoryController = "categoryController";

VLActionSheetButton linkTo(const std::string& titleKey, VLExternalLink::Item page) {
    return {VLLocalization::get(titleKey), [page](ui::EventContext&) { VLExternalLink::open(page); }};
}

} // namespace

bool VLMenuScene::initWithParams(std::unique_ptr<VLBaseSceneParams> params) {
    VL_TRACE();
    if (!dynamic_cast<VLMenuSceneParams*>(params.get()))
        params = std::make_unique<VLMenuSceneParams>();
    if (!VLPadsBaseScene::initWithParams(std::move(params)))
        return false;

    linkComponents();
    VLAppManager::shared()->updateKits();

    using namespace velmolib::Event;
    tokens_.listen<DbUpdated>([this] { updateCategoriesFromDb(); });
    tokens_.listen<CategorySelected>([this](const CategorySelected& event) { showCategory(event.category); });
    tokens_.listen<KitSelected>([this](const KitSelected& event) { onKitSelected(event); });
    updateCategoriesFromDb();
    return true;
}

void VLMenuScene::linkComponents() {
    const VLMenuSceneParams& paths = menuParams();
    findChild(paths.categoriesComponentPath, categories_);
    if (auto* quit = getChild<ui::Button>(paths.quitButtonPath, false))
        quit->addClickListener([this](ui::EventContext&) { runOnceUntilExit([this] { closeMenu(); }); });
    bindClickListener(paths.kitEditorButtonPath, [this] { runOnceUntilExit([this] { openKitEditor(); }); });

    if (ui::Controller* category = getView()->getController(CategoryController)) {
        category->addEventListener(ui::UIEvent::Changed, [this, category](ui::EventContext&) {
            if (category->getSelectedIndex() == 0)
                onCategoryClosed();
        });
    }
}

void VLMenuScene::onEnter() {
    VL_TRACE();
    VLPadsBaseScene::onEnter();
    VLPadsAppManager::shared()->getAppStrategy()->onMenuOpened(this);
}

bool VLMenuScene::consumeInterstitial() {
    return std::exchange(menuParams().showInterstitial, false);
}

void VLMenuScene::closeMenu() {
    VLDebug::verb(VL_TAG, "menuClosed - BEGIN", true);
    VLPadsAppManager::shared()->getAppStrategy()->onMenuClosed();
    VLDebug::verb(VL_TAG, "menuClosed - END", true);
}

void VLMenuScene::openKitEditor() {
    VLDebug::verb(VL_TAG, "kitEditCallback - BEGIN", true);
    if (engine::Scene* editor = createKitEditorScene())
        engine::Director::shared()->pushScene(editor);
    else
        setIsWaitingOnExit(false);
    VLDebug::verb(VL_TAG, "kitEditCallback - END", true);
}

void VLMenuScene::onKitSelected(const velmolib::Event::KitSelected& event) {
    const OnKitSelected selection{.kit = dynamic_cast<VLPadsKit*>(event.kit.get()),
                                  .scene = this,
                                  .component = getView(),
                                  .origin = event.origin,
                                  .parameters = {{"category_name", event.categoryName}}};
    if (!isRunning() || !selection.kit)
        return;
    runOnceUntilExit([&, tag = VL_TAG] {
        VLDebug::verb(tag, "event - KitSelected - BEGIN", true);
        VLPadsAppManager::shared()->getAppStrategy()->onKitSelected(selection);
        VLDebug::verb(tag, "event - KitSelected - END", true);
    });
}

void VLMenuScene::updateCategoriesFromDb() {
    if (categories_)
        categories_->updateCategories(VLAppManager::shared()->getDatabase()->getFeedCategories());
}

void VLMenuScene::showCategory(VLCategory* category) {
    VL_TRACE();
    auto* kitList = dynamic_cast<VLCategoryKitListComponent*>(getView()->getChild(menuParams().categoryKitListName));
    if (!kitList || !category)
        return;
    kitList->setCategory(category);
    VLFairyUtils::setControllerIndex(getView(), CategoryController, 1);
    registerBackAction([this] { VLFairyUtils::setControllerIndex(getView(), CategoryController, 0); });
}

void VLMenuScene::onCategoryClosed() {
    VLPadsAppManager::shared()->setLoadLOSkinWithLOKit(false);
    clearBackActions();
}

void VLMenuScene::showAppInfo() {
    VLActionSheetParams sheet;
    sheet.entries = {linkTo("app.general.privacy_policy", VLExternalLink::PrivacyPolicy),
                     linkTo("app.general.terms", VLExternalLink::TermsOfService)};
    VLActionSheetComponent::create()->show(sheet);
}
