/*
 * Decides whether a full-screen ad or banner may be shown, then leaves the showing to the platform
 * subclass through the underscore methods. A full-screen request passes its checks, sets a showing
 * flag and hands the platform a completion that takes integer codes. The code for `Shown` leaves
 * that flag set; each other code ends the ad, bringing back the audio and freeing both kinds for
 * the next request. Interstitials must also respect a minimum interval, which rewarded ads restart
 * but do not wait for. `initialize` has to run first, because the requests and measurements check
 * `initialized_` before they reach the platform.
 */
#include "Ads/VLAds.h"

#include "Analytics/VLAnalyticsEvent.h"
#include "Audio/VLAudioEngine.h"
#include "Misc/VLCocosThread.h"
#include "Misc/VLCrashAnalytics.h"
#include "Misc/VLDebug.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLJson.h"
#include "Misc/VLUserData.h"
#include "RemoteConfig/VLRemoteConfig.h"
#include "Services/VLLoadingView.h"
#include "engine/EventDispatcher.h"

using enum VLAdsResult;

namespace {

constexpr const char* Tag = "VLAds";

void note(const std::string& message) {
    VLCrashAnalytics::shared()->log(Tag, message);
}

void warn(const std::string& message) {
    VLCrashAnalytics::shared()->warn(Tag, message);
}

// Must be balanced by `returnFromAd`, which both code handlers run on any result but `Shown`.
// There may be no current audio engine, hence the null check.
void makeWayForAd() {
    if (auto* audio = VLAudioEngine::current())
        audio->pause();
    VLLoadingView::show("");
}

void returnFromAd() {
    VLLoadingView::hide();
    if (auto* audio = VLAudioEngine::current())
        audio->resume();
}

} // namespace

// Several platform codes can share one result: 509 and 1023 both become `NoAdAvailable`. A new
// code needs a row here, or `getResult` answers `Unknown`, which the handlers treat as the end of
// the ad.
VLAds::VLAds()
    : results_{{-2000, NotInitialized}, {-1000, Unknown},     {-100, Closed},         {-2, Skipped},
               {-1, Completed},         {0, Shown},           {1022, AlreadyShowing}, {1036, AlreadyShowing},
               {508, SetupFailed},      {509, NoAdAvailable}, {1023, NoAdAvailable},  {510, LoadFailed},
               {520, NoConnection}} {}

void VLAds::initialize(bool userConsent) {
    if (initialized_)
        return;
    VLDebug::log("Ads", "Initialize");
    auto document = VLJson::document();
    VLDebug::ensure(VLJson::parseFile(configFilePath, document), "Could not load config/ads.json");
    VLDebug::log(Tag, "Creating configuration based on JSON");
    config_ = VLAdsConfig(document);
    // Has to follow the assignment above, which replaces the whole config and would put consent
    // back to its default of true.
    config_.userConsent = userConsent;
    bannerPosition_ = config_.bannerPosition;
    // The platform side gets a pointer to the member, not to a local, so it stays valid as long as
    // this object does.
    setup(&config_);
    // Set last, so a request made from within `setup` is still answered with `NotInitialized`.
    initialized_ = true;
}

VLAdsResult VLAds::getResult(int code) const {
    const auto found = results_.find(code);
    return found != results_.end() ? found->second : Unknown;
}

void VLAds::showInterstitial(Callback callback) {
    if (!initialized_)
        return callback(NotInitialized);
    note("Show interstitial.");
    // The two flags exclude each other's kind as well: a running rewarded ad blocks an
    // interstitial, and the reverse.
    if (interstitialShowing_ || rewardedShowing_) {
        note("Not showing interstitial because another ad is already being showed.");
        return callback(AlreadyShowing);
    }

    const double elapsed = intervalTimer_.getElapsedTime();
    const std::string minimum = std::to_string(minInterstitialInterval_);
    // With a minimum of 30, a request 12 seconds after the last restart is too soon, while one at
    // exactly 30 passes. A timer that is not running holds nothing back.
    if (intervalTimer_.isRunning() && elapsed < minInterstitialInterval_) {
        note("Not showing interstitial because of minimum interstitial interval (current=" + std::to_string(elapsed) +
             ", min=" + minimum + ")");
        return callback(TooSoon);
    }
    note("Interstitial interval is OK. Last one was shown " + std::to_string(elapsed) + "s ago (min=" + minimum + ")");

    interstitialShowing_ = true;
    _showInterstitial([this, callback = std::move(callback)](int code) { handleInterstitialCode(code, callback); });
    makeWayForAd();
}

// Can run twice for one ad, first with 0 (`Shown`) and later with a closing code such as -1
// (`Completed`). The callback is therefore copied into the queued step and not moved, so that it
// is still there for the second call.
void VLAds::handleInterstitialCode(int code, const Callback& callback) {
    const VLAdsResult result = getResult(code);
    VLCocosThread::invoke("interstitial_call_handler", [callback, result] {
        if (result == Shown)
            note("Interstitial was shown. Waiting for completion.");
        callback(result);
    });
    // The ad is still on screen, so the audio stays paused and the flag stays set until the
    // closing code arrives.
    if (result == Shown)
        return;

    returnFromAd();
    interstitialShowing_ = false;
    if (result == Completed) {
        intervalTimer_.restart();
        warn("Interstitial was completed.");
    } else {
        warn("Interstitial was NOT completed. Probably it is not loaded yet. Code: " + std::to_string(code));
    }
}

