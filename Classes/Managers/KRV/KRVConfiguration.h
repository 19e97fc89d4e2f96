#pragma once

#include "Managers/VLPadsConfiguration.h"

namespace krv {

/// Reads remote config at every call, so a fetched value takes effect at once. A key that remote
/// config does not know reads as 0, false or empty.
class Configuration : public pads::Configuration {
public:
    bool showInterstitialMenuOpened() const override;
    bool showInterstitialTutorialOpened() const override;
    bool showInterstitialTutorialClosed() const override;
    bool showInterstitialKitCreated() const override;
    bool showInterstitialKitOpened() const override;
    bool showInterstitialKitReopened() const override;
    bool showInterstitialKitEditOpened() const override;
    bool showInterstitialKitEditClosed() const override;
    bool showInterstitialSaveRecording() const override;
    bool showInterstitialMenuTabChanged() const override;
    int interstitialInterval() const override;

    bool rateAppEnabled() const override;
    int rateAppComponentButtonControllerIndex() const override;
    int rateAppComponentBannerControllerIndex() const override;
    int rateAppComponentMinSessionCount() const override;
    int rateAppComponentSessionInterval() const override;

    std::string liveOps() const override;
    int retryLiveOpsInterval() const override;

    /// The localization key of the play screen's menu button.
    std::string padsSceneMenuButtonText() const;

    float getSchoolBigErrorPercentage() const override;
    float getSchoolBeatBigErrorPercentage() const override;
    float getSchoolSmallErrorPercentage() const override;
    float getSchoolBeatSmallErrorPercentage() const override;
    float getSchoolDeadZone() const override;
    float getSchoolBeatDeadZone() const override;
    float getSchoolPerfectLeniance() const override;
    float getSchoolPerfectBeatLeniance() const override;
};

} // namespace krv
