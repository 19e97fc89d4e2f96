/*
 * Turns kit events into a call of openKit() or a push of the editor scene, at once or after an ad.
 * The rewarded path opens the kit when the ad completes and falls back to the interstitial path
 * when it was not shown or was skipped. Ad callbacks can outlive the event handler, so they
 * capture kits and scenes in RefPtr and copy the origin string.
 */
#include "Strategies/KitStrategies.h"

#include "Ads/VLAds.h"
#include "Models/VLPadsKit.h"
#include "Scene/VLBaseScene.h"
#include "Strategies/StrategyActions.h"
#include "Strategies/VLStrategyEvents.h"
#include "engine/Director.h"

using namespace strategies;

namespace {

constexpr const char* KitCreated = "kit_created";
constexpr const char* KitSelected = "kit_selected";

// The origin travels on to openKit(), while the placement names the ad. They can differ: the
// rewarded fallback keeps the event's origin but uses "kit_selected" as placement. traceName is
// held as a bare pointer until the ad closes, so pass a string literal.
void openAfterInterstitial(engine::RefPtr<VLPadsKit> kit, const std::string& origin, const std::string& placement,
                           const char* traceName) {
    const auto open = [kit, origin, traceName] {
        STRATEGY_TRACE(traceName);
        openKit(kit, origin);
    };
    showInterstitial(open, placement, describeKit(kit));
}

constexpr const char* RewardedInterstitialTrace =
    "KitSelectedRewardedStrategy - OnKitSelected - showInterstitial callback";

// Nothing is opened on Shown, which only sends a report; opening needs a further call with another
// result. Both reports carry "kit_selected" as their origin, whereas openKit() gets the origin
// from the event.
void openAfterRewarded(engine::RefPtr<VLPadsKit> kit, engine::RefPtr<VLBaseScene> scene, const std::string& origin) {
    VLAds::shared()->showRewarded([kit, scene, origin](VLAdsResult result) {
        STRATEGY_TRACE("KitSelectedRewardedStrategy - OnKitSelected - showRewarded callback");
        if (result == VLAdsResult::Shown) {
            reportRewardedShowed(KitSelected, kit);
        } else if (result == VLAdsResult::Completed) {
            reportRewardedCompleted(KitSelected, kit);
            openKit(kit, origin);
        } else {
            // Only a skipped ad clears the scene's waiting flag; other results leave it as it is.
            // The scene may be null, hence the test.
            if (result == VLAdsResult::Skipped && scene)
                scene->setIsWaitingOnExit(false);
            STRATEGY_TRACE("KitSelectedRewardedStrategy - OnKitSelected - rewarded not showed");
            // The user gets the kit here too, and openKit() unlocks it just as after a completed
            // rewarded ad.
            openAfterInterstitial(kit, origin, KitSelected, RewardedInterstitialTrace);
        }
    });
}

} // namespace

KitCreatedFreeStrategy::KitCreatedFreeStrategy() {
    tokens_.listen<OnKitCreated>([](const OnKitCreated& event) {
        STRATEGY_TRACE("KitCreatedFreeStrategy - OnKitCreated");
        openKit(event.kit, KitCreated);
    });
}

KitCreatedInterstitialStrategy::KitCreatedInterstitialStrategy() {
    tokens_.listen<OnKitCreated>([](const OnKitCreated& event) {
        STRATEGY_TRACE("KitCreatedInterstitialStrategy - OnKitCreated");
        openAfterInterstitial(event.kit, KitCreated, KitCreated,
                              "KitCreatedInterstitialStrategy - OnKitCreated - showInterstitial Callback");
    });
}

KitSelectedFreeStrategy::KitSelectedFreeStrategy() {
    tokens_.listen<OnKitSelected>([](const OnKitSelected& event) {
        STRATEGY_TRACE("KitSelectedFreeStrategy - OnKitSelected");
        openKit(event.kit, event.origin);
    });
}

KitSelectedInterstitialStrategy::KitSelectedInterstitialStrategy() {
    tokens_.listen<OnKitSelected>([](const OnKitSelected& event) {
        STRATEGY_TRACE("KitSelectedInterstitialStrategy - OnKitSelected");
        openAfterInterstitial(event.kit, event.origin, event.origin,
                              "KitSelectedInterstitialStrategy - OnKitSelected - showInterstitial Callback");
    });
}

// Whether the kit is free is decided when it is selected, before any ad and before openKit()
// unlocks it. A free kit still gets an interstitial, with the event's origin as its placement.
KitSelectedRewardedStrategy::KitSelectedRewardedStrategy() {
    tokens_.listen<OnKitSelected>([](const OnKitSelected& event) {
        STRATEGY_TRACE("KitSelectedRewardedStrategy - OnKitSelected");
        if (isFreeKit(event.kit)) {
            STRATEGY_TRACE("KitSelectedRewardedStrategy - OnKitSelected - Free kit - showInterstitial");
            openAfterInterstitial(event.kit, event.origin, event.origin, RewardedInterstitialTrace);
        } else {
            openAfterRewarded(event.kit, event.scene, event.origin);
        }
    });
}

KitEditOpenFreeStrategy::KitEditOpenFreeStrategy() {
    tokens_.listen<OnEditKitPressed>([](const OnEditKitPressed& event) {
        STRATEGY_TRACE("KitEditOpenFreeStrategy - OnEditKitPressed");
        engine::Director::shared()->pushScene(event.scene);
    });
}

KitEditOpenInterstitialStrategy::KitEditOpenInterstitialStrategy() {
    tokens_.listen<OnEditKitPressed>([](const OnEditKitPressed& event) {
        STRATEGY_TRACE("KitEditOpenInterstitialStrategy - OnEditKitPressed");
        // The editor scene has not been pushed yet, so the RefPtr is what keeps it alive while the
        // ad is on screen. A raw pointer could dangle by the time the callback runs.
        const auto push = [editor = engine::RefPtr(event.scene)] {
            VLDebug::verb(VL_TAG, "KitEditOpenInterstitialStrategy - Interstitial Callback", true);
            engine::Director::shared()->pushScene(editor);
        };
        showInterstitial(push, "kit_edit_opened");
    });
}
