/*
 * Holds the steps through which strategies show interstitials, report rewarded ads and open kits.
 * Except for the count of unlocked kits, kit arguments are used without a null check, so callers
 * must pass a real kit.
 */
#include "Strategies/StrategyActions.h"

#include "Ads/VLAdsManager.h"
#include "Analytics/VLAnalyticsEvent.h"
#include "Managers/VLPadsAppManager.h"
#include "Misc/VLDebug.h"
#include "Models/VLPadsKit.h"
#include "RemoteConfig/VLRemoteConfig.h"
#include "Strategies/VLStrategyEvents.h"
#include "engine/Director.h"

namespace strategies {

namespace {

void reportRewarded(const char* event, const std::string& origin, const VLPadsKit* kit) {
    VLAnalyticsEvent(event).set("event_origin", origin).set("kit_name", kit->getName()).send();
}

} // namespace

void showInterstitial(std::function<void()> callback, const std::string& placementName, const Parameters& parameters) {
    const auto placement = VLAdsManager::createInterstitialPlacement(placementName);
    for (const auto& [name, value] : parameters)
        placement->addParam(name, value);
    // Parameters and the close callback are attached before show(), so both are in place when the
    // ad starts.
    placement->addOnClose(std::move(callback))->show();
}

Parameters describeKit(const VLPadsKit* kit) {
    return {{"kit_name", kit->getName()}};
}

void reportRewardedShowed(const std::string& origin, const VLPadsKit* kit) {
    reportRewarded("ads_rewarded_showed", origin, kit);
}

void reportRewardedCompleted(const std::string& origin, const VLPadsKit* kit) {
    reportRewarded("ads_rewarded_completed", origin, kit);
}

bool isFreeKit(const VLPadsKit* kit) {
    // With free_kits_count at 3 and two kits unlocked, 2 < 3 makes a locked kit free; with three
    // unlocked it no longer is. Without a configured value the limit is 0, and only unlocked kits
    // count as free.
    return kit->isUnlocked() || VLPadsKit::getUnlockedCount() < VLRemoteConfig::shared()->getLong("free_kits_count", 0);
}

void openKit(VLPadsKit* kit, const std::string& origin) {
    VL_TRACE();
    // The kit is unlocked before the event is posted, so listeners of OpenPadsKit already meet it
    // unlocked.
    kit->setUnlocked(true);
    VLEventBus::shared()->post(events::OpenPadsKit{kit, origin});
    engine::Director::shared()->popToRootScene();
    VLPadsAppManager::shared()->incrementKitSelectionsCount();
}

} // namespace strategies
