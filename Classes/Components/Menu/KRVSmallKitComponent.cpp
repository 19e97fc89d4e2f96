#include "Components/Menu/KRVSmallKitComponent.h"

#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Misc/VLLocalization.h"
#include "Models/KRVKit.h"
#include "UI/VLActionSheetComponent.h"
#include "UI/VLAlertComponent.h"

namespace {

constexpr const char* DeleteKey = "app.options.kit.delete";

/// The user is always left a kit to play.
bool canDelete(const VLKit* kit) {
    VLPadsAppManager* app = VLPadsAppManager::shared();
    const VLPadsDBManager* database = app->getDatabase();
    return kit != app->getSelectedKit() &&
           database->getDownloadedKits().size() + database->getUserKitsTable().size() >= 2;
}

// The answer comes later, when the card may show another kit or be gone; so this holds what it needs.
void confirmDeletion(engine::RefPtr<VLKit> kit, std::function<void()> onDeleted) {
    VLAlertTwoButtonParams alert;
    alert.title = VLLocalization::get(DeleteKey) + " KIT";
    alert.description = VLLocalization::get("app.warning.delete_kit");
    alert.buttonOneText = VLLocalization::get(DeleteKey);
    alert.buttonOneStyle = VLAlertParams::Danger;
    alert.buttonOneAction = [kit, onDeleted](ui::EventContext&) {
        VLPadsAppManager::shared()->getFileManager()->deleteKit(kit);
        if (onDeleted)
            onDeleted();
    };
    alert.buttonTwoText = VLLocalization::get("app.screen.choose_skins.footer_cancel");
    VLAlertComponent::create(alert)->show();
}

} // namespace

void KRVSmallKitComponent::onConstruct() {
    KRVKitComponent::onConstruct();
    if (ui::Object* options = getChild("n24")) {
        options->addClickListener([this](ui::EventContext& context) {
            context.stopPropagation();
            showOptions();
        });
    }
    with("n16", originLabel_);
}

void KRVSmallKitComponent::setKit(VLKit* kit) {
    KRVKitComponent::setKit(kit);
    if (const auto* padsKit = dynamic_cast<VLPadsKit*>(kit)) {
        setControllerIndex("favoriteController", padsKit->isFavorite());
        setControllerIndex("selectedController", padsKit->isSelected());
        setControllerIndex("downloadedController", padsKit->isDownloaded());
    }
    const auto* userKit = dynamic_cast<VLUserKit*>(kit);
    setControllerIndex("downloadsController", userKit != nullptr);
    if (userKit)
        VLFairyUtils::setText(getChildByPath("n25.n26"), std::to_string(userKit->getDownloads()));

    const auto* catalogueKit = dynamic_cast<KRVKit*>(kit);
    const bool original = catalogueKit && catalogueKit->isAuthorial;
    VLFairyUtils::setText(originLabel_,
                          VLLocalization::get(original ? "ORIGINAL_CONTENT" : "app.cell.kit.inspired_by"));
}

void KRVSmallKitComponent::showOptions() {
    const engine::RefPtr kit(dynamic_cast<VLPadsKit*>(getKit()));
    if (!kit)
        return;
    const auto& own = params<KRVKitComponentParams>();
    const auto favor = [kit, changed = own.onFavoriteChanged](ui::EventContext&) {
        VLPadsAppManager::shared()->favoriteKit(kit);
        if (changed)
            changed();
    };
    const auto remove = [kit, deleted = own.onDeleted](ui::EventContext&) { confirmDeletion(kit.get(), deleted); };

    VLActionSheetParams sheet;
    sheet.entries.push_back({VLLocalization::get("app.options.kit.favorite"), favor});
    if (canDelete(kit))
        sheet.entries.push_back({VLLocalization::get(DeleteKey), remove});
    VLActionSheetComponent::create()->show(sheet);
}

void KRVSmallKitComponent::showDeleteConfirmation() {
    if (getKit())
        confirmDeletion(getKit(), params<KRVKitComponentParams>().onDeleted);
}
