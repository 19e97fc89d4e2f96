/*
 * Decides from remote config and a saved counter whether an interstitial is due, then turns the
 * ad's results into events and callbacks.
 */
#include "Ads/VLInterstitialPlacement.h"

#include "Ads/VLAds.h"
#include "Misc/VLUserData.h"
#include "RemoteConfig/VLRemoteConfig.h"

VLInterstitialPlacement* VLInterstitialPlacement::addOnCompleted(std::function<void()> callback) {
    onCompleted.add(std::move(callback));
    return this;
}

void VLInterstitialPlacement::show() {
    // The close callbacks may drop the last pointer to this placement, so a local one keeps it
    // valid until the method returns.
    const auto alive = shared_from_this();
    const bool enabled = VLRemoteConfig::shared()->getBool(key(), true);
    const int interval = VLRemoteConfig::shared()->getLong(key("_interval"), 0);
    const int counter = VLUserData::shared()->getInt(key("_counter"), 0);
    // With an interval of 2, the counter goes from 0 to 1 to 2 over two held-back requests, and
    // the third may show an ad. Only `Shown` sets it back to 0, so a failed attempt is retried on
    // the next request.
    const bool heldBack = counter < interval;
    if (heldBack)
        VLUserData::shared()->setInt(key("_counter"), counter + 1, true);

    if (enabled && !heldBack)
        VLAds::shared()->showInterstitial(resultStep(&VLInterstitialPlacement::handleResult));
    else
        onClose.invoke();
}

std::string VLInterstitialPlacement::key(const char* suffix) const {
    return "ads_interstitial_" + name_ + suffix;
}

void VLInterstitialPlacement::handleResult(VLAdsResult result) {
    switch (result) {
    case VLAdsResult::Shown:
        VLUserData::shared()->setInt(key("_counter"), 0, true);
        sendEvent("ads_interstitial_showed");
        onShowed.invoke();
        // No close callbacks yet: a closing result is still to come.
        return;
    case VLAdsResult::Closed:
    case VLAdsResult::Skipped:
    case VLAdsResult::Completed:
        sendEvent("ads_interstitial_completed");
        onCompleted.invoke();
        break;
    default: onFailToShow.invoke(result);
    }
    onClose.invoke();
}
