#pragma once

#include "Managers/VLPadsAppManager.h"

#include <functional>
#include <vector>

namespace krv {
class AppStrategy;
class Configuration;
} // namespace krv

class KRVDBManager;
class KRVFactory;
class KRVKit;
class KRVPathResolver;
class VLJsonFile;

/// Korvo's app manager. Make it with `engine::create`, keep it, and call `initialize`.
class KRVPadsAppManager : public VLPadsAppManager {
public:
    static KRVPadsAppManager* shared() { return static_cast<KRVPadsAppManager*>(_sharedInstance); }

    KRVPadsAppManager();
    ~KRVPadsAppManager() override;

    /// Also makes this the shared instance.
    bool init() override;

    KRVDBManager* getDatabase() const;
    KRVPathResolver* getPathResolver() const;
    krv::Configuration* getConfiguration() const;
    krv::AppStrategy* getAppStrategy() const;
    KRVFactory* getFactory() const;

    engine::Scene* getEntryScreen() override;
    /// The season's splash, when it has one.
    engine::Scene* getSplashScene() override;
    engine::Scene* getGDPRScene() override;
    /// Registers the app's fonts, and lets the initial-scene strategy choose.
    engine::Scene* getInitialScene() override;
    /// `onDone` runs when the walkthrough ends.
    engine::Scene* getWalkthroughScene(const std::function<void(bool)>& onDone, const std::string& origin,
                                       bool startFlag);

    /// Chooses the default kit among those in the app's assets, by remote config.
    void checkDefaultKit();
    /// Installs the default kit's sounds and lessons, unless it is on disk already.
    void copyDefaultKit() override;
    /// The default kit; null when the catalogue lacks it.
    VLPadsKit* getDefaultSchoolModeKit() const;

    /// The ids of the kits played last, most recent first; at most twelve.
    const std::vector<std::string>& getRecentKits() const { return recentKits_; }
    /// A kit that is listed already changes places with the first.
    void addRecentKit(const KRVKit* kit);
    void removeRecentKit(const KRVKit* kit);

    void addLiveOpsSkins(VLPadSkinList& skins) override;
    VLPadSkin* getLiveOpsSkin() override;

protected:
    void initializeFetchParser() override;
    void initializePathResolver() override;
    void initializeDB() override;
    void initializeAPI() override;
    void initializeSkins() override;
    void initializeTutorialParser() override;

private:
    void loadRecentKits();
    void saveRecentKits();

    std::unique_ptr<VLJsonFile> recentKitsFile_;
    std::vector<std::string> recentKits_;
};
