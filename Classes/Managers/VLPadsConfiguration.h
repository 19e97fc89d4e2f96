#pragma once

#include <string>

namespace pads {

/// What tunes a drum-pad app without a new build.
class Configuration {
public:
    virtual ~Configuration() = default;

    // Which moments may show an interstitial.
    virtual bool showInterstitialMenuOpened() const = 0;
    virtual bool showInterstitialTutorialOpened() const = 0;
    virtual bool showInterstitialTutorialClosed() const = 0;
    virtual bool showInterstitialKitCreated() const = 0;
    virtual bool showInterstitialKitOpened() const = 0;
    virtual bool showInterstitialKitReopened() const = 0;
    virtual bool showInterstitialKitEditOpened() const = 0;
    virtual bool showInterstitialKitEditClosed() const = 0;
    virtual bool showInterstitialSaveRecording() const = 0;
    virtual bool showInterstitialMenuTabChanged() const = 0;
    /// The least time between two interstitials.
    virtual int interstitialInterval() const = 0;

    virtual bool rateAppEnabled() const = 0;
    virtual int rateAppComponentButtonControllerIndex() const = 0;
    virtual int rateAppComponentBannerControllerIndex() const = 0;
    /// The app start at which the rate-app prompt is first due.
    virtual int rateAppComponentMinSessionCount() const = 0;
    /// The app starts from one prompt to the next.
    virtual int rateAppComponentSessionInterval() const = 0;

    /// The name of the live-ops season; empty or "none" outside one.
    virtual std::string liveOps() const = 0;
    /// The app starts after which a postponed live-ops modal comes again.
    virtual int retryLiveOpsInterval() const = 0;

    // The timing windows of lesson scoring.
    virtual float getSchoolBigErrorPercentage() const = 0;
    virtual float getSchoolBeatBigErrorPercentage() const = 0;
    virtual float getSchoolSmallErrorPercentage() const = 0;
    virtual float getSchoolBeatSmallErrorPercentage() const = 0;
    virtual float getSchoolDeadZone() const = 0;
    virtual float getSchoolBeatDeadZone() const = 0;
    virtual float getSchoolPerfectLeniance() const = 0;
    virtual float getSchoolPerfectBeatLeniance() const = 0;
};

} // namespace pads
