#include "Migrations/VLUserKitFoldersMigration.h"

#include "Managers/VLDBManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDebug.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLPath.h"
#include "Misc/VLString.h"

#include <algorithm>
#include <filesystem>

namespace {

/// A user kit's own files in a folder that it may share with a catalogue kit: its pads data file and tutorial, which
/// are named after its id, and its pads' sounds, which a catalogue kit keeps in a folder of their own.
bool isUserKitFile(const std::string& name, const std::string& id) {
    return name == id + ".txt" || name == id + ".json" || name.starts_with("pad");
}

} // namespace

VLUserKitFoldersMigration::VLUserKitFoldersMigration(const VLPadsPathResolver& paths, const VLDBManager& database,
                                                     VLUserKitList kits)
    : paths_(paths), database_(database), kits_(std::move(kits)) {}

void VLUserKitFoldersMigration::execute(const std::function<void()>& done) {
    for (const auto& kit : kits_)
        moveToOwnFolder(*kit);
    if (done)
        done();
}

void VLUserKitFoldersMigration::moveToOwnFolder(const VLUserKit& kit) const {
    // Both end in "/".
    const std::string former = paths_.getFormerUserKitPath(&kit);
    const std::string folder = paths_.getKitPath(&kit);
    const std::string dataFile = VLPath::lastComponent(paths_.getDataJsonPath(&kit));
    if (VLFile::exists(folder + dataFile) || !VLFile::exists(former + dataFile))
        return;
    const auto kits = database_.getKits();
    // Some file systems ignore letter case, and then find a song's folder under the user kit's name too.
    const bool shared = std::any_of(kits.begin(), kits.end(), [&](const VLKit* other) {
        const std::string path = paths_.getKitPath(other);
        return path.size() == former.size() && VLString::containsIgnoreCase(path, former);
    });
    const std::filesystem::path target = std::filesystem::path(folder).parent_path();
    std::error_code failure;
    std::filesystem::create_directories(target.parent_path(), failure);
    // In one step where it can be; file by file into a folder that holds something already, such as the part of an
    // earlier move.
    if (!shared && !failure && !std::filesystem::exists(target, failure))
        std::filesystem::rename(std::filesystem::path(former).parent_path(), target, failure);
    else if (!failure) {
        std::filesystem::create_directories(target, failure);
        std::vector<std::string> names = VLDirectory::getFileNames(former);
        std::erase_if(names, [&](const std::string& name) { return shared && !isUserKitFile(name, kit.getId()); });
        std::stable_partition(names.begin(), names.end(), [&](const std::string& name) { return name != dataFile; });
        for (const std::string& name : names) {
            if (!failure)
                std::filesystem::rename(former + name, folder + name, failure);
        }
        if (!shared && !failure)
            std::filesystem::remove(std::filesystem::path(former).parent_path(), failure);
    }
    if (failure)
        VLDebug::error("VLUserKitFoldersMigration",
                       "Could not move the user kit " + kit.getId() + ": " + failure.message());
}
