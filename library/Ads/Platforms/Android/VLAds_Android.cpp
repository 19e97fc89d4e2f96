/*
 * Carries ad calls from the app to the Java class AdsManager and brings its events back. Calls go
 * down as static Java methods. Events arrive in the exported C functions at the end, which pass
 * them through VLCocosThread::invoke to the one shared object. That object keeps the completion of
 * the latest interstitial and of the latest rewarded ad, so the result code can reach whoever
 * asked for the ad.
 */
#include "Ads/VLAds.h"
#include "Misc/VLCocosThread.h"
#include "Misc/VLColor.h"
#include "Misc/VLDebug.h"
#include "engine/Director.h"
#include "engine/Jni.h"

using engine::jni::callStatic;

namespace {

constexpr const char* AdsManager = "com/velmostudios/velmolib/ads/AdsManager";

engine::Size visibleSize() {
    return engine::Director::shared()->getVisibleSize();
}

class VLAds_Android final : public VLAds {
public:
    static VLAds_Android* instance() {
        // Made at the first call and never deleted, so a late Java event still finds it while the
        // process ends.
        static auto* ads = new VLAds_Android;
        return ads;
    }

    void onInterstitialDone(int code) const {
        if (interstitialCompletion_)
            interstitialCompletion_(code);
    }

    void onRewardedDone(int code) const {
        if (rewardedCompletion_)
            rewardedCompletion_(code);
    }

private:
    void setup(VLAdsConfig* config) override { callStatic(AdsManager, "setup", configFilePath, config->userConsent); }

    void _showInterstitial(Completion completion) override {
        // Stored before Java is called, so that the completion is in place however soon the ad is
        // done. It stays until the next show replaces it.
        interstitialCompletion_ = std::move(completion);
        // The result is not used, but the type is still given, because JNI finds a method by its
        // signature, return type included.
        callStatic<bool>(AdsManager, "showInterstitial");
    }

    void _showRewarded(Completion completion) override {
        rewardedCompletion_ = std::move(completion);
        callStatic<bool>(AdsManager, "showRewarded");
    }

    bool _isInterstitialReady() override { return callStatic<bool>(AdsManager, "isInterstitialReady"); }
    bool _isRewardedReady() override { return callStatic<bool>(AdsManager, "isRewardedReady"); }

    void _showBanner(VLBannerPosition position) override { callStatic(AdsManager, "showBanner", position.getName()); }
    void _hideBanner() override { callStatic(AdsManager, "hideBanner"); }
    bool _isBannerVisible() override { return callStatic<bool>(AdsManager, "isBannerVisible"); }

    void _setBannerBackgroundColor(engine::Color4 color) override {
        const std::string code = VLColor::toHex(color.r, color.g, color.b, color.a);
        VLDebug::log("VLAds_Android", "Color code = " + code);
        callStatic(AdsManager, "setBannerBackgroundColor", code);
    }

    float _getScreenHeightFactor() override {
        // Screen pixels for each unit of the visible height: 1920 pixels over a height of 960 give
        // 2.
        return callStatic<float>(AdsManager, "getScreenHeightInPixels") / visibleSize().height;
    }

    float _getBannerHeight() override {
        // Java's figure is multiplied as it stands, so it acts as a fraction: 0.1 of a visible
        // height of 960 gives 96.
        return callStatic<float>(AdsManager, "getBannerHeightPercent") * visibleSize().height;
    }

    float _getBannerWidth() override {
        return callStatic<float>(AdsManager, "getBannerWidthPercent") * visibleSize().width;
    }

    Completion interstitialCompletion_;
    Completion rewardedCompletion_;
};

} // namespace

VLAds* VLAds::shared() {
    return VLAds_Android::instance();
}

extern "C" {

// The JVM finds this function by its name, which spells out the Java package, class and method, so
// a rename on either side must be made on both.
JNIEXPORT void JNICALL Java_com_velmostudios_velmolib_ads_AdsManager_onInterstitialDone(JNIEnv*, jclass, jint code) {
    // Only the code is captured, by value. A JNIEnv belongs to the thread that Java called on and
    // must not be carried to another.
    VLCocosThread::invoke("interstitial_completion", [code] { VLAds_Android::instance()->onInterstitialDone(code); });
}

JNIEXPORT void JNICALL Java_com_velmostudios_velmolib_ads_AdsManager_onRewardedDone(JNIEnv*, jclass, jint code) {
    VLCocosThread::invoke("rewarded_completion", [code] { VLAds_Android::instance()->onRewardedDone(code); });
}

JNIEXPORT void JNICALL Java_com_velmostudios_velmolib_ads_AdsManager_onBannerLoad(JNIEnv*, jclass) {
    VLCocosThread::invoke("banner_loaded", [] { VLAds::shared()->dispatchBannerVisibilityChangeEvent(); });
}

JNIEXPORT void JNICALL Java_com_velmostudios_velmolib_ads_AdsManager_onInterstitialLoad(JNIEnv*, jclass) {
    VLCocosThread::invoke("interstitial_loaded", [] { VLAds::shared()->onInterstitialLoaded(); });
}

} // extern "C"
