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
#include "Models/VLUserKit.h"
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
/// Whenever it is JSON, it is in `document`. Older builds wrote names as the service sent them, in any encoding; those
/// are mended as they are read.
bool readStoredCatalogue(const VLFetchResponseJSONParser& parser, const std::string& path, VLJson::Document& document) {
    const std::string text = VLFile::readString(path, VLJson::MaxFileBytes);
    return VLJson::parse(text, document) && parser.isIntact(document);
}

/// A name that an older build stored as the service sent it named the folder that the song was downloaded to, and
/// its mended name would not: such a song keeps that folder.
void keepFoldersOfUnmendedNames(const VLPadsPathResolver& paths, const VLJson::Document& document,
                                const VLFetchResponse& stored) {
    const rapidjson::Value* kits = VLJson::find(document, "kits");
    if (!kits || !kits->IsArray())
        return;
    for (const rapidjson::Value& value : kits->GetArray()) {
        const std::string name = VLJson::getString(value, "name");
        // Ids are stored as numbers or as text.
        const std::string id = VLJson::hasString(value, "id") ? VLJson::getString(value, "id")
                                                              : std::to_string(VLJson::getLong(value, "id"));
        VLKit* kit = VLString::isUtf8(name) ? nullptr : findRecord(stored.kits, id);
        if (!kit || !kit->getFolder().empty())
            continue;
        const std::string folder = paths.getFolderNameFor(name);
        if (!VLDirectory::exists(VLDirectory::getWritablePath() + folder))
            continue;
        kit->setFolder(folder);
        // Its pads data file is named after the kit too, and is found under the mended name from now on.
        const std::string data = paths.getDataJsonPath(kit);
        const std::string unmended =
            VLPath::join(VLPath::removeLastComponent(data), VLPadsPathResolver::getFileName(name, ".txt"));
        if (!VLFile::exists(data) && VLFile::exists(unmended))
            VLFile::move(unmended, data);
    }
}

/// What stands in the place of a kit's folder and is none, or is a link that leads out of the data folder, through
/// which nothing may be written. Renamed, never deleted: it is not the app's, and may be the player's.
void setAsideWhatBlocks(const VLPadsPathResolver& paths, const VLPadsKit* kit) {
    for (std::string folder : {paths.getKitPath(kit), VLPath::removeLastComponent(paths.getDataJsonPath(kit))}) {
        while (folder.ends_with('/'))
            folder.pop_back();
        std::error_code failure;
        const auto type = std::filesystem::symlink_status(folder, failure).type();
        if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::directory ||
            (type == std::filesystem::file_type::symlink && std::filesystem::is_directory(folder, failure) &&
             !VLDirectory::leadsOutOfWritablePath(folder)))
            continue;
        const std::string aside = folder + ".in-the-way-" + VLString::uuid();
        std::filesystem::rename(folder, aside, failure);
        if (failure) {
            VLDebug::error("VLPadsAppManager", "What stands where a folder of " + kit->getName() +
                                                   " goes could not be set aside: " + failure.message());
            return;
        }
        VLDebug::warn("VLPadsAppManager", "What stood where a folder of " + kit->getName() + " goes is now " + aside,
                      true);
    }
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

/// True when any kit of `to` took the folder that its namesake in `from` was downloaded to.
bool copyFolders(const VLFetchResponse& from, const VLFetchResponse& to) {
    bool copied = false;
    for (const auto& [id, kit] : from.kits) {
        VLKit* successor = findRecord(to.kits, id);
        if (successor && !kit->getFolder().empty()) {
            successor->setFolder(kit->getFolder());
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
    if (intact)
        keepFoldersOfUnmendedNames(*getPathResolver(), document, *stored);
    if (intact && stored->fetchTimestamp >= initial->fetchTimestamp)
        return updateDatabase(stored);

    if (!exists)
        VLDebug::log("VLPadsDBManager", "copying default db");
    else if (!intact)
        keepDamagedCatalogueAside();
    updateDatabase(initial);
    // The favourites are stored nowhere else, and must outlive an update of the app, as must the songs on the disk.
    // A damaged one's names may lead to another song's folder, so its songs wait for the service.
    const bool favorites = stored && copyFavorites(*stored, *initial);
    const bool folders = intact && copyFolders(*stored, *initial);
    if ((intact && keepDownloadedKits(*stored)) || favorites || folders)
        saveDatabase();
    else if (mayWriteCatalogue())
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
    // Songs downloaded before their folders were stored keep the ones they are in: each is found first, then kept.
    std::vector<std::pair<VLKit*, std::string>> found;
    for (VLKit* kit : database_->getKits()) {
        kit->setIsDownloaded(kitPadsParser_->canRead(kit));
        if (kit->isDownloaded() && kit->getFolder().empty() && !dynamic_cast<VLUserKit*>(kit))
            found.emplace_back(kit, getPathResolver()->getKitFolderName(kit));
    }
    for (const auto& [kit, folder] : found)
        kit->setFolder(folder);
    if (!found.empty())
        saveDatabase();
}

void VLPadsAppManager::settleKitFolder(VLKit* kit) {
    if (getPathResolver()->settleKitFolder(kit))
        saveDatabase();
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
    settleKitFolder(kit);
    const std::string destination = getPathResolver()->getUnzipDestination(kit);
    return VLStagedUnzip::unzip(zipPath, destination, getKitArchiveOptions(kit));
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
        .prepare = [held, paths] { setAsideWhatBlocks(*paths, held); },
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
