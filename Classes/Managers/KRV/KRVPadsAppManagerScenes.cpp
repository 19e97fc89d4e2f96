// The first scenes, and what a live-ops season changes in the app's look.

#include "Analytics/VLAnalyticsEvent.h"
#include "Managers/KRV/KRVConfiguration.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Managers/VLSkinManager.h"
#include "RemoteConfig/VLRemoteConfig.h"
#include "Scenes/VLGdprScene.h"
#include "Scenes/VLSplashScene.h"
#include "Strategies/KRV/KRVAppStrategy.h"
#include "ui/Config.h"

namespace {

constexpr const char* PackagePath = "fairy/krv/";

// Ties a season to its look. The same skin name serves to create the skin in addLiveOpsSkins and
// to find it in getLiveOpsSkin, so the two can't drift apart.
struct Theme {
    const char* season;
    const char* skin;
    const char* splashPackage;
};

constexpr Theme Themes[] = {{"halloween", "padHalloween", "KRVlashScreenHalloween"}};

constexpr std::pair<const char*, const char*> Fonts[] = {
    {"Uni Sans", "fonts/Uni Sans.ttf"},
    {"Uni Sans Heavy Caps", "fonts/UniSans-Heavy.ttf"},
    {"UniSansRegular", "fonts/Unisans-Regular.ttf"},
    {"UniSansThin", "fonts/UniSans-Thin.ttf"},
    {"OpenSans-ExtraBold", "fonts/OpenSans-ExtraBold.ttf"},
    {"OpenSans-Regular", "fonts/OpenSans-Regular.ttf"},
};

// Matches the season exactly, case included. The result points into the static table, so callers
// may keep it; null means that the season has no theme, and each caller has its own fallback for
// that.
const Theme* findTheme(const std::string& season) {
    for (const Theme& theme : Themes) {
        if (season == theme.season)
            return &theme;
    }
    return nullptr;
}

} // namespace

engine::Scene* KRVPadsAppManager::getEntryScreen() {
    return getSplashScene();
}

engine::Scene* KRVPadsAppManager::getSplashScene() {
    const Theme* theme = findTheme(configuration_->liveOps());
    auto params = std::make_unique<VLBaseSceneParams>();
    params->packagePath = PackagePath;
    // "halloween" opens its own package; a season without a theme gets the standard splash. Both
    // are looked up under the same package path.
    params->packageName = theme ? theme->splashPackage : "SplashScreenNew";
    return VLSplashScene::create(std::move(params));
}

engine::Scene* KRVPadsAppManager::getGDPRScene() {
    auto params = std::make_unique<VLGdprSceneParams>();
    params->packagePath = PackagePath;
    params->packageName = "GdprScreenNew";
    params->acceptButtonPath = "btnAccept";
    params->notAcceptButtonPath = "btnNotAccept";
    return VLGdprScene::create(std::move(params));
}

engine::Scene* KRVPadsAppManager::getInitialScene() {
    for (const auto& [name, file] : Fonts)
        ui::Config::registerFont(name, file);

    // Only a successful fetch is reported and applied to the strategy. This precedes the choice of
    // the scene below, so that the strategy chooses with its configuration in place; otherwise it
    // chooses without this step.
    if (VLRemoteConfig::shared()->getFetchStatus() == VLRemoteConfig::FetchStatus::Succeeded) {
        // The first launch, with a start count of 1, sends its own event; later launches send the
        // other.
        VLAnalyticsEvent(getGameStartCount() == 1 ? "first_open_velmo_fetched" : "app_will_start_fetched").send();
        appStrategy_->configure();
    }
    // The strategy hands the scene back through the pointer. It starts as null, which is what the
    // caller gets if the strategy sets nothing.
    engine::Scene* scene = nullptr;
    getAppStrategy()->onCreateInitialScene(&scene);
    return scene;
}

engine::Scene* KRVPadsAppManager::getWalkthroughScene(const std::function<void(bool)>& onDone,
                                                      const std::string& origin, bool startFlag) {
    engine::Scene* scene = nullptr;
    // Works through an out-parameter as getInitialScene does; the callback, origin and flag go to
    // the strategy unchanged.
    getAppStrategy()->onCreateWalkthroughScene(&scene, onDone, origin, startFlag);
    return scene;
}

void KRVPadsAppManager::addLiveOpsSkins(VLPadSkinList& skins) {
    if (const Theme* theme = findTheme(configuration_->liveOps()))
        skins.emplace_back(padSkinCreator<VLPadSkin>(theme->skin));
}

VLPadSkin* KRVPadsAppManager::getLiveOpsSkin() {
    const Theme* theme = findTheme(configuration_->liveOps());
    // Outside a themed season the user's own selection stands. During one, the lookup goes by the
    // name under which addLiveOpsSkins created the skin.
    return theme ? skinManager_->getSkin(theme->skin) : skinManager_->getSelectedSkin();
}
