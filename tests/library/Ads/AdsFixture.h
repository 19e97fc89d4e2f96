#pragma once

#include "Ads/VLAds.h"
#include "Misc/VLFile.h"
#include "RemoteConfig/VLRemoteConfig.h"
#include "engine/Jni.h"
#include "support/Platform.h"

class AdsFixture : public test::Platform {
protected:
    void setRemoteConfig(const std::string& json) {
        VLFile::writeString(json, engine.path("remote_config.json"));
        VLRemoteConfig::shared()->initialize();
        engine.stepUntil(
            [] { return VLRemoteConfig::shared()->getFetchStatus() == VLRemoteConfig::FetchStatus::Succeeded; });
    }

    /// The codes that Java reports for each full-screen ad from now on, such as "0,-1".
    void scriptCodes(const std::string& codes) {
        java.answer("AdsManager.showInterstitial", codes);
        java.answer("AdsManager.showRewarded", codes);
    }

    /// Enters the native side as Java does.
    template <typename... Args>
    void report(const char* native, Args... arguments) {
        engine::jni::callStatic("com/velmostudios/velmolib/ads/AdsManager", native, arguments...);
        settle();
    }

    VLAds& ads = *VLAds::shared();
};
