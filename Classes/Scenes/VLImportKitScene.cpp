/*
 * Takes the kit's id from the end of a link, fetches that kit, shows it and stores it when the
 * user asks for the import. A change of the text drops both the kit shown and the request under
 * way, so what can be imported belongs to the link as it now stands.
 */
#include "Scenes/VLImportKitScene.h"

#include "Components/VLKitComponent.h"
#include "Managers/VLPadsApi.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDebug.h"
#include "Misc/VLLocalization.h"
#include "Misc/VLPath.h"
#include "Strategies/VLPadsAppStrategy.h"
#include "UI/VLAlertComponent.h"
#include "ui/TextInput.h"

namespace {

constexpr int LongestLink = 100;

} // namespace

VLImportKitSceneParams::VLImportKitSceneParams() {
    packagePath = "fairy/krv/";
    packageName = "ImportKit";
    translatableItems = {{"title", "app.screen.import_kit.title"},
                         {"nothing.title", "app.screen.import_kit.paste_link"},
                         {"nothing.message", "app.screen.import_kit.hint"},
                         {"btnImport", "app.screen.import_kit.import"}};
}

bool VLImportKitScene::initWithParams(std::unique_ptr<VLBaseSceneParams> params) {
    // The type is checked before `params` is moved away, and a null pointer fails here too.
    // `linkComponents` relies on this when it dereferences the params without a test.
    if (!dynamic_cast<VLImportKitSceneParams*>(params.get()) || !VLPadsBaseScene::initWithParams(std::move(params)))
        return false;
    linkComponents();
    return true;
}

void VLImportKitScene::linkComponents() {
    const auto& own = *getParams<VLImportKitSceneParams>();
    bindClickListener(own.closeButtonName, [this] { quitScene(); });
    urlInput_ = getChild<ui::TextInput>(own.urlInputPath);
    urlInput_->setMaxLength(LongestLink);
    urlInput_->addEventListener(ui::UIEvent::Changed, [this](auto&) { onURLChanged(); });
    bindClickListener(own.importButtonName, [this] { importKit(); });
    // Has to be set before `onURLChanged` is called below, since `setKit` writes to the cell.
    kitCell_ = getChild<VLKitComponent>(own.kitComponentName);

    if (!own.importKitId.empty()) {
        VLDebug::log("Velmolib", "Got importKitId: " + own.importKitId);
        urlInput_->setText(
            VLPath::join(VLPadsAppManager::shared()->getPathResolver()->getShareKitBaseUrl(), own.importKitId));
        // Starts the fetch for the given id without waiting for the user to type.
        onURLChanged();
    }
}

void VLImportKitScene::onURLChanged() {
    // Cleared at once, so the import button does nothing until the new link has brought a kit.
    setKit(nullptr);
    const std::string& link = urlInput_->getText();
    // A trailing slash would leave the last component empty, so it is cut off first: "share/K7/"
    // and "share/K7" both give "K7".
    const std::string id = VLPath::lastComponent(link.ends_with('/') ? VLPath::removeLastComponent(link) : link);
    // The reply to an older link must not replace this one's.
    request_.cancel();
    if (id.empty())
        return;
    request_.set(VLPadsAppManager::shared()->getApi()->fetchUserKit(id, [this](VLUserKit* kit) {
        request_.finish();
        // A null kit or one without an id leaves the scene showing none, as it was set before the
        // request.
        if (kit && !kit->getId().empty())
            setKit(kit);
    }));
}

void VLImportKitScene::setKit(VLUserKit* kit) {
    kit_ = kit;
    VLFairyUtils::setControllerIndex(getView(), "animControllerSwitch", kit ? 1 : 0);
    kitCell_->setKit(kit);
}

void VLImportKitScene::importKit() {
    if (!kit_)
        return;
    VLPadsAppManager& app = *VLPadsAppManager::shared();
    if (!app.storeUserKit(kit_)) {
        // The scene stays open and keeps `kit_`, so the import can be tried again.
        return VLAlertComponent::showMessage(VLLocalization::get("app.messages.error"),
                                             VLLocalization::get("app.screen.import_kit.failed"));
    }
    // The strategy gets the record read back from the database, not the fetched one, so storing
    // has to come first.
    app.getAppStrategy()->onKitCreated(app.getDatabase()->getUserKit(kit_->getId()));
}
