#include "Managers/VLPadsPathResolver.h"

#include "API/VLServiceSettings.h"
#include "Application/VLSettings.h"
#include "Managers/VLAppManager.h"
#include "Managers/VLDBManager.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLPath.h"
#include "Misc/VLString.h"
#include "Models/VLUserKit.h"
#include "Network/VLUrl.h"
#include "engine/FileUtils.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* RecordingsFolder = "Recordings";
constexpr const char* TempFolder = "TempFiles";
constexpr std::array SoundExtensions = {".ogg", ".mp3", ".wav", ".flac"};
constexpr const char* UserKitsFolder = "UserKits";

bool isUserKit(const VLKit* kit) {
    return dynamic_cast<const VLUserKit*>(kit) != nullptr;
}

// FNV-1a: a substitute is a file's name on disk, so it must be the same in every build.
std::string makeSubstitute(const std::string& name) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : name)
        hash = (hash ^ byte) * 0x100000001b3;
    return "renamed-" + std::to_string(hash);
}

/// A name for a file directly in its folder: `stem` itself when it is ordinary, and then the extension.
std::string makeFileName(const std::string& stem, const std::string& extension = {}) {
    return (VLPath::isPlainFileName(stem) ? stem : makeSubstitute(stem)) + extension;
}

/// Of an entry named as a pad's sound, "pad", its number, "_" and the preset, which may be any text, and then the
/// extension of a kit's sounds: that extension. Empty for any other entry.
std::string getPadSoundExtension(const std::string& entry, const std::string& folder) {
    const std::string prefix = folder + "pad";
    const std::size_t digits = entry.find_first_not_of("0123456789", prefix.size());
    if (!entry.starts_with(prefix) || digits == std::string::npos || digits == prefix.size() || entry[digits] != '_')
        return {};
    const auto* extension = std::find_if(SoundExtensions.begin(), SoundExtensions.end(),
                                         [&](const char* candidate) { return entry.ends_with(candidate); });
    return extension == SoundExtensions.end() ? std::string() : *extension;
}

const VLDBManager* getCatalogue() {
    const VLAppManager* app = VLAppManager::shared();
    return app ? app->getDatabase() : nullptr;
}

/// Every kit has a folder of its own, so that one kit's download never replaces another's files.
bool hasElderNamesake(const VLKit* kit) {
    const VLDBManager* catalogue = getCatalogue();
    return catalogue && catalogue->hasElderNamesake(kit);
}

bool isListed(const std::string& folder) {
    const std::string root = VLDirectory::getWritablePath();
    const std::vector<std::string> entries = engine::FileUtils::shared()->listFiles(root);
    return std::find(entries.begin(), entries.end(), root + folder + "/") != entries.end();
}

/// Whether a kit that has an elder namesake still has its files in `former`, the folder of its name, where it was
/// downloaded before it had one of its own: a name that differs from every other only in letter case had that folder
/// to itself, on a file system that tells them apart. Never when `own` is there, nor when another kit has that very
/// name, whose files the folder may hold.
bool keepsFormerFolder(const VLKit* kit, const std::string& former, const std::string& own) {
    const std::string root = VLDirectory::getWritablePath();
    const VLDBManager* catalogue = getCatalogue();
    if (!catalogue || VLDirectory::exists(root + own))
        return false;
    for (const auto& [id, other] : catalogue->getKitsTable()) {
        if (id != kit->getId() && other->getName() == kit->getName())
            return false;
    }
    // As the folder is listed, since a file system that ignores letter case finds an elder's folder by this name too.
    return isListed(former);
}

/// Whether another catalogue kit has `folder` for its own: by that very name, or, on a file system that ignores letter
/// case, by one that differs in case alone. The folder is listed under its own name where the two are told apart.
bool isClaimed(const VLKit* kit, const std::string& folder) {
    const VLDBManager* catalogue = getCatalogue();
    if (!catalogue)
        return false;
    bool claimedInOtherCase = false;
    for (const auto& [id, other] : catalogue->getKitsTable()) {
        const std::string& claimed = other->getFolder();
        if (id == kit->getId() || claimed.size() != folder.size())
            continue;
        if (claimed == folder)
            return true;
        claimedInOtherCase = claimedInOtherCase || VLString::containsIgnoreCase(claimed, folder);
    }
    return claimedInOtherCase && !isListed(folder);
}

std::string getTempFilePath(const std::string& name) {
    return VLDirectory::getWritablePath(VLPath::join(TempFolder, name), true);
}

} // namespace

std::string VLPadsPathResolver::getKitPath(const VLKit* kit) const {
    if (isUserKit(kit))
        return VLDirectory::getWritablePath() + UserKitsFolder + "/" + getKitFolderName(kit) + "/";
    return VLDirectory::getWritablePath() + getKitFolderName(kit) + "/";
}

std::string VLPadsPathResolver::getKitFolderName(const VLKit* kit) const {
    if (isUserKit(kit))
        return makeFileName(kit->getId());
    if (const std::string& decided = kit->getFolder(); VLPath::isPlainFileName(decided) && !isReservedName(decided))
        return decided;
    const std::string& name = kit->getName();
    const std::string byName = getFolderNameFor(name);
    const std::string own = makeSubstitute(name + "/" + kit->getId());
    if (isClaimed(kit, byName))
        return own;
    if (!hasElderNamesake(kit))
        return byName;
    return keepsFormerFolder(kit, byName, own) ? byName : own;
}

std::string VLPadsPathResolver::getFolderNameFor(const std::string& name) const {
    return isReservedName(name) ? makeSubstitute(name) : makeFileName(name);
}