// The event goes out after the callback has run, and only for `Shown`, so an ad that was refused
// or failed to load sends nothing.
void VLAds::showInterstitial(const VLAnalyticsEvent& event, Callback callback) {
    showInterstitial([event, callback = std::move(callback)](VLAdsResult result) {
        callback(result);
        if (result == Shown)
            event.send();
    });
}

// With a remote value of 3, the first two requests answer `CountNotReached` and the third tries to
// show an ad. A value of 0 or less turns the name off, and such requests are not counted.
void VLAds::showInterstitialIfNeeded(const std::string& name, Callback callback) {
    if (!initialized_)
        return callback(NotInitialized);
    note("Show interstitial if needed = " + name);
    const int required = VLRemoteConfig::shared()->getLong("interstitial_" + name, 0);
    if (required <= 0)
        return callback(NotConfigured);

    const int count = ++interstitialCounts_[name];
    note("Interstitial " + name + " (" + std::to_string(count) + ", " + std::to_string(required) + ")");
    if (count < required) {
        note("Interstitial NOT showed");
        return callback(CountNotReached);
    }
    showInterstitial([this, name, callback = std::move(callback)](VLAdsResult result) {
        // Other results keep the count. If the third of three requests ends in `TooSoon`, the
        // count stays at 3, and the next request makes it 4 and tries again at once.
        if (result == Shown || result == Closed) {
            note("Interstitial showed");
            interstitialCounts_[name] = 0;
        }
        callback(result);
    });
}

void VLAds::showRewarded(Callback callback) {
    if (!initialized_)
        return callback(NotInitialized);
    note("Show rewarded ad.");
    if (interstitialShowing_ || rewardedShowing_)
        return callback(AlreadyShowing);

    rewardedShowing_ = true;
    _showRewarded([this, callback = std::move(callback)](int code) { handleRewardedCode(code, callback); });
    note("Rewarded was shown! Waiting for completion.");
    makeWayForAd();
}

void VLAds::handleRewardedCode(int code, const Callback& callback) {
    const VLAdsResult result = getResult(code);
    VLCocosThread::invoke("rewarded_call_handler", [callback, result] { callback(result); });
    if (result == Shown)
        return;

    returnFromAd();
    rewardedShowing_ = false;
    // Restarts the interval used by interstitials, so that one does not follow right behind a
    // rewarded ad.
    if (result == Closed || result == Completed) {
        note("Rewarded completion was called: " + std::to_string(code));
        intervalTimer_.restart();
    } else {
        warn("Rewarded was NOT shown... May be not ready. Code: " + std::to_string(code));
    }
}

void VLAds::showRewarded(const VLAnalyticsEvent& event, Callback callback) {
    showRewarded([event, callback = std::move(callback)](VLAdsResult result) {
        callback(result);
        // A rewarded ad that runs to its end passes here twice, with `Shown` and then `Completed`,
        // and so sends the event twice.
        if (result == Completed || result == Shown)
            event.send();
    });
}

bool VLAds::isInterstitialReady() {
    return initialized_ && _isInterstitialReady();
}

bool VLAds::isRewardedReady() {
    return initialized_ && _isRewardedReady();
}

void VLAds::setMinInterstitialInterval(int seconds) {
    minInterstitialInterval_ = seconds;
    VLDebug::log(Tag, "Set min interstitial interval: " + std::to_string(seconds), true);
}

int VLAds::getInterstitialCount(const std::string& name) const {
    // Uses `find` because `operator[]` would add an entry for every name asked about, and is not
    // available in a const method.
    const auto found = interstitialCounts_.find(name);
    return found != interstitialCounts_.end() ? found->second : 0;
}

// Independent of `interstitialCounts_`: the show methods here do not call it, so whoever wants the
// lifetime count kept must do so.
void VLAds::increaseInterstitialCount() {
    constexpr const char* Key = "interstitial_count";
    VLUserData::shared()->setInt(Key, VLUserData::shared()->getInt(Key, 0) + 1, true);
}

void VLAds::onInterstitialLoaded() {
    VLEventBus::shared()->post(InterstitialLoaded{});
}

void VLAds::showBanner(VLBannerPosition position) {
    if (!initialized_)
        return;
    note("Show banner.");
    bannerWanted_ = true;
    // Remembered so that `showBanner()` without a position reuses the last place asked for, or the
    // configured one if there was none.
    bannerPosition_ = position;
    _showBanner(position);
    // Sent after the platform call, because listeners measure the banner again in response.
    dispatchBannerVisibilityChangeEvent();
}

void VLAds::showBanner() {
    showBanner(bannerPosition_);
}

void VLAds::hideBanner() {
    if (!initialized_)
        return;
    note("Hide banner.");
    bannerWanted_ = false;
    _hideBanner();
    dispatchBannerVisibilityChangeEvent();
}

bool VLAds::isBannerWanted() {
    return initialized_ && bannerWanted_;
}

bool VLAds::isBannerVisible() {
    return initialized_ && _isBannerVisible();
}

float VLAds::getBannerHeight() {
    return initialized_ ? _getBannerHeight() : 0;
}

float VLAds::getBannerWidth() {
    return initialized_ ? _getBannerWidth() : 0;
}

float VLAds::getScreenHeightFactor() {
    return initialized_ ? _getScreenHeightFactor() : 0;
}

void VLAds::setBannerBackgroundColor(engine::Color4 color) {
    if (initialized_)
        _setBannerBackgroundColor(color);
}

void VLAds::dispatchBannerVisibilityChangeEvent() {
    engine::EventDispatcher::shared()->dispatchCustomEvent(BannerVisibilityDidChange);
}
