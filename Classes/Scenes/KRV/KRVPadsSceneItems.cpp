/*
 * Lists what the play screen is built from: its fonts, the packages it needs and the C++ class
 * behind each custom UI component. The small helpers fill one params struct each, and
 * getCustomComponents binds them to component addresses and joins them with the base's, the school
 * mode's and the kit modal's bindings. Names used here must match the children in the UI packages
 * and, for the header and the skin list, the params made in KRVPadsScene.cpp.
 */
#include "Components/Lessons/KRVNotificationComponent.h"
#include "Components/Menu/KRVKitComponent.h"
#include "Components/Menu/KRVKitSelectedModalComponent.h"
#include "Components/Menu/KRVNavigationHeader.h"
#include "Components/Menu/KRVSongTile.h"
#include "Components/VLHeaderComponent.h"
#include "Components/VLSkinListComponent.h"
#include "Components/VLWaitInputComponent.h"
#include "Models/VLPadsKit.h"
#include "Scenes/KRV/KRVPadsScene.h"

namespace {

// Works for a params type that has translatableItems. The other fields keep their defaults, and
// callers such as skinListParams fill them in afterwards.
template <typename Params = VLFairyComponentParams>
Params withTexts(std::vector<TranslatableItem> texts) {
    Params params;
    params.translatableItems = std::move(texts);
    return params;
}

// These names are relative to the header. "btnRecorder" is the same button that makeParams reaches
// from the view as "navigationBar.btnRecorder", so a rename has to be made in both.
VLHeaderComponentParams headerParams() {
    VLHeaderComponentParams params;
    params.kitNameFieldName = "titleNameSong";
    params.recordButtonName = "btnRecorder";
    params.menuButtonName = "btnBackMenu";
    return params;
}

// The list name is handed in from padsParams().skinListName, so makeParams stays the one place
// that sets it.
VLSkinListComponentParams skinListParams(const std::string& listName) {
    auto params = withTexts<VLSkinListComponentParams>({{"n93", "app.screen.choose_skins.head_title"}});
    params.listId = listName;
    return params;
}

KRVKitComponentParams kitImageParams() {
    KRVKitComponentParams params;
    params.kitNamePath = "n27.n27";
    params.backgroundImagePath = "bkgKitColor";
    return params;
}

KRVNotificationParams notificationParams() {
    auto params = withTexts<KRVNotificationParams>(
        {{"title", "app.cell.kit.inspired_by", true}, {"btnPlay.title", "app.general.lets_play", true}});
    params.titleFieldName = "titleMusic";
    params.subtitleFieldName = "titleArtist";
    params.openButtonName = "btnPlay";
    params.closeButtonName = "btnQuit";
    params.secondCloseButtonName = "n0";
    params.coverName = "cover";
    params.notificationTextName = "titleNotification";
    params.kitCardName = "n12";
    // The screen is looked up when the button is pressed, not captured when the params are made,
    // so the screen must exist at that moment.
    params.onOpenKit = [](VLKit* kit) { KRVPadsScene::shared()->openKit(dynamic_cast<VLPadsKit*>(kit)); };
    params.onClose = [](VLNotificationComponent* card) { card->removeFromParent(); };
    return params;
}

} // namespace

VLBaseScene::Fonts KRVPadsScene::getCustomFonts() const {
    return {{"Uni Sans", "fonts/Uni Sans.ttf"},
            {"Uni Sans Heavy Caps", "fonts/UniSans-Heavy.ttf"},
            {"UniSansRegular", "fonts/Unisans-Regular.ttf"},
            {"UniSansThin", "fonts/UniSans-Thin.ttf"},
            {"OpenSans-ExtraBold", "fonts/OpenSans-ExtraBold.ttf"},
            {"OpenSans-Regular", "fonts/OpenSans-Regular.ttf"}};
}

std::vector<std::string> KRVPadsScene::getDependenciesPackagesNames() const {
    auto names = VLPadsScene::getDependenciesPackagesNames();
    // GlobalComponents supplies the notification card and the live ops modal, and MenuNew the menu
    // rows bound below as well as the save-recording view.
    names.insert(names.end(), {"Resources", "GlobalComponents", "ScreenPads", "MenuNew", "Skin_padClasses"});
    return names;
}

VLCustomComponents KRVPadsScene::getCustomComponents() {
    // Shared by two entries below, so the waiting overlay shows the same text from either package.
    const auto waitInputParams = withTexts({{"text", "app.general.wait_user_input", true}});
    const VLCustomComponents own = {
        bindItem<KRVKitComponent>("ui//GlobalComponents/imgKit", kitImageParams()),
        bindItem<KRVNotificationComponent>("ui://GlobalComponents/componentKitNotification", notificationParams()),
        bindItem<VLSkinListComponent>("ui://ScreenPadsNew/modalSkins", skinListParams(padsParams().skinListName)),
        bindItem<VLWaitInputComponent>("ui://ScreenPadsNew/componentStartTutorial", waitInputParams),
        // The app's factory takes the overlay from the shared package.
        bindItem<VLWaitInputComponent>("ui://ScreenPads/componentStartTutorial", waitInputParams),
        bindItem<VLHeaderComponent>("ui://ScreenPadsNew/navigationBar", headerParams()),
        bindItem<KRVNavigationHeader>("ui://MenuNew/componentNavigation"),
        bindItem<KRVSongTile>("ui://MenuNew/componentSongRow"),
        bindItem("ui://GlobalComponents/componentEmptyList", withTexts({{"n55", "app.general.empty", true}})),
    };

    VLCustomComponents components = VLPadsScene::getCustomComponents();
    // The braced list holds copies of the three sets and lives as long as the loop, so the
    // references stay valid. Its elements must all have the same type, or the list cannot be
    // deduced.
    for (const VLCustomComponents& more : {own, getSchoolComponents(), KRVKitSelectedModalComponent::getShippedItems()})
        components.insert(components.end(), more.begin(), more.end());
    return components;
}
