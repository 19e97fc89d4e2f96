// The counters and flags that say how the app has been used, and what is due because of that.

#include "Analytics/VLAnalytics.h"
#include "Managers/VLAppEvents.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsConfiguration.h"
#include "Managers/VLSkinManager.h"
#include "Misc/VLDebug.h"
#include "Misc/VLTimer.h"
#include "Misc/VLUserData.h"
#include "RemoteConfig/VLRemoteConfig.h"

namespace {

// Stands both for a configured value outside a season and for the stored value while no season
// counts as shown.
constexpr const char* NoSeason = "none";

int getCount(const char* key) {
    return VLUserData::shared()->getInt(key, 0);
}

// A key never stored counts as 0, so the first call returns 1. Without a `userProperty` the count
// stays out of analytics.
int increment(const char* key, const char* userProperty = nullptr) {
    const int count = getCount(key) + 1;
    VLUserData::shared()->setInt(key, count, true);
    if (userProperty)
        VLAnalytics::shared()->setUserProperty(userProperty, std::to_string(count));
    return count;
}

void storeFlag(const std::string& key, bool value) {
    VLUserData::shared()->setBool(key, value, true);
}

/// Whether `start` is `first` or a whole number of intervals after it.
bool isDue(int64_t start, int64_t first, int interval) {
    // The interval is tested before the modulo, which would otherwise divide by zero; an interval
    // of 0 leaves `first` as the one due start.
    return start == first || (start > first && interval > 0 && (start - first) % interval == 0);
}

} // namespace

int VLPadsAppManager::getGameStartCount() const {
    return getCount(kAppStartCount);
}

int VLPadsAppManager::incrementGameStartCount() {
    return increment(kAppStartCount, "game_start_count");
}

int VLPadsAppManager::getInterstitialCount() const {
    return getCount(kInterstitialCount);
}

int VLPadsAppManager::incrementInterstitialCount() {
    return increment(kInterstitialCount, "interstitial_count");
}

int VLPadsAppManager::getKitSelectionsCount() const {
    return getCount(kKitSelectionsCount);
}

int VLPadsAppManager::incrementKitSelectionsCount() {
    return increment(kKitSelectionsCount);
}

// The count is 0 until `incrementGameStartCount` has run, so this holds from that first call until
// the second.
bool VLPadsAppManager::shouldShowWalkthrough() const {
    return getGameStartCount() == 1;
}

bool VLPadsAppManager::shouldShowFirstOpen() const {
    return false;
}

void VLPadsAppManager::setShouldSHowFirstOpen(bool show) {
    storeFlag(kHasShowedFirstOpen, show);
}

// The stored flag means that it is still to be shown, and is true when nothing is stored.
bool VLPadsAppManager::shouldShowTutorialFirstOpen() const {
    return VLUserData::shared()->getBool(kHasShowedTutorialFirstOpen, true);
}

void VLPadsAppManager::setShouldShowTutorialFirstOpen(bool show) {
    storeFlag(kHasShowedTutorialFirstOpen, show);
}

bool VLPadsAppManager::shouldShowLessonFirstOpen() const {
    return VLUserData::shared()->getBool(kHasShowedLessonFirstOpen, true);
}

void VLPadsAppManager::setShouldShowLessonFirstOpen(bool show) {
    storeFlag(kHasShowedLessonFirstOpen, show);
}

int VLPadsAppManager::getTutorialMode() const {
    return VLRemoteConfig::shared()->getLong("tutorial_mode", 0);
}

void VLPadsAppManager::setAppReady(bool ready) {
    if (shouldShowFirstOpen())
        return VLDebug::log(VL_TAG, "shouldShowFirstOpen - END", true);
    // Set before the event is posted, so a listener that asks finds the new state.
    appReady_ = ready;
    if (ready)
        VLEventBus::shared()->post(velmolib::Event::OnAppReady{});
}

// With a minimum of 3 and an interval of 5 the prompt is due at starts 3, 8 and 13, unless it was
// already shown or feedback is stored.
bool VLPadsAppManager::shouldShowRateApp() const {
    return !showedRateApp_ && !hasUserFeedback() && configuration_->rateAppEnabled() &&
           isDue(getGameStartCount(), configuration_->rateAppComponentMinSessionCount(),
                 configuration_->rateAppComponentSessionInterval());
}

