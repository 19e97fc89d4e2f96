#pragma once

#include "Ads/VLAdsConfig.h"
#include "Ads/VLAdsResult.h"
#include "Misc/VLTimer.h"
#include "engine/Color.h"

#include <functional>
#include <map>
#include <string>

class VLAnalyticsEvent;

/// Banner, interstitial and rewarded ads. While a full-screen ad runs, the audio engine is paused and the
/// loading overlay shown. Engine thread only, callbacks included; a callback must not be empty.
class VLAds {
public:
    using Callback = std::function<void(VLAdsResult)>;

    /// Posted on the event bus when an interstitial has become ready.
    struct InterstitialLoaded {};

    static constexpr const char* configFilePath = "config/ads.json";
    /// The engine custom event after which the banner should be measured again.
    static constexpr const char* BannerVisibilityDidChange = "VLAds_BannerVisibilityDidChange";

    static VLAds* shared();

    /// Only the first call counts. Before it, every request answers `NotInitialized` and every size is 0.
    void initialize(bool userConsent);
    bool isInitialized() const { return initialized_; }

    void showInterstitial(Callback callback);
    /// Also sends `event` once the ad is on screen.
    void showInterstitial(const VLAnalyticsEvent& event, Callback callback);
    /// Shows one on every n-th request for `name`, n being the remote-config value "interstitial_" + name.
    void showInterstitialIfNeeded(const std::string& name, Callback callback);
    void showRewarded(Callback callback);
    /// Also sends `event` once the ad is on screen, and again when it is completed.
    void showRewarded(const VLAnalyticsEvent& event, Callback callback);
    bool isInterstitialReady();
    bool isRewardedReady();

    void showBanner(VLBannerPosition position);
    void showBanner();
    void hideBanner();
    virtual bool isBannerWanted();
    bool isBannerVisible();
    /// In design units.
    float getBannerHeight();
    float getBannerWidth();
    /// Screen pixels for each design unit.
    float getScreenHeightFactor();
    void setBannerBackgroundColor(engine::Color4 color);

    virtual void setMinInterstitialInterval(int seconds);
    /// The requests for `name` since its last interstitial, in this run.
    int getInterstitialCount(const std::string& name) const;
    /// Adds one to the lifetime count kept in the user data.
    void increaseInterstitialCount();

    /// What a code of the platform side means.
    VLAdsResult getResult(int code) const;
    void dispatchBannerVisibilityChangeEvent();
    void onInterstitialLoaded();

protected:
    using Completion = std::function<void(int code)>;

    VLAds();
    ~VLAds() = default;

    virtual void setup(VLAdsConfig* config) = 0;
    virtual void _showBanner(VLBannerPosition position) = 0;
    virtual void _hideBanner() = 0;
    virtual void _showInterstitial(Completion completion) = 0;
    virtual void _showRewarded(Completion completion) = 0;
    virtual bool _isBannerVisible() = 0;
    virtual bool _isInterstitialReady() = 0;
    virtual bool _isRewardedReady() = 0;
    virtual void _setBannerBackgroundColor(engine::Color4 color) = 0;
    virtual float _getScreenHeightFactor() = 0;
    virtual float _getBannerHeight() = 0;
    virtual float _getBannerWidth() = 0;

private:
    void handleInterstitialCode(int code, const Callback& callback);
    void handleRewardedCode(int code, const Callback& callback);

    bool initialized_ = false;
    VLAdsConfig config_;
    VLBannerPosition bannerPosition_;
    bool bannerWanted_ = false;
    bool interstitialShowing_ = false;
    bool rewardedShowing_ = false;
    std::map<std::string, int> interstitialCounts_;
    int minInterstitialInterval_ = 0;
    VLTimer intervalTimer_;
    std::map<int, VLAdsResult> results_;
};
