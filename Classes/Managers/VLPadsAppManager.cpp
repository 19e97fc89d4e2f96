#include "Managers/VLPadsAppManager.h"

#include "Audio/VLAudioLoader.h"
#include "Audio/VLSynthItem.h"
#include "Managers/TutorialRecorderManager.h"
#include "Managers/VLAppEvents.h"
#include "Managers/VLFactory.h"
#include "Managers/VLPadsApi.h"
#include "Managers/VLPadsConfiguration.h"
#include "Managers/VLPadsDBManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Managers/VLSkinManager.h"
#include "Migrations/VLUserKitFoldersMigration.h"
#include "Misc/VLDebug.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLPath.h"
#include "Misc/VLString.h"
#include "Misc/VLTimer.h"
#include "Misc/VLUserData.h"
#include "Models/KitTutorialParser.h"
#include "Models/Parsers/VLFeedbackParser.h"
#include "Models/Parsers/VLFetchResponseJSONParser.h"
#include "Models/Parsers/VLKitPadsParser.h"
#include "Models/Parsers/VLUserKitJsonParser.h"
#include "Models/VLPadsKit.h"
#include "Network/VLStagedUnzip.h"
#include "Scenes/VLGdprScene.h"
#include "Strategies/VLPadsAppStrategy.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr const char* UserKitsKey = "result";

const VLFetchResponse* readCatalogue(const VLFetchResponseJSONParser& parser, const std::string& path) {
    auto document = VLJson::document();
    VLJson::parseFile(path, document);
    return parser.parse(document);
}

/// False when the stored catalogue is not one that the app writes: a damaged file, whose time stamp means nothing.
/// Whenever it is UTF-8 JSON, it is in `document`.
bool readStoredCatalogue(const VLFetchResponseJSONParser& parser, const std::string& path, VLJson::Document& document) {
    const std::string text = VLFile::readString(path, VLJson::MaxFileBytes);
    // The app writes UTF-8 alone.
    return VLString::isUtf8(text) && VLJson::parse(text, document) && parser.isIntact(document);
}

void keepCatalogueAside(const std::string& path) {
    std::string failure;
    const std::string aside = VLFile::keepAside(path, failure);
    VLDebug::error("VLPadsDBManager", aside.empty()
                                          ? "The stored catalogue is damaged, and could not be kept aside: " + failure
                                          : "The stored catalogue is damaged, so it is kept as " + aside +
                                                " and the shipped one takes its place.");
}

/// True when any kit of `to` became a favourite.
bool copyFavorites(const VLFetchResponse& from, const VLFetchResponse& to) {
    bool copied = false;
    for (const auto& [id, kit] : from.kits) {
        auto* successor = static_cast<VLPadsKit*>(findRecord(to.kits, id));
        if (successor && static_cast<const VLPadsKit&>(*kit).isFavorite()) {
            successor->setIsFavorite(true);
            copied = true;
        }
    }
    return copied;
}

} // namespace

VLPadsAppManager::VLPadsAppManager() = default;
VLPadsAppManager::~VLPadsAppManager() = default;

bool VLPadsAppManager::init() {
    if (!VLAppManager::init())
        return false;
    VLDebug::log("VLPadsAppManager", "GameStartCount: " + std::to_string(incrementGameStartCount()), true);
    return true;
}

bool VLPadsAppManager::initialize() {
    if (std::exchange(initialized_, true))
        return false;
    VL_TRACE();
    tutorialRecorder_ = std::make_unique<pads::TutorialRecorderManager>();
    initializeTutorialParser();

    loadCatalogue();
    loadUserKits();
    updateDownloadedKits();
    if (database_->getDownloadedKits().empty())
        copyDefaultKit();

    initializeSkins();
    engagementTimer_ = std::make_unique<VLTimer>();
    updateKits();
    return true;
}

void VLPadsAppManager::loadCatalogue() {
    const std::string storedPath = getPathResolver()->getDBPath();
    const std::string initialPath = getPathResolver()->getInitialDBResourcePath();
    const VLFetchResponse* initial = readCatalogue(*fetchParser_, initialPath);
    const bool exists = VLFile::exists(storedPath);
    auto document = VLJson::document();
    const bool intact = exists && readStoredCatalogue(*fetchParser_, storedPath, document);
    // What can be read of a damaged one still tells the favourites.
    const VLFetchResponse* stored = exists ? fetchParser_->parse(document) : nullptr;
    if (intact && stored->fetchTimestamp >= initial->fetchTimestamp)
        return updateDatabase(stored);

    if (!exists)
        VLDebug::log("VLPadsDBManager", "copying default db");
    else if (!intact)
        keepCatalogueAside(storedPath);
    updateDatabase(initial);
    // The favourites are stored nowhere else, and must outlive an update of the app, as must the songs on the disk.
    // A damaged one's names may lead to another song's folder, so its songs wait for the service.
    const bool favorites = stored && copyFavorites(*stored, *initial);
    if ((intact && keepDownloadedKits(*stored)) || favorites)
        saveDatabase();
    else
        VLFile::copy(initialPath, storedPath);
}

