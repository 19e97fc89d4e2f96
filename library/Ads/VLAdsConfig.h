/*
 * Holds the ad settings that `VLAds` reads once and passes to the platform's `setup`.
 */
#pragma once

#include "Ads/VLBannerPosition.h"

#include <rapidjson/document.h>

struct VLAdUnitsConfig {
    std::string appKey;
    std::string banner;
    std::string interstitial;
    std::string rewarded;
};

/// The values of config/ads.json. Whatever is missing keeps its default.
struct VLAdsConfig {
    VLAdsConfig() = default;
    explicit VLAdsConfig(const rapidjson::Value& json);

    VLAdUnitsConfig units;
    VLBannerPosition bannerPosition;
    // Not taken from the JSON: `VLAds::initialize` overwrites it with the user's answer.
    bool userConsent = true;
    bool smartBanner = false;
    int reloadAdInterval = 0;
    float rewardCallbackWait = 0;
};