bool VLPadsPathResolver::settleKitFolder(VLKit* kit) const {
    if (isUserKit(kit) || !kit->getFolder().empty())
        return false;
    kit->setFolder(getKitFolderName(kit));
    return true;
}

std::string VLPadsPathResolver::getFileName(const std::string& stem, const std::string& extension) {
    return makeFileName(stem, extension);
}

std::string VLPadsPathResolver::getFormerUserKitPath(const VLUserKit* kit) const {
    return getTopFolderPath(kit->getId());
}

std::string VLPadsPathResolver::getTopFolderPath(const std::string& name) const {
    return VLDirectory::getWritablePath() + (isReservedName(name) ? makeSubstitute(name) : makeFileName(name)) + "/";
}

bool VLPadsPathResolver::isReservedName(const std::string& name) const {
    // Some file systems ignore letter case.
    const std::vector<std::string> reserved = getReservedNames();
    return std::any_of(reserved.begin(), reserved.end(), [&](const std::string& own) {
        return own.size() == name.size() && VLString::containsIgnoreCase(own, name);
    });
}

std::vector<std::string> VLPadsPathResolver::getReservedNames() const {
    return {RecordingsFolder,           TempFolder,           UserKitsFolder, "temp",     "images", "user_data.dat",
            "user_data.dat.unreadable", "remote_config.json", "logs",         ".service", ".lock"};
}

std::string VLPadsPathResolver::getKitFilePath(const VLKit* kit, const std::string& stem,
                                               const std::string& extension) const {
    return getKitPath(kit) + makeFileName(stem, extension);
}

std::string VLPadsPathResolver::getSoundsFolder(const VLKit* kit) const {
    return isUserKit(kit) ? getKitPath(kit) : getKitPath(kit) + "Sounds/";
}

std::string VLPadsPathResolver::getUnzipDestination(const VLKit* kit) const {
    return getKitPath(kit);
}

std::string VLPadsPathResolver::getRootPathForCreateKit(const VLKit* kit) const {
    return getKitPath(kit);
}

std::string VLPadsPathResolver::getDataJsonPath(const VLKit* kit) const {
    return getSoundsFolder(kit) + makeFileName(isUserKit(kit) ? kit->getId() : kit->getName(), ".txt");
}

std::string VLPadsPathResolver::getArchiveEntryPath(const VLKit* kit, const std::string& entry) const {
    const std::string kitFolder = getKitPath(kit);
    const std::string folder = getSoundsFolder(kit).substr(kitFolder.size());
    // A kit's name is mended to UTF-8 as it is read, and the name of its pads data file with it.
    if (VLString::mendedUtf8(entry) == folder + (isUserKit(kit) ? kit->getId() : kit->getName()) + ".txt")
        return getDataJsonPath(kit).substr(kitFolder.size());
    const std::string extension = getPadSoundExtension(entry, folder);
    if (extension.empty())
        return entry;
    return folder +
           makeFileName(entry.substr(folder.size(), entry.size() - folder.size() - extension.size()), extension);
}

std::string VLPadsPathResolver::getSoundPath(const VLPadsKit* kit, int padIndex, const std::string& preset) const {
    return getSoundsFolder(kit) +
           makeFileName("pad" + std::to_string(padIndex + 1) + "_" + preset, kit->getAudioExtension());
}

std::string VLPadsPathResolver::getTutorialPath(const VLKit* kit) const {
    return getKitFilePath(kit, kit->getId(), ".json");
}

std::string VLPadsPathResolver::getUserKitDBPath() const {
    return {};
}

std::string VLPadsPathResolver::getTempSoundPath(int number) const {
    return getTempFilePath("pad" + std::to_string(number) + ".ogg");
}

std::string VLPadsPathResolver::getZipPath(const VLUserKit* kit) const {
    return getTempFilePath(makeFileName(kit->getId(), ".zip"));
}

std::string VLPadsPathResolver::getTempRecordFilePath() const {
    return getTempFilePath("recordTemp.flac");
}

std::string VLPadsPathResolver::getRecordingsFolderPath() const {
    return VLFile::getWritablePath(RecordingsFolder);
}

std::vector<std::string> VLPadsPathResolver::getRecordingsPath() const {
    std::vector<std::string> paths = engine::FileUtils::shared()->listFiles(getRecordingsFolderPath());
    std::erase_if(paths, [](const std::string& path) { return engine::FileUtils::getFileExtension(path) != ".json"; });
    return paths;
}

std::string VLPadsPathResolver::getRecordingFilePath(const std::string& name, const std::string& extension) const {
    return VLPath::join(getRecordingsFolderPath(), makeFileName(name, extension));
}

std::string VLPadsPathResolver::getRecordingJsonPath(const std::string& name) const {
    return getRecordingFilePath(name, ".json");
}

std::string VLPadsPathResolver::getFeedbackUrl() const {
    return VLSettings::get(VLServiceSettings::FeedbackUrl) + "/api/feedbacks";
}

std::string VLPadsPathResolver::getShareKitUrl(const VLUserKit* kit) const {
    return VLPath::join(getShareKitBaseUrl(), VLUrl::escapeSegment(kit->getShortId()));
}

std::string VLPadsPathResolver::getLoginPathUrl() const {
    return "/api/UserAccounts/login";
}

std::string VLPadsPathResolver::getUserKitsByKeysPathUrl(const std::vector<std::string>& keys) const {
    // The server reads the parameter as a JSON array.
    std::string list;
    for (const std::string& key : keys)
        list += (list.empty() ? "" : ",") + VLUrl::escape(VLJson::toString(VLJson::value_of(key)));
    return "/api/userKits/by?keys=[" + list + "]";
}
