#pragma once

#include "Ads/VLInterstitialPlacement.h"
#include "Ads/VLRewardedPlacement.h"

/// Makes ad placements, a new one for each occasion. The caller may drop its pointer right after `show()`.
struct VLAdsManager {
    static std::shared_ptr<VLInterstitialPlacement> createInterstitialPlacement(const std::string& name);
    static std::shared_ptr<VLRewardedPlacement> createRewardedPlacement(const std::string& name);
};
