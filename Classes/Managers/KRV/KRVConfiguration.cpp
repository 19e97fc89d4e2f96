/*
 * Answers the app's settings from remote config, one key per method, through the shared
 * VLRemoteConfig. No value is kept here, so two calls may give different answers when a fetch
 * comes between them. Each call passes its own fallback beside the key: false, 0 or an empty
 * string. The keys must match the server's spelling letter for letter, as a mistyped one shows up
 * only as the fallback.
 */
#include "Managers/KRV/KRVConfiguration.h"

#include "RemoteConfig/VLRemoteConfig.h"

namespace krv {

// This flag and its siblings below fall back to false, so they read as off until remote config
// supplies true.
bool Configuration::showInterstitialMenuOpened() const {
    return VLRemoteConfig::shared()->getBool("show_interstitial_menu_opened", false);
}

bool Configuration::showInterstitialTutorialOpened() const {
    return VLRemoteConfig::shared()->getBool("show_interstitial_tutorial_opened", false);
}

bool Configuration::showInterstitialTutorialClosed() const {
    return VLRemoteConfig::shared()->getBool("show_interstitial_tutorial_closed", false);
}

bool Configuration::showInterstitialKitCreated() const {
    // Misspelt on the server too.
    return VLRemoteConfig::shared()->getBool("show_insterstitial_kit_created", false);
}

bool Configuration::showInterstitialKitOpened() const {
    return VLRemoteConfig::shared()->getBool("show_interstitial_kit_opened", false);
}

bool Configuration::showInterstitialKitReopened() const {
    return VLRemoteConfig::shared()->getBool("show_interstitial_kit_reopened", false);
}

bool Configuration::showInterstitialKitEditOpened() const {
    return VLRemoteConfig::shared()->getBool("show_interstitial_kit_edit_opened", false);
}

bool Configuration::showInterstitialKitEditClosed() const {
    return VLRemoteConfig::shared()->getBool("show_interstitial_kit_edit_closed", false);
}

bool Configuration::showInterstitialSaveRecording() const {
    return VLRemoteConfig::shared()->getBool("show_interstitial_save_recording", false);
}

bool Configuration::showInterstitialMenuTabChanged() const {
    return VLRemoteConfig::shared()->getBool("show_interstitial_menu_tab_changed", false);
}

// The value is read through getLong and returned as int, so it has to fit an int.
int Configuration::interstitialInterval() const {
    return VLRemoteConfig::shared()->getLong("interstitial_interval", 0);
}

bool Configuration::rateAppEnabled() const {
    return VLRemoteConfig::shared()->getBool("rate_app_enabled", false);
}

// A configured 0 and a missing key both give 0, so the caller cannot tell them apart.
int Configuration::rateAppComponentButtonControllerIndex() const {
    return VLRemoteConfig::shared()->getLong("rate_app_button_controller_index", 0);
}

int Configuration::rateAppComponentBannerControllerIndex() const {
    return VLRemoteConfig::shared()->getLong("rate_app_banner_controller_index", 0);
}

int Configuration::rateAppComponentMinSessionCount() const {
    return VLRemoteConfig::shared()->getLong("rate_app_min_session_count", 0);
}

int Configuration::rateAppComponentSessionInterval() const {
    return VLRemoteConfig::shared()->getLong("rate_app_session_interval", 0);
}

std::string Configuration::liveOps() const {
    return VLRemoteConfig::shared()->getString("live_ops_mode", "");
}

int Configuration::retryLiveOpsInterval() const {
    return VLRemoteConfig::shared()->getLong("live_ops_retry_interval", 0);
}

float Configuration::getSchoolBigErrorPercentage() const {
    return VLRemoteConfig::shared()->getFloat("school_big_error_percentage", 0);
}

// In this key "beat" follows "big", while the method name has them the other way round; the dead
// zone's key has "beat" before "dead". Copying a key from its neighbour needs care.
float Configuration::getSchoolBeatBigErrorPercentage() const {
    return VLRemoteConfig::shared()->getFloat("school_big_beat_error_percentage", 0);
}

float Configuration::getSchoolSmallErrorPercentage() const {
    return VLRemoteConfig::shared()->getFloat("school_small_error_percentage", 0);
}

// Follows the word order of the big error key above: size first, then "beat".
float Configuration::getSchoolBeatSmallErrorPercentage() const {
    return VLRemoteConfig::shared()->getFloat("school_small_beat_error_percentage", 0);
}

float Configuration::getSchoolDeadZone() const {
    return VLRemoteConfig::shared()->getFloat("school_dead_zone", 0);
}

float Configuration::getSchoolBeatDeadZone() const {
    return VLRemoteConfig::shared()->getFloat("school_beat_dead_zone", 0);
}

// The spelling "leniance" is part of the key, so changing it here alone would make the lookup miss
// and return 0.
float Configuration::getSchoolPerfectLeniance() const {
    return VLRemoteConfig::shared()->getFloat("school_perfect_leniance", 0);
}

float Configuration::getSchoolPerfectBeatLeniance() const {
    return VLRemoteConfig::shared()->getFloat("school_perfect_beat_leniance", 0);
}

// Not marked override in the class, unlike its siblings; KRVPadsAppManager::getConfiguration
// returns the derived type, through which it can be called.
std::string Configuration::padsSceneMenuButtonText() const {
    return VLRemoteConfig::shared()->getString("strategy_pads_scene_menu_button_text", "");
}

} // namespace krv
