/*
 * Finds old user kits on disk, moves their files to where the path resolver puts them, enters each
 * kit in the database and then asks the API for the real names. Progress is kept on disk alone: a
 * kit is pending for as long as its pads data file lies in its old "Sounds" folder. That is why
 * the data file moves last, and why the same search can both drive a run and tell whether any kit
 * is left. The done callback is called whether or not the names have arrived.
 */
#include "Migrations/VLKitsMigration.h"

#include "Managers/VLPadsApi.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDebug.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLPath.h"
#include "Models/Parsers/VLKitPadsParser.h"

#include <algorithm>

namespace {

constexpr const char* Tag = "VLKitsMigration";
constexpr int DashesInUserKitId = 4;

bool isUserKit(const VLKit* kit) {
    return dynamic_cast<const VLUserKit*>(kit) != nullptr;
}

std::string getOldFolder(const std::string& id) {
    return VLDirectory::getWritablePath() + id + "/Sounds";
}

} // namespace

void VLKitsMigration::execute(const std::function<void()>& done) {
    migrateUserKits(findUserKitIds());
    done();
}

// A folder "a-b-c-d-e" counts when it holds "Sounds/a-b-c-d-e.txt" and no catalogue kit has that
// name.
std::vector<std::string> VLKitsMigration::findUserKitIds() {
    const VLKitList catalogue = VLPadsAppManager::shared()->getDatabase()->getKits();
    const auto isOldUserKit = [&](const std::string& name) {
        // A downloaded song has the same layout, and its name may hold four dashes too.
        return std::count(name.begin(), name.end(), '-') == DashesInUserKitId &&
               VLFile::exists(VLPath::join(getOldFolder(name), name + ".txt")) &&
               std::none_of(catalogue.begin(), catalogue.end(),
                            [&](const auto& kit) { return kit->getName() == name; });
    };
    std::vector<std::string> ids = VLDirectory::getFileNames(VLDirectory::getWritablePath());
    std::erase_if(ids, std::not_fn(isOldUserKit));
    std::sort(ids.begin(), ids.end());
    return ids;
}

void VLKitsMigration::migrateUserKits(const std::vector<std::string>& ids) {
    VLPadsAppManager* app = VLPadsAppManager::shared();
    std::vector<std::string> migrated;
    int number = 0;
    for (const std::string& id : ids) {
        VLDebug::log(Tag, id);
        const std::string name = "User Kit" + std::to_string(++number);
        const auto kit = engine::makeRef<VLUserKit>();
        // Must be set before moveKitFiles, which derives both the target folder and the data
        // file's name from the id.
        kit->setId(id);
        kit->setName(name);
        kit->setAuthorName(name);
        kit->setMusicName(name);
        // A kit that fails stays unregistered but has used up its number: if the second of three
        // fails, the others are "User Kit1" and "User Kit3".
        if (!moveKitFiles(kit, getOldFolder(id)))
            continue;
        kit->setIsDownloaded(true);
        app->getDatabase()->addOrUpdateUserKit(kit);
        // At once: should the app die now, no later run would find this kit again.
        app->saveUserKitsDB();
        migrated.push_back(id);
    }
    if (!migrated.empty())
        fetchNames(migrated);
}

void VLKitsMigration::fetchNames(const std::vector<std::string>& ids) {
    VLPadsAppManager::shared()->getApi()->fetchUserKitByKeys(ids, [](const VLUserKitsResponse& response) {
        VLPadsAppManager* app = VLPadsAppManager::shared();
        for (const auto& kit : response.kits)
            app->getDatabase()->addOrUpdateUserKit(kit);
        if (!response.kits.empty())
            app->saveUserKitsDB();
    });
}

bool VLKitsMigration::moveKitFiles(const VLKit* kit, const std::string& oldFolder) {
    const std::string kitPath = VLPadsAppManager::shared()->getPathResolver()->getKitPath(kit);
    // A user kit's files lie directly in its folder, a catalogue kit's in "Sounds/" below it.
    const std::string target = isUserKit(kit) ? kitPath : kitPath + "Sounds/";
    // The pads data file goes last, so the next run finds a kit that was left half way and finishes it.
    for (const std::string& file : getKitFiles(kit, oldFolder)) {
        if (!VLFile::move(file, target + VLPath::lastComponent(file))) {
            VLDebug::error(Tag, "Could not move " + file);
            return false;
        }
    }
    return true;
}

// Only files still present are listed, so after an interrupted move the next call yields just the
// rest.
std::vector<std::string> VLKitsMigration::getKitFiles(const VLKit* kit, const std::string& root) {
    if (const std::string litter = VLPath::join(root, "__MACOSX/"); VLDirectory::exists(litter))
        VLDirectory::remove(litter);

    // For a user kit, `root` is already the "Sounds" folder; for a catalogue kit it is the folder
    // above.
    const std::string folder = isUserKit(kit) ? root : VLPath::join(root, "Sounds/");
    const std::string dataName = (isUserKit(kit) ? kit->getId() : kit->getName()) + ".txt";
    const std::string dataPath = VLPath::join(folder, dataName);
    // The sound names are known only from this file. Without it the list is empty, and
    // moveKitFiles then returns true with nothing moved.
    if (!VLFile::exists(dataPath)) {
        VLDebug::log(Tag, "Txt file not found " + dataPath);
        return {};
    }

    std::vector<std::string> files;
    const auto add = [&](const std::string& name) {
        // The names are built from text inside the data file, so one that is not a plain file name
        // is passed over.
        if (VLPath::isPlainFileName(name) && VLFile::exists(VLPath::join(folder, name)))
            files.push_back(VLPath::join(folder, name));
    };
    const VLKitPadsData data = VLPadsAppManager::shared()->getKitPadsParser()->parseKitJson(dataPath);
    add(data.preset + ".aupreset");
    for (const auto& [key, group] : data.groups) {
        // With key "pad3" and preset "x" this tries "pad3_x.mp3", "pad3_x.wav" and "pad3_x.ogg".
        for (const char* extension : {".mp3", ".wav", ".ogg"})
            add(key + "_" + data.preset + extension);
    }
    add(dataName);
    return files;
}