bool VLPadsAppManager::hasUserFeedback() const {
    return VLUserData::shared()->getBool(kHasUserFeedback, false);
}

void VLPadsAppManager::userGaveFeedback(bool gave) {
    storeFlag(kHasUserFeedback, gave);
}

// A flag never stored reads as false, so the migration stays due until `setMigratedKits` is
// called.
bool VLPadsAppManager::needsToMigrateKits() const {
    return !VLUserData::shared()->getBool(kitsMigrationKey_, false);
}

void VLPadsAppManager::setMigratedKits() {
    storeFlag(kitsMigrationKey_, true);
}

bool VLPadsAppManager::needsToMigrateRecordings() const {
    return !VLUserData::shared()->getBool(recordingsMigrationKey_, false);
}

void VLPadsAppManager::setMigratedRecordings() {
    storeFlag(recordingsMigrationKey_, true);
}

void VLPadsAppManager::startTrackingKit() {
    if (engagementTimer_)
        engagementTimer_->start();
}

void VLPadsAppManager::resetTrackingKit() {
    if (engagementTimer_)
        engagementTimer_->restart();
}

// Scales by 1000 and drops the fraction, so 1.2345 from the timer gives 1234.
int VLPadsAppManager::stopTrackingKit() {
    return engagementTimer_ ? static_cast<int>(engagementTimer_->finish() * 1000) : 0;
}

int VLPadsAppManager::getKitEngagement() const {
    return engagementTimer_ ? static_cast<int>(engagementTimer_->getElapsedTimeMilliSec()) : 0;
}

bool VLPadsAppManager::isTrackingKit() const {
    return engagementTimer_ && engagementTimer_->isRunning();
}

bool VLPadsAppManager::isOnLiveOpsSeason() const {
    const std::string season = configuration_->liveOps();
    return !season.empty() && season != NoSeason;
}

bool VLPadsAppManager::shouldShowLiveOps() {
    if (liveOpsShowedInSession_)
        return false;
    // Read anew at each call, since a reset below can change the stored season before the last
    // comparison.
    const auto getShowedSeason = [] { return VLUserData::shared()->getString(kShowedLiveOps, NoSeason); };
    // Outside a season the shown name is forgotten, so a later season of the same name is shown
    // again.
    if (!isOnLiveOpsSeason()) {
        if (getShowedSeason() != NoSeason)
            resetShowedLiveOpsModal();
        return false;
    }
    // Postponed at start 4 with an interval of 3, the modal is due again at start 7: the reset
    // puts the stored season back to "none", so the comparison below is true, and clears the
    // postponement, so one postponement gives one retry.
    if (shouldRetryLiveOps())
        resetShowedLiveOpsModal();
    return configuration_->liveOps() != getShowedSeason();
}

bool VLPadsAppManager::shouldRetryLiveOps() const {
    const int postponedAt = getCount(kRetryLiveOps);
    const int interval = configuration_->retryLiveOpsInterval();
    // `isDue` is true at `postponedAt` itself whatever the interval, so the interval is tested
    // here as well.
    return postponedAt > 0 && interval > 0 && isDue(getGameStartCount(), postponedAt, interval);
}

void VLPadsAppManager::setHasShowedLiveOpsModal() {
    VLUserData::shared()->setString(kShowedLiveOps, configuration_->liveOps(), true);
}

void VLPadsAppManager::resetShowedLiveOpsModal() {
    VLUserData::shared()->setString(kShowedLiveOps, NoSeason, false);
    VLUserData::shared()->setInt(kRetryLiveOps, 0, true);
}

// Needs a start count above 0, since a stored 0 reads as not postponed.
void VLPadsAppManager::setRetryLiveOps() {
    VLUserData::shared()->setInt(kRetryLiveOps, getGameStartCount(), true);
}

void VLPadsAppManager::addLiveOpsSkins(VLPadSkinList&) {}

VLPadSkin* VLPadsAppManager::getLiveOpsSkin() {
    return skinManager_->getSelectedSkin();
}
