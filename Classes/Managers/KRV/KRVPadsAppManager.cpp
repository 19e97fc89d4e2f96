/*
 * Assembles the product's variant of the pads app manager: parsers, database, paths, API, skins,
 * configuration, factory and strategy. The initialize methods fill fields with the classes the
 * product uses; init() runs the base init and, if that succeeds, publishes this object as the
 * shared instance and creates the rest. The getters at the end cast fields back to the product's
 * classes, so a field and its getter must change together.
 */
#include "Managers/KRV/KRVPadsAppManager.h"

#include "Managers/KRV/KRVConfiguration.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVFactory.h"
#include "Managers/KRV/KRVPathResolver.h"
#include "Managers/VLPadsApi.h"
#include "Managers/VLSkinManager.h"
#include "Misc/VLDebug.h"
#include "Misc/VLJsonFile.h"
#include "Models/KRVLessonSkin.h"
#include "Models/KitTutorialParser.h"
#include "Models/Parsers/KRVCatalogueParsers.h"
#include "Models/Parsers/VLFeedbackParser.h"
#include "Models/Parsers/VLFetchResponseJSONParser.h"
#include "Models/Parsers/VLKitPadsParser.h"
#include "Models/Parsers/VLUserKitJsonParser.h"
#include "RemoteConfig/VLRemoteConfig.h"
#include "Strategies/KRV/KRVAppStrategy.h"

namespace {

constexpr int ApiVersion = 1;
constexpr const char* ApiScopes = "default,school";
constexpr const char* DefaultSkinName = "padClasses";

} // namespace

KRVPadsAppManager::KRVPadsAppManager() = default;
KRVPadsAppManager::~KRVPadsAppManager() = default;

bool KRVPadsAppManager::init() {
    // Runs once before the listener below exists and again after a successful fetch, when the
    // configuration may have changed.
    checkDefaultKit();
    using velmolib::events::OnRemoteConfigFetched;
    // Registered before VLPadsAppManager::init(), so a fetch that ends during that call is heard
    // too.
    tokens_.listen<OnRemoteConfigFetched>([this](const OnRemoteConfigFetched& event) {
        VLDebug::log(VL_TAG, "Remote config was fetched", true);
        // A failed fetch brings no new values, so the default kit stays as it is.
        if (event.success) {
            checkDefaultKit();
            copyDefaultKit();
        }
    });
    if (!VLPadsAppManager::init())
        return false;
    // Comes after the base init has succeeded, so a failed init does not publish this object here.
    _sharedInstance = this;

    // These keys and the objects below are assigned after the base init has run, so code called
    // from there must not depend on them.
    recordingsMigrationKey_ = "KRV_NativeToCocosRecordingsMigration";
    kitsMigrationKey_ = "KRV_NativeToCocosKitsMigration";
    consentKey_ = "has_user_consent_KRV";
    consentCheckKey_ = "should_request_gdpr_KRV";

    kitPadsParser_ = engine::makeRef<VLKitPadsParser>();
    kitPadsParser_->init(
        {.colorNames = {"azul_loop", "verde", "rosa", "amarelo", "roxo"}, .firstPadNumber = 1, .lastPadNumber = 24});
    configuration_ = std::make_unique<krv::Configuration>();
    factory_ = std::make_unique<KRVFactory>();
    appStrategy_ = std::make_unique<krv::AppStrategy>();
    loadRecentKits();
    return true;
}

void KRVPadsAppManager::initializeFetchParser() {
    constexpr const char* DeletedKey = "deleted";
    VLFetchResponseJSONParserParams params{
        .kits = {std::make_unique<KRVKitJsonParser>(), "kits"},
        .categories = {std::make_unique<KRVCategoryJsonParser>(), "categories"},
        .kitCategories = {std::make_unique<KRVKitCategoryJsonParser>(), "kitCategories"},
        .groupCategories = {std::make_unique<VLGroupCategoryJSONParser>(), "groupCategories"},
        .timestampKey = "detailTimestamp",
    };
    // The parsers are configured while params still owns them; the std::move below hands them to
    // the fetch parser.
    params.kits.parser->setParams({.deletedKey = DeletedKey});
    params.categories.parser->init({.backgroundKey = "urlBackground", .deletedKey = DeletedKey});
    params.kitCategories.parser->init({.deletedKey = DeletedKey});
    params.groupCategories.parser->init({.deletedKey = DeletedKey});
    fetchParser_ = std::make_unique<VLFetchResponseJSONParser>(std::move(params));

    userKitParser_ = std::make_unique<KRVUserKitJsonParser>();
    // Maps the names used by user kits: the author is read from "description", the music from
    // "name" and the id from "key".
    userKitParser_->init({.authorKey = "description", .musicKey = "name", .idKey = "key"});
    feedbackParser_ = std::make_unique<KRFeedbackParser>();
}

void KRVPadsAppManager::initializePathResolver() {
    pathResolver_ = engine::makeRef<KRVPathResolver>();
}

void KRVPadsAppManager::initializeDB() {
    database_ = engine::makeRef<KRVDBManager>();
}

void KRVPadsAppManager::initializeAPI() {
    api_ = std::make_unique<VLPadsApi>(ApiVersion, ApiScopes);
}

void KRVPadsAppManager::initializeSkins() {
    skinManager_ = std::make_unique<VLSkinManager>();
    // The first name selects the default skin and must equal that of a listed one, hence the
    // shared constant.
    skinManager_->init({DefaultSkinName, {padSkinCreator<KRVLessonSkin>(DefaultSkinName)}});
}

void KRVPadsAppManager::initializeTutorialParser() {
    tutorialParser_ = std::make_unique<pads::KitTutorialParser>();
}

// An unchecked cast, which relies on initializeDB() having made a KRVDBManager; a null field gives
// null.
KRVDBManager* KRVPadsAppManager::getDatabase() const {
    return static_cast<KRVDBManager*>(database_.get());
}

KRVPathResolver* KRVPadsAppManager::getPathResolver() const {
    return static_cast<KRVPathResolver*>(pathResolver_.get());
}

// Relies on init() having assigned a krv::Configuration, which happens after the base init.
krv::Configuration* KRVPadsAppManager::getConfiguration() const {
    return static_cast<krv::Configuration*>(configuration_.get());
}

krv::AppStrategy* KRVPadsAppManager::getAppStrategy() const {
    return static_cast<krv::AppStrategy*>(appStrategy_.get());
}

KRVFactory* KRVPadsAppManager::getFactory() const {
    return static_cast<KRVFactory*>(factory_.get());
}
