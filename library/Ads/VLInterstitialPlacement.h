#pragma once

#include "Ads/VLPlacement.h"

/// A place for an interstitial, which remote config can switch off or thin out. Made by VLAdsManager.
class VLInterstitialPlacement : public VLPlacement<VLInterstitialPlacement> {
public:
    using VLPlacement::VLPlacement;

    VLInterstitialPlacement* addOnCompleted(std::function<void()> callback);

    /// Closes before returning when no ad is due.
    void show();

private:
    std::string key(const char* suffix = "") const;
    void handleResult(VLAdsResult result);

    VLEvent<> onCompleted;
};
