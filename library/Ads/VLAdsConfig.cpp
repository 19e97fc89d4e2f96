/*
 * Turns the parsed ads JSON into typed settings, taking only the ad units listed under the current
 * platform's id. User consent is not read here; `VLAds::initialize` fills it in afterwards.
 */
#include "Ads/VLAdsConfig.h"

#include "Misc/VLJson.h"
#include "Misc/VLPlatform.h"

namespace {

// The text must equal a `getName()` result exactly, as "top left" does. Anything else, "Top Left"
// or an empty text included, gives the default position, bottom center.
VLBannerPosition positionNamed(const std::string& name) {
    using P = VLBannerPosition;
    for (const auto& position :
         {P::TopLeft, P::TopCenter, P::TopRight, P::BottomLeft, P::BottomCenter, P::BottomRight}) {
        if (position.getName() == name)
            return position;
    }
    return {};
}

VLAdUnitsConfig readUnits(const rapidjson::Value& json) {
    return {.appKey = VLJson::getString(json, "appKey"),
            .banner = VLJson::getString(json, "banner"),
            .interstitial = VLJson::getString(json, "interstitial"),
            .rewarded = VLJson::getString(json, "rewarded")};
}

} // namespace

VLAdsConfig::VLAdsConfig(const rapidjson::Value& json)
    : units(readUnits(VLJson::getObject(VLJson::getObject(json, "units"), VLPlatform::id()))),
      bannerPosition(positionNamed(VLJson::getString(json, "bannerPosition"))),
      smartBanner(VLJson::getBool(json, "smartBanner")),
      reloadAdInterval(VLJson::getInt(json, "reloadAdInterval")),
      rewardCallbackWait(VLJson::getFloat(json, "rewardCallbackWait")) {}
