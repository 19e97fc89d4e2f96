/*
 * Keeps the catalogue up to date and stores the consent answers. A fetched response is merged into
 * the database, announced on the event bus and then saved as JSON from a snapshot. A catalogue
 * file marked as damaged blocks saving until it has been renamed or is gone. Subclasses supply the
 * services through the hooks that `init` calls, and `updateKits` and the save path use those
 * services unchecked, so `init` has to come first.
 */
#include "Managers/VLAppManager.h"

#include "API/VLAPI.h"
#include "Ads/VLAds.h"
#include "Analytics/VLAdjust.h"
#include "Managers/VLAppEvents.h"
#include "Managers/VLDBManager.h"
#include "Managers/VLPathResolver.h"
#include "Misc/VLDebug.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLLocalization.h"
#include "Misc/VLString.h"
#include "Misc/VLUserData.h"
#include "Models/Parsers/VLFetchResponseJSONParser.h"
#include "Models/VLFetchResponse.h"
#include "Models/VLKit.h"
#include "Scene/VLLibrarySplashScene.h"

#include <filesystem>

namespace {

constexpr const char* GDPRRequiredKey = "is_gdpr_required";
constexpr float LogoSeconds = 3;

} // namespace

VLAppManager* VLAppManager::_sharedInstance = nullptr;

VLAppManager::VLAppManager() = default;

VLAppManager::~VLAppManager() {
    // Reading the reply needs the fetch parser, which goes with this object.
    if (fetchRequest_)
        fetchRequest_->setResponseCallback({});
    // Leaves the pointer alone when it already names another manager.
    if (_sharedInstance == this)
        _sharedInstance = nullptr;
}

bool VLAppManager::init() {
    // The order is fixed, so each hook can use what the earlier ones have built; `initializeAPI`
    // runs last and finds the parser, the paths and the database in place.
    initializeFetchParser();
    initializePathResolver();
    initializeDB();
    initializeAPI();
    return true;
}

void VLAppManager::updateKits() {
    // The newer request asks for everything that the older one would bring.
    if (fetchRequest_)
        fetchRequest_->setResponseCallback({});
    // The callback holds a bare `this`, which is why the destructor detaches it from a request
    // that is still running.
    fetchRequest_ = api_->fetchKits(database_->getFetchTimestamp(),
                                    [this](const VLFetchResponse* response) { onKitsFetched(response); });
}

void VLAppManager::onKitsFetched(const VLFetchResponse* response) {
    VLDebug::log(VL_TAG, "BEGIN - fetchKits callback", true);
    if (!response) {
        VLDebug::log(VL_TAG, "END - fetchResponse was nullptr", true);
        return;
    }
    // An equal timestamp means that nothing is new: with 500 stored and 500 received, nothing is
    // merged, posted or saved. Any other value is taken, even a lower one.
    if (response->fetchTimestamp != database_->getFetchTimestamp()) {
        VLDebug::log(VL_TAG, "fetchResponse->timestamp != _database->getFetchTimestamp()", true);
        // Where a kit lies is the app's own to decide, once.
        for (const auto& [id, kit] : response->kits)
            kit->setFolder({});
        // Merged before the post, so that listeners to `DbUpdated` find the new catalogue.
        updateDatabase(response);
        VLEventBus::shared()->post(velmolib::Event::DbUpdated{});
        saveDatabase();
    }
    VLDebug::log(VL_TAG, "END - fetchKits callback", true);
}

void VLAppManager::updateDatabase(const VLFetchResponse* response) {
    database_->updateWithResponse(response);
}

void VLAppManager::saveDatabase() {
    if (!mayWriteCatalogue())
        return;
    // The parser writes a `VLFetchResponse`, so the database first copies its state into a fresh
    // one.
    const auto snapshot = engine::makeRef<VLFetchResponse>();
    database_->save(*snapshot);
    auto document = VLJson::document();
    fetchParser_->toJson(snapshot, document);
    VLDebug::ensure(VLJson::save(document, pathResolver_->getDBPath()), "Could not save the catalogue.");
}

bool VLAppManager::keepDamagedCatalogueAside() {
    const std::string path = pathResolver_->getDBPath();
    std::error_code unseen;
    // `symlink_status` does not follow links, so a link whose target is gone still counts as a
    // file in the way. An error other than "not found" also leads on to the rename attempt.
    if (std::filesystem::symlink_status(path, unseen).type() == std::filesystem::file_type::not_found) {
        damagedCatalogueInPlace_ = false;
        return true;
    }
    std::string failure;
    const std::string aside = VLFile::keepAside(path, failure);
    // An empty name means that the rename failed, so the flag stays set and the next save tries
    // again.
    damagedCatalogueInPlace_ = aside.empty();
    VLDebug::error("VLPadsDBManager", aside.empty() ? "The stored catalogue is damaged, and could not be kept aside, "
                                                      "so nothing is saved over it: " +
                                                          failure
                                                    : "The stored catalogue is damaged, so it is kept as " + aside +
                                                          " and the shipped one takes its place.");
    return !damagedCatalogueInPlace_;
}

// More than a query: while the flag is set, each call tries the rename, and a success clears the
// way for the save that asked.
bool VLAppManager::mayWriteCatalogue() {
    return !damagedCatalogueInPlace_ || keepDamagedCatalogueAside();
}

engine::Scene* VLAppManager::getEntryScreen() {
    return getVelmoSplashScene();
}

engine::Scene* VLAppManager::getVelmoSplashScene() {
    auto params = std::make_unique<velmolib::VLSplashSceneParams>();
    params->packagePath = LibraryPackagePath;
    params->packageName = "VelmoSplash";
    params->duration = LogoSeconds;
    return velmolib::VLSplashScene::create(std::move(params));
}

bool VLAppManager::userConsent() const {
    return VLUserData::shared()->getBool(consentKey_, true);
}

// Tests that the key exists and not its value, so a refusal counts as an answer too.
// `userConsent()` alone cannot tell acceptance from no answer, as both give true.
bool VLAppManager::wasGDPRAlreadyShowed() const {
    return VLUserData::shared()->hasKey(consentKey_);
}

void VLAppManager::setUserConsent(bool consent) {
    // Stored before the services start, so that anything reading `userConsent()` during their
    // start gets the new answer.
    VLUserData::shared()->setBool(consentKey_, consent, true);
    VLAds::shared()->initialize(consent);
    VLAdjust::shared()->initialize(consent);
}

bool VLAppManager::shouldCheckGDPRRequirement() const {
    return VLUserData::shared()->getBool(consentCheckKey_, true);
}

void VLAppManager::setShouldCheckGDPRRequirement(bool check) {
    VLUserData::shared()->setBool(consentCheckKey_, check, true);
}

bool VLAppManager::isGDPRRequired() const {
    return VLUserData::shared()->getBool(GDPRRequiredKey, false);
}

void VLAppManager::setGDPRRequired(bool required) {
    VLUserData::shared()->setBool(GDPRRequiredKey, required, true);
}

bool VLAppManager::isChina() const {
    // Matches "zh" anywhere and in either case, so both "zh-Hans" and "ZH_TW" count.
    return VLString::containsIgnoreCase(VLLocalization::shared()->getDeviceLanguage(), "zh");
}
