#pragma once

#include "Managers/VLAppManager.h"
#include "Managers/VLPadsFileManager.h"
#include "Misc/VLEventBus.h"
#include "Models/VLPadSkin.h"
#include "Network/VLStagedUnzip.h"

#include <memory>
#include <string>

namespace pads {
class Configuration;
class KitTutorialParser;
class TutorialRecorderManager;
} // namespace pads

class VLFactory;
class VLFeedbackParser;
class VLKit;
class VLKitPadsParser;
class VLPadsApi;
class VLPadsAppStrategy;
class VLPadsDBManager;
class VLPadsPathResolver;
class VLSkinManager;
class VLTimer;
class VLUserKit;
class VLUserKitJsonParser;

/// The app manager of a drum-pad app: the start-up sequence, the selected kit, and the counters and
/// flags that say what is due. Every stored value is saved at once.
class VLPadsAppManager : public VLAppManager {
public:
    // User-data keys.
    static constexpr const char* kSelectedKitId = "selectedKitId";
    static constexpr const char* kSelectedUserKitId = "selectedUserKitId";
    static constexpr const char* kAppStartCount = "count_app_startup";
    static constexpr const char* kKitSelectionsCount = "count_kit_selections";
    static constexpr const char* kInterstitialCount = "count_interstitial_showed";
    static constexpr const char* kHasShowedFirstOpen = "showed_first_open";
    static constexpr const char* kHasShowedTutorialFirstOpen = "showed_tutorial_first_open";
    static constexpr const char* kHasShowedLessonFirstOpen = "showed_lesson_first_open";
    static constexpr const char* kShowedLiveOps = "showed_live_ops";
    static constexpr const char* kRetryLiveOps = "retry_live_ops";
    static constexpr const char* kHasUserFeedback = "has_user_feedback";

    static VLPadsAppManager* shared() { return static_cast<VLPadsAppManager*>(_sharedInstance); }

    ~VLPadsAppManager() override;

    /// Builds the services and counts the start.
    bool init() override;
    /// Loads the catalogue and the user kits, installs the default kit when no kit is on disk, sets
    /// up the skins and asks the server for changes. False, doing nothing, after the first call.
    bool initialize();

    // Services. The tutorial's two and the skin manager are null until `initialize`.
    VLPadsApi* getApi() const;
    VLPadsDBManager* getDatabase() const;
    VLPadsPathResolver* getPathResolver() const;
    VLPadsFileManager* getFileManager() { return &fileManager_; }
    VLSkinManager* getSkinManager() const { return skinManager_.get(); }
    VLKitPadsParser* getKitPadsParser() const { return kitPadsParser_; }
    VLUserKitJsonParser* getUserKitParser() const { return userKitParser_.get(); }
    VLFeedbackParser* getFeedbackParser() const { return feedbackParser_.get(); }
    pads::KitTutorialParser* getTutorialParser() const { return tutorialParser_.get(); }
    pads::TutorialRecorderManager* getTutorialRecorder() const { return tutorialRecorder_.get(); }
    pads::Configuration* getConfiguration() const { return configuration_.get(); }
    VLPadsAppStrategy* getAppStrategy() const { return appStrategy_.get(); }
    /// Never null: without a product factory, one that builds nothing.
    VLFactory* getFactory();

    engine::Scene* getGDPRScene() override;
    engine::Scene* getIDFAScene() override;

    // Kits.
    /// The id of the kit that is installed from the app's own assets.
    const std::string& getDefaultKitId() const { return defaultKitId_; }
    /// Installs the default kit. It counts as downloaded only when that worked.
    virtual void copyDefaultKit();
    /// The kit stored last, else the default kit, else null. Sets its selected flag.
    VLPadsKit* getSelectedKit();
    void saveSelectedKit(const VLPadsKit* kit);
    /// Selects the catalogue kit with that id.
    void saveSelectedKitById(const std::string& id);
    /// Flips the favourite flag, posts `velmolib::Event::DbUpdated` and saves the catalogue.
    void favoriteKit(VLPadsKit* kit);
    /// Writes the user-kits file. False, with the old file kept, when it cannot be written.
    bool saveUserKitsDB();
    /// Puts the kit into the user-kits table and writes the file. When that fails the table is left as it was, and the
    /// result is false.
    bool storeUserKit(VLUserKit* kit);
    /// Sets every catalogue kit's downloaded flag by what is on disk.
    void updateDownloadedKits();
    /// Whether the kit can be opened from its files. A kit whose pads data file is gone or damaged counts as not
    /// downloaded from then on, and the default kit is installed again when it is missing.
    bool confirmDownloaded(VLPadsKit* kit);
    /// Unzips an archive into the kit's folder. False, and the folder as it was, unless that leaves a whole kit. A file
    /// that stands where the kit needs a folder is set aside first.
    bool unpackKit(VLPadsKit* kit, const std::string& zipPath);
    /// Decides for good where a catalogue kit that is about to be downloaded lies, and saves the catalogue with it.
    void settleKitFolder(VLKit* kit);
    /// How a kit's archive is unzipped: into the names of the path resolver, and kept only when the kit is whole,
    /// its pads data file readable and every sound loadable within a pad's length; one that is too long makes the kit
    /// too large rather than damaged. A file, or a link out of the data folder, in the place of the kit's folder or of
    /// its sounds folder is first renamed out of the way.
    VLStagedUnzip::Options getKitArchiveOptions(VLPadsKit* kit) const;
    /// Posts `velmolib::Event::AppNotification`.
    void onNotification(const std::string& kitId, const std::string& title, const std::string& message);

