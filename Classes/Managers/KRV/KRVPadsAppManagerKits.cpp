// The default kit and the recent kits.

#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Managers/KRV/KRVPathResolver.h"
#include "Misc/VLDebug.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLJsonFile.h"
#include "Misc/VLString.h"
#include "Models/KRVKit.h"
#include "RemoteConfig/VLRemoteConfig.h"

#include <algorithm>

namespace {

const std::string DefaultKitsFolder = "initial/krv/lessons/";
constexpr const char* RecentKitsKey = "recent_kits";
constexpr size_t MaxRecentKits = 12;

} // namespace

// Picks the id that getDefaultSchoolModeKit later looks up in the database, so it has to run
// before copyDefaultKit for the remote choice to count.
void KRVPadsAppManager::checkDefaultKit() {
    VL_TRACE();
    auto config = VLJson::document();
    VLJson::parseFile(DefaultKitsFolder + "default_kit_config.json", config);
    const auto entries = VLJson::getArray(config, "kits").GetArray();
    // An empty list leaves defaultKitId_ as it was, and keeps entries[0] below from being read.
    if (entries.Empty())
        return VLDebug::error(VL_TAG, "The app has no default kit.", true);

    const std::string wanted = VLRemoteConfig::shared()->getString("initial_kit_name", "");
    const auto match = std::find_if(entries.begin(), entries.end(), [&](const rapidjson::Value& entry) {
        return VLJson::getString(entry, "file_name_prefix") == wanted;
    });
    // Without a match the first entry wins, so the order in the JSON file decides the fallback.
    // With prefixes "a" and "b" listed, a wanted "b" takes the second entry's "prod", and a wanted
    // "c" takes the first's.
    const bool found = match != entries.end();
    defaultKitId_ = VLJson::getString(found ? *match : entries[0], "prod");
    VLDebug::log(
        VL_TAG, (found ? "Found default kit: " : "Did not found default kit, using first kit: ") + defaultKitId_, true);
}

void KRVPadsAppManager::copyDefaultKit() {
    VL_TRACE();
    VLPadsKit* kit = getDefaultSchoolModeKit();
    if (!kit || kit->isDownloaded())
        return;

    // The asset names derive from the kit's name: "Night Drive" gives night_drive_sounds.zip and
    // night_drive_lesson.json. Renaming the kit in the catalogue therefore requires renaming both
    // assets.
    const std::string prefix = DefaultKitsFolder + VLString::lowercased(VLString::replacing(kit->getName(), " ", "_"));
    if (!unpackKit(kit, prefix + "_sounds.zip"))
        return VLDebug::error(VL_TAG, "Could not install the default kit " + kit->getName(), true);
    // A kit installed again keeps lessons that may be newer than the app's.
    if (!VLFile::exists(getPathResolver()->getLessonPath(kit)))
        VLFile::copy(prefix + "_lesson.json", getPathResolver()->getLessonPath(kit));
    // Set last, so a failed unpacking leaves the flag unset and a later call tries again.
    kit->setIsDownloaded(true);
}

VLPadsKit* KRVPadsAppManager::getDefaultSchoolModeKit() const {
    return static_cast<VLPadsKit*>(getDatabase()->getKit(defaultKitId_));
}

void KRVPadsAppManager::loadRecentKits() {
    // Created before the early return, because saveRecentKits writes through it even when no list
    // could be read. Adding or removing a kit thus requires this method to have run.
    recentKitsFile_ = std::make_unique<VLJsonFile>(KRVPathResolver::RecentKitsFileName);
    rapidjson::Value ids;
    if (!recentKitsFile_->tryGet(RecentKitsKey, &ids) || !ids.IsArray())
        return;
    for (const auto& id : ids.GetArray()) {
        if (id.IsString() && recentKits_.size() < MaxRecentKits)
            recentKits_.emplace_back(id.GetString());
    }
}

void KRVPadsAppManager::addRecentKit(const KRVKit* kit) {
    const auto listed = std::find(recentKits_.begin(), recentKits_.end(), kit->getId());
    if (listed != recentKits_.end()) {
        // With A, B, C listed, adding C gives C, B, A. A kit already in front swaps with itself.
        std::iter_swap(recentKits_.begin(), listed);
    } else {
        // Makes room before the insertion, so a full list of twelve loses its last id and stays at
        // twelve.
        if (recentKits_.size() >= MaxRecentKits)
            recentKits_.pop_back();
        recentKits_.insert(recentKits_.begin(), kit->getId());
    }
    saveRecentKits();
}

void KRVPadsAppManager::removeRecentKit(const KRVKit* kit) {
    std::erase(recentKits_, kit->getId());
    saveRecentKits();
}

void KRVPadsAppManager::saveRecentKits() {
    recentKitsFile_->set(RecentKitsKey, recentKits_);
    VLDebug::ensure(recentKitsFile_->save(), "Could not save the recent kits.");
}
