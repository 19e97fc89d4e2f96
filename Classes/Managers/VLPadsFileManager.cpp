#include "Managers/VLPadsFileManager.h"

#include "Managers/VLAppEvents.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLPath.h"
#include "Misc/VLString.h"
#include "Models/Parsers/VLKitPadsParser.h"
#include "Models/Parsers/VLRecordingParser.h"
#include "Models/VLSoundFile.h"
#include "engine/FileUtils.h"

#include <cstdio>

namespace {

/// The description may name any path; only its extension is believed. Empty when it has none.
std::string audioPathOf(const VLSoundFile* recording) {
    const std::string extension = engine::FileUtils::getFileExtension(VLPath::lastComponent(recording->getFilePath()));
    if (extension.empty())
        return {};
    return VLPadsAppManager::shared()->getPathResolver()->getRecordingFilePath(recording->getName(), extension);
}

/// Half of a kit's folder could pass for a whole kit, so it leaves its place before it is emptied.
void removeAtOnce(const std::string& folder) {
    const std::string aside = VLDirectory::getTemp("deleted_" + VLString::uuid());
    VLDirectory::remove(std::rename(folder.c_str(), aside.c_str()) == 0 ? aside : folder);
}

} // namespace

void VLPadsFileManager::deleteKit(VLKit* kit) const {
    // The caller goes on using the kit, whose last reference may be the user-kits table's.
    engine::autoreleased(engine::RefPtr<VLKit>(kit));

    VLPadsAppManager* app = VLPadsAppManager::shared();
    removeAtOnce(app->getPathResolver()->getKitPath(kit));
    kit->setIsDownloaded(false);
    if (const auto* userKit = dynamic_cast<VLUserKit*>(kit)) {
        app->getDatabase()->deleteUserKit(userKit);
        app->saveUserKitsDB();
    }
    VLEventBus::shared()->post(velmolib::Event::DbUpdated{});
}

std::vector<engine::RefPtr<VLDeviceSound>> VLPadsFileManager::getRecordings() const {
    std::vector<engine::RefPtr<VLDeviceSound>> recordings;
    for (const std::string& path : VLPadsAppManager::shared()->getPathResolver()->getRecordingsPath()) {
        rapidjson::Document description;
        if (!VLJson::parseFile(path, description))
            continue;
        VLSoundFile* recording = VLRecordingParser().parse(description);
        recording->setFilePath(audioPathOf(recording));
        if (VLPath::isPlainFileName(recording->getName()) && VLFile::exists(recording->getFilePath()))
            recordings.emplace_back(recording);
    }
    return recordings;
}

void VLPadsFileManager::deleteRecording(const VLSoundFile* recording) const {
    VLFile::remove(VLPadsAppManager::shared()->getPathResolver()->getRecordingJsonPath(recording->getName()));
    if (const std::string audio = audioPathOf(recording); !audio.empty())
        VLFile::remove(audio);
}

std::vector<engine::RefPtr<VLDeviceSound>> VLPadsFileManager::getSoundFiles(VLPadsKit* kit) const {
    if (kit->pads.empty())
        VLPadsAppManager::shared()->getKitPadsParser()->parse(kit);

    std::vector<engine::RefPtr<VLDeviceSound>> sounds;
    for (const auto& [index, pad] : kit->pads) {
        const auto& sound = sounds.emplace_back(engine::makeRef<VLDeviceSound>());
        sound->setName(pad->getName());
        sound->setFilePath(pad->getFilePath());
    }
    return sounds;
}
