#pragma once

#include "Ads/VLPlacement.h"

/// A place for a rewarded ad. Made by VLAdsManager.
class VLRewardedPlacement : public VLPlacement<VLRewardedPlacement> {
public:
    using VLPlacement::VLPlacement;

    /// Runs when an ad that was shown has closed.
    VLRewardedPlacement* addOnCompleted(std::function<void(bool rewarded)> callback);

    void show();

private:
    void handleResult(VLAdsResult result);

    VLEvent<bool> onCompleted;
};