    // Counters. Each increment returns the new count.
    int getGameStartCount() const;
    int incrementGameStartCount();
    int getInterstitialCount() const;
    int incrementInterstitialCount();
    int getKitSelectionsCount() const;
    int incrementKitSelectionsCount();

    // First runs.
    bool shouldShowWalkthrough() const;
    virtual bool shouldShowFirstOpen() const;
    void setShouldSHowFirstOpen(bool show);
    bool shouldShowTutorialFirstOpen() const;
    void setShouldShowTutorialFirstOpen(bool show);
    bool shouldShowLessonFirstOpen() const;
    void setShouldShowLessonFirstOpen(bool show);
    int getTutorialMode() const;
    /// Becoming ready posts `velmolib::Event::OnAppReady`. Ignored while the first-open guide is due.
    void setAppReady(bool ready);

    // The rate-app prompt.
    /// Due at the configured start and at every interval after it; with an interval of 0, only once.
    bool shouldShowRateApp() const;
    /// Lasts until the app ends.
    void setShowedRateApp(bool showed) { showedRateApp_ = showed; }
    bool hasUserFeedback() const;
    void userGaveFeedback(bool gave);

    // Migrations from the older app.
    bool needsToMigrateKits() const;
    void setMigratedKits();
    bool needsToMigrateRecordings() const;
    void setMigratedRecordings();

    // How long the open kit has been played. Times are milliseconds.
    void startTrackingKit();
    void resetTrackingKit();
    int stopTrackingKit();
    int getKitEngagement() const;
    bool isTrackingKit() const;

    // Live ops.
    bool isOnLiveOpsSeason() const;
    /// Whether the season's modal is due. Forgets a modal that was postponed or whose season is over.
    bool shouldShowLiveOps();
    bool shouldRetryLiveOps() const;
    void setHasShowedLiveOpsModal();
    void resetShowedLiveOpsModal();
    /// Postpones the modal, counting from this start.
    void setRetryLiveOps();
    bool isIsLiveOpsShowedInSession() const { return liveOpsShowedInSession_; }
    void setIsLiveOpsShowedInSession(bool showed) { liveOpsShowedInSession_ = showed; }
    /// Whether the play screen should load the season's skin with the next kit.
    bool shouldLoadLOSkin() const { return loadLiveOpsSkin_; }
    void setLoadLOSkinWithLOKit(bool load) { loadLiveOpsSkin_ = load; }
    /// Appends the season's skin, when it has one.
    virtual void addLiveOpsSkins(VLPadSkinList& skins);
    /// The season's skin, which is null when it is not registered; outside a season, the selected skin.
    virtual VLPadSkin* getLiveOpsSkin();

protected:
    VLPadsAppManager();

    virtual void initializeSkins() = 0;
    virtual void initializeTutorialParser() = 0;

    std::string defaultKitId_;
    std::unique_ptr<VLSkinManager> skinManager_;
    std::unique_ptr<VLUserKitJsonParser> userKitParser_;
    engine::RefPtr<VLKitPadsParser> kitPadsParser_;
    std::unique_ptr<VLFeedbackParser> feedbackParser_;
    std::unique_ptr<pads::KitTutorialParser> tutorialParser_;
    std::unique_ptr<pads::Configuration> configuration_;
    std::unique_ptr<VLFactory> factory_;
    std::unique_ptr<VLPadsAppStrategy> appStrategy_;
    std::string recordingsMigrationKey_;
    std::string kitsMigrationKey_;
    VLEventTokens tokens_;

private:
    void loadCatalogue();
    /// Adds the kits of a stored catalogue that are on the disk and not in the catalogue, with their places in it.
    /// True when there were any.
    bool keepDownloadedKits(const VLFetchResponse& stored);
    void loadUserKits();

    VLPadsFileManager fileManager_;
    std::unique_ptr<pads::TutorialRecorderManager> tutorialRecorder_;
    std::unique_ptr<VLTimer> engagementTimer_;
    bool initialized_ = false;
    bool showedRateApp_ = false;
    bool liveOpsShowedInSession_ = false;
    bool loadLiveOpsSkin_ = false;
};
