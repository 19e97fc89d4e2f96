/*
 * Asks for a rewarded ad at once, with no remote switch or counter, and reports whether the reward
 * was earned.
 */
#include "Ads/VLRewardedPlacement.h"

#include "Ads/VLAds.h"

VLRewardedPlacement* VLRewardedPlacement::addOnCompleted(std::function<void(bool)> callback) {
    onCompleted.add(std::move(callback));
    return this;
}

void VLRewardedPlacement::show() {
    VLAds::shared()->showRewarded(resultStep(&VLRewardedPlacement::handleResult));
}

void VLRewardedPlacement::handleResult(VLAdsResult result) {
    switch (result) {
    case VLAdsResult::Shown:
        sendEvent("ads_rewarded_showed");
        onShowed.invoke();
        return;
    // `Closed` does not say whether the ad ran to its end, so it earns no reward, just like
    // `Skipped`.
    case VLAdsResult::Closed:
    case VLAdsResult::Skipped: onCompleted.invoke(false); break;
    case VLAdsResult::Completed:
        sendEvent("ads_rewarded_completed");
        onCompleted.invoke(true);
        break;
    default: sendEvent("ads_rewarded_not_showed"); onFailToShow.invoke(result);
    }
    onClose.invoke();
}
