/*
 * Maps kits and databases to places on disk, in the app's assets and on the server. Writable paths
 * are built from the file names below, and those names also go into the reserved list, so the two
 * must change together. Asset paths are fixed and relative. URLs are joined from a base in the
 * settings and an escaped kit id or name, so their slashes have to agree with that base.
 */
#include "Managers/KRV/KRVPathResolver.h"

#include "API/VLServiceSettings.h"
#include "Application/VLSettings.h"
#include "Misc/VLFile.h"
#include "Misc/VLPath.h"
#include "Models/KRVKit.h"
#include "Models/VLUserKit.h"
#include "Network/VLUrl.h"

namespace {

constexpr const char* CatalogueFileName = "krv.db";
constexpr const char* UserKitsFileName = "krv_user_kits.db";
constexpr const char* PreviewsFolder = "Previews";

} // namespace

std::vector<std::string> KRVPathResolver::getReservedNames() const {
    // Extends the base class's list, so names reserved there stay reserved. A file that this class
    // newly puts in the writable folder belongs here too.
    std::vector<std::string> names = VLPadsPathResolver::getReservedNames();
    names.insert(names.end(), {CatalogueFileName, std::string(CatalogueFileName) + ".unreadable", UserKitsFileName,
                               RecentKitsFileName, PreviewsFolder});
    for (const char* lessonPlot : {"playTimeline", "showtimeTimeline", "segfault_scale", "segfault_opacity"})
        names.push_back(std::string(lessonPlot) + ".svg");
    return names;
}

std::string KRVPathResolver::getDBPath() const {
    return VLFile::getWritablePath(CatalogueFileName);
}

std::string KRVPathResolver::getUserKitDBPath() const {
    return VLFile::getWritablePath(UserKitsFileName);
}

// The id goes into the file name: a kit with id "k7" gets the stem "k7_lesson". copyDefaultKit
// checks and fills this same path.
std::string KRVPathResolver::getLessonPath(const VLKit* kit) const {
    return getKitFilePath(kit, kit->getId() + "_lesson", ".json");
}

std::string KRVPathResolver::getSoundtrackPath(const KRVKit* kit) const {
    // Not in the kit's folder, which would then be there for a kit that is not downloaded.
    return VLPath::join(VLFile::getWritablePath(PreviewsFolder), getKitFolderName(kit)) + "/" +
           getFileName(VLPath::lastComponent(kit->getSoundtrackUrl()), "");
}

std::string KRVPathResolver::getInitialTutorialResourcePath() const {
    return "initial/krv/tutorial.json";
}

std::string KRVPathResolver::getInitialDBResourcePath() const {
    return "initial/krv/fetch.json";
}

std::string KRVPathResolver::getInitialKitResourcePath() const {
    return "initial/krv/kit.zip";
}

std::string KRVPathResolver::getApiUrl() const {
    return VLSettings::get(VLServiceSettings::ApiUrl);
}

// The kit's dynamic type picks the storage: a user kit is addressed by id, any other by name, with
// a fixed archive name after it. The kit must not be null. No slash is put after either base URL,
// so both settings must end in their own separator.
std::string KRVPathResolver::getDownloadUrl(const VLKit* kit) const {
    if (dynamic_cast<const VLUserKit*>(kit))
        return VLSettings::get(VLServiceSettings::UserKitStorageUrl) + VLUrl::escapeSegment(kit->getId());
    return VLSettings::get(VLServiceSettings::KitStorageUrl) + VLUrl::escapeSegment(kit->getName()) + "/Sounds_OGG.zip";
}

std::string KRVPathResolver::getTutorialDownloadUrl(const VLKit* kit) const {
    // The path brings its leading slash, so the API base is expected without a trailing one.
    return getApiUrl() + "/api/kits/" + VLUrl::escapeSegment(kit->getId()) + "/tutorial";
}

std::string KRVPathResolver::getLessonDownloadUrl(const VLKit* kit) const {
    return getApiUrl() + "/api/kits/" + VLUrl::escapeSegment(kit->getId()) + "/lessons";
}

std::string KRVPathResolver::getShareKitBaseUrl() const {
    return VLSettings::get(VLServiceSettings::ShareUrl);
}