bool VLPadsAppManager::keepDownloadedKits(const VLFetchResponse& stored) {
    const auto kept = engine::makeRef<VLFetchResponse>();
    kept->fetchTimestamp = database_->getFetchTimestamp();
    for (const auto& [id, kit] : stored.kits) {
        if (!database_->getKit(id) && kitPadsParser_->canRead(kit))
            kept->kits.emplace(id, kit);
    }
    // With its places in the library.
    for (const auto& [id, link] : stored.kitCategories) {
        if (!findRecord(kept->kits, link->getKitId()) || findRecord(database_->getKitCategoriesTable(), id))
            continue;
        kept->kitCategories.emplace(id, link);
        VLCategory* category = findRecord(stored.categories, link->getCategoryId());
        if (category && !database_->getCategory(category->getId()))
            kept->categories.emplace(category->getId(), category);
    }
    if (kept->kits.empty())
        return false;
    VLDebug::log("VLPadsDBManager", std::to_string(kept->kits.size()) + " downloaded kits stay in the catalogue.");
    updateDatabase(kept);
    return true;
}

void VLPadsAppManager::loadUserKits() {
    const std::string path = getPathResolver()->getUserKitDBPath();
    auto document = VLJson::document();
    if (!VLFile::exists(path) || !VLJson::parseFile(path, document))
        return;
    const VLUserKitList kits = userKitParser_->parseList(VLJson::getArray(document, UserKitsKey));
    VLUserKitFoldersMigration(*getPathResolver(), *database_, kits).execute({});
    for (VLUserKit* kit : kits) {
        // A record outlives its files when the app dies, or the disk is full, as the kit is deleted.
        kit->setIsDownloaded(kitPadsParser_->canRead(kit));
        getDatabase()->addOrUpdateUserKit(kit);
    }
}

bool VLPadsAppManager::saveUserKitsDB() {
    auto document = VLJson::document();
    auto kits = VLJson::array();
    for (const auto& [id, kit] : getDatabase()->getUserKitsTable()) {
        if (!kit->isDeleted())
            VLJson::append(document, kits, userKitParser_->toJson(kit, document));
    }
    VLJson::set(document, UserKitsKey, kits);
    const bool saved = VLJson::save(document, getPathResolver()->getUserKitDBPath());
    VLDebug::ensure(saved, "Could not save the user kits.");
    return saved;
}

bool VLPadsAppManager::storeUserKit(VLUserKit* kit) {
    VLPadsDBManager* database = getDatabase();
    const VLUserKit* stored = database->getUserKit(kit->getId());
    const engine::RefPtr<VLUserKit> before = stored ? engine::makeRef<VLUserKit>(*stored) : nullptr;
    database->addOrUpdateUserKit(kit);
    if (saveUserKitsDB())
        return true;
    // A kit that is not in the file would be gone after a restart, so it is not shown as kept now.
    if (before)
        database->addOrUpdateUserKit(before);
    else
        database->deleteUserKit(kit);
    return false;
}

VLPadsApi* VLPadsAppManager::getApi() const {
    return static_cast<VLPadsApi*>(api_.get());
}

VLPadsDBManager* VLPadsAppManager::getDatabase() const {
    return static_cast<VLPadsDBManager*>(database_.get());
}

VLPadsPathResolver* VLPadsAppManager::getPathResolver() const {
    return static_cast<VLPadsPathResolver*>(pathResolver_.get());
}

VLFactory* VLPadsAppManager::getFactory() {
    if (!factory_)
        factory_ = std::make_unique<VLFactory>();
    return factory_.get();
}

void VLPadsAppManager::updateDownloadedKits() {
    for (VLKit* kit : database_->getKits())
        kit->setIsDownloaded(kitPadsParser_->canRead(kit));
}

bool VLPadsAppManager::confirmDownloaded(VLPadsKit* kit) {
    if (kit->isDownloaded() && !kitPadsParser_->canRead(kit)) {
        VLDebug::warn(VL_TAG, "The pads data file of " + kit->getName() + " is gone or damaged.", true);
        kit->setIsDownloaded(false);
    }
    if (!kit->isDownloaded() && kit == database_->getKit(defaultKitId_))
        copyDefaultKit();
    return kit->isDownloaded();
}

bool VLPadsAppManager::unpackKit(VLPadsKit* kit, const std::string& zipPath) {
    // All or nothing, since the next start takes the pads data file as proof of a whole kit.
    const std::string destination = getPathResolver()->getUnzipDestination(kit);
    auto failure = VLZip::Failure::None;
    if (VLStagedUnzip::unzip(zipPath, destination, getKitArchiveOptions(kit), &failure))
        return true;
    return failure == VLZip::Failure::Unwritable && setAsideWhatBlocks(kit) &&
           VLStagedUnzip::unzip(zipPath, destination, getKitArchiveOptions(kit));
}

