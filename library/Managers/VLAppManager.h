#pragma once

#include "engine/Ref.h"

#include <memory>
#include <string>

namespace engine {
class HttpRequest;
class Scene;
} // namespace engine

class VLAPI;
class VLDBManager;
class VLFetchResponse;
class VLFetchResponseJSONParser;
class VLPathResolver;

/// The process-wide owner of the catalogue and its services, of the consent flags, and of the choice
/// of first scenes. Engine thread only. Scenes are returned autoreleased, or null.
class VLAppManager : public engine::Ref {
public:
    /// The one app manager; null until the product has made it.
    static VLAppManager* _sharedInstance;
    static VLAppManager* shared() { return _sharedInstance; }

    ~VLAppManager() override;

    /// Builds the services.
    virtual bool init();

    VLAPI* getApi() const { return api_.get(); }
    VLDBManager* getDatabase() const { return database_; }
    VLPathResolver* getPathResolver() const { return pathResolver_; }
    VLFetchResponseJSONParser* getFetchParser() const { return fetchParser_.get(); }

    /// Asks the server for catalogue changes. When there are any, they are merged and saved, and
    /// `velmolib::Event::DbUpdated` is posted. A failed request changes nothing.
    void updateKits();
    void updateDatabase(const VLFetchResponse* response);
    /// Writes the catalogue file, unless a damaged one that could not be kept aside is in its place.
    void saveDatabase();
    /// Renames a damaged catalogue file to one beside it, so that no save replaces it. While it cannot be renamed,
    /// nothing is saved over it, and each save tries the rename again. False while it is still in the way.
    bool keepDamagedCatalogueAside();
    /// False while a damaged catalogue file that could not be kept aside is in the place of the catalogue.
    bool mayWriteCatalogue();

    /// The first scene of all.
    virtual engine::Scene* getEntryScreen();
    virtual engine::Scene* getSplashScene() = 0;
    /// The library's logo splash.
    engine::Scene* getVelmoSplashScene();
    virtual engine::Scene* getGDPRScene() = 0;
    virtual engine::Scene* getIDFAScene() = 0;
    /// The scene that follows the splash and consent scenes.
    virtual engine::Scene* getInitialScene() = 0;

    /// True until the user has declined.
    bool userConsent() const;
    /// Whether the user has answered the consent question at all.
    bool wasGDPRAlreadyShowed() const;
    /// Stores the answer, and starts ads and attribution with it.
    void setUserConsent(bool consent);
    /// Whether the consent geo-check is still to be asked.
    bool shouldCheckGDPRRequirement() const;
    void setShouldCheckGDPRRequirement(bool check);
    bool isGDPRRequired() const;
    void setGDPRRequired(bool required);

    /// Whether the device language is Chinese.
    bool isChina() const;

    /// Whether notifications may be acted on at once.
    bool isAppReady() const { return appReady_; }

protected:
    /// The folder of the library's own UI packages.
    static constexpr const char* LibraryPackagePath = "velmolib/fairy/";

    VLAppManager();

    virtual void initializeFetchParser() = 0;
    virtual void initializePathResolver() = 0;
    virtual void initializeDB() = 0;
    virtual void initializeAPI() = 0;

    std::unique_ptr<VLAPI> api_;
    engine::RefPtr<VLDBManager> database_;
    engine::RefPtr<VLPathResolver> pathResolver_;
    std::string consentKey_;
    std::string consentCheckKey_;
    std::unique_ptr<VLFetchResponseJSONParser> fetchParser_;
    bool appReady_ = false;

private:
    void onKitsFetched(const VLFetchResponse* response);

    engine::RefPtr<engine::HttpRequest> fetchRequest_;
    bool damagedCatalogueInPlace_ = false;
};
