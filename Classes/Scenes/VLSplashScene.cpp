/*
 * Dresses the start screen in two steps: the legal links' clicks come from VLStartUp and get their
 * translated labels here, and onEnter switches the animation controller and fills in the headphone
 * hint.
 */
#include "Scenes/VLSplashScene.h"

#include "Misc/VLCrashAnalytics.h"
#include "Misc/VLLocalization.h"
#include "Scenes/VLStartUp.h"

VLSplashScene* VLSplashScene::create(std::unique_ptr<VLBaseSceneParams> params) {
    return VLBaseScene::create<VLSplashScene>(std::move(params));
}

VLCustomComponents VLSplashScene::getCustomComponents() {
    VLFairyComponentParams links = VLStartUp::legalLinks();
    links.translatableItems = {{"btnPrivacy.links", "app.general.privacy_policy"},
                               {"btnTerms.links", "app.general.terms"}};
    return {bindItem("ui://GlobalComponents/componentSubcription", links)};
}

void VLSplashScene::onEnter() {
    VLAppSplashScene::onEnter();
    VLFairyUtils::setControllerIndex(getView(), "animController", 1);
    // getChild can throw for a missing child; the hint is optional, so the error is recorded and
    // the start goes on.
    try {
        getChild("wiredheadphone.txtHeadphone")
            ->setText(VLLocalization::get("app.splash_better_with_wired_headphones"));
    } catch (const std::runtime_error& error) {
        VLCrashAnalytics::shared()->recordException(error.what());
    }
}