bool VLPadsAppManager::setAsideWhatBlocks(const VLPadsKit* kit) const {
    const VLPadsPathResolver* paths = getPathResolver();
    bool setAside = false;
    for (std::string folder : {paths->getKitPath(kit), VLPath::removeLastComponent(paths->getDataJsonPath(kit))}) {
        while (folder.ends_with('/'))
            folder.pop_back();
        std::error_code failure;
        const auto type = std::filesystem::symlink_status(folder, failure).type();
        if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::directory)
            continue;
        // Renamed, never deleted: it is not the app's, and may be the player's.
        const std::string aside = folder + ".in-the-way-" + VLString::uuid();
        std::filesystem::rename(folder, aside, failure);
        if (failure)
            return false;
        VLDebug::warn(VL_TAG, "A file stood where a folder of " + kit->getName() + " goes; it is now " + aside, true);
        setAside = true;
    }
    return setAside;
}

VLStagedUnzip::Options VLPadsAppManager::getKitArchiveOptions(VLPadsKit* kit) const {
    const engine::RefPtr<VLPadsKit> held(kit);
    const engine::RefPtr<VLPadsPathResolver> paths(getPathResolver());
    const engine::RefPtr<VLKitPadsParser> parser(kitPadsParser_);
    return {
        .name = [held, paths](const std::string& entry) { return paths->getArchiveEntryPath(held, entry); },
        .accept =
            [held, parser] {
                if (!parser->canRead(held))
                    return VLZip::Failure::Damaged;
                held->pads.clear();
                parser->parse(held);
                bool tooLong = false;
                std::int64_t total = 0;
                for (const auto& [index, pad] : held->pads) {
                    const std::string& sound = pad->getFilePath();
                    // The archive arrived whole: a sound that does not decode is the song's, not the download's, and
                    // costs only its own pad.
                    const std::optional<std::int64_t> samples = VLAudioLoader::countSamples(sound);
                    if (!samples)
                        VLDebug::warn(VL_TAG,
                                      "A sound of " + held->getName() +
                                          " cannot be played, so its pad is silent: " + sound,
                                      true);
                    tooLong = tooLong || samples > VLSynthItem::MaxSamples;
                    total += samples.value_or(0);
                }
                return tooLong || total > VLSynthItem::MaxKitSamples ? VLZip::Failure::TooLarge : VLZip::Failure::None;
            },
    };
}

void VLPadsAppManager::copyDefaultKit() {
    auto* kit = static_cast<VLPadsKit*>(database_->getKit(defaultKitId_));
    if (!kit)
        return;
    const VLPadsPathResolver* paths = getPathResolver();
    VLFile::copy(paths->getInitialTutorialResourcePath(), paths->getTutorialPath(kit));
    if (unpackKit(kit, paths->getInitialKitResourcePath()))
        kit->setIsDownloaded(true);
}

VLPadsKit* VLPadsAppManager::getSelectedKit() {
    const VLUserData* userData = VLUserData::shared();
    const std::string userKitId = userData->getString(kSelectedUserKitId, "");
    VLKit* kit = userKitId.empty() ? database_->getKit(userData->getString(kSelectedKitId, defaultKitId_))
                                   : getDatabase()->getUserKit(userKitId);
    if (!kit)
        kit = database_->getKit(defaultKitId_);
    if (!kit)
        return nullptr;

    if (kit->getId() == defaultKitId_ && !kit->isDownloaded())
        copyDefaultKit();
    auto* padsKit = static_cast<VLPadsKit*>(kit);
    padsKit->setIsSelected(true);
    return padsKit;
}

void VLPadsAppManager::saveSelectedKit(const VLPadsKit* kit) {
    if (dynamic_cast<const VLUserKit*>(kit))
        VLUserData::shared()->setString(kSelectedUserKitId, kit->getId(), true);
    else
        saveSelectedKitById(kit->getId());
}

void VLPadsAppManager::saveSelectedKitById(const std::string& id) {
    VLUserData::shared()->remove(kSelectedUserKitId);
    VLUserData::shared()->setString(kSelectedKitId, id, true);
}

void VLPadsAppManager::favoriteKit(VLPadsKit* kit) {
    kit->setIsFavorite(!kit->isFavorite());
    VLEventBus::shared()->post(velmolib::Event::DbUpdated{});
    saveDatabase();
}

void VLPadsAppManager::onNotification(const std::string& kitId, const std::string& title, const std::string& message) {
    VLEventBus::shared()->post(velmolib::Event::AppNotification{database_->getKit(kitId), title, message});
}

engine::Scene* VLPadsAppManager::getGDPRScene() {
    auto params = std::make_unique<VLGdprSceneParams>();
    params->packagePath = LibraryPackagePath;
    params->packageName = "GdprPortrait";
    params->acceptButtonPath = "btnAccept";
    params->notAcceptButtonPath = "btnDoNotAccept";
    return VLGdprScene::create(std::move(params));
}

engine::Scene* VLPadsAppManager::getIDFAScene() {
    return nullptr;
}
