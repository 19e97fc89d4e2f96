#include "Managers/VLPadsFileManager.h"

#include "Managers/VLAppEvents.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLPath.h"
#include "Models/Parsers/VLKitPadsParser.h"
#include "Models/VLSoundFile.h"
#include "engine/FileUtils.h"

void VLPadsFileManager::deleteKit(VLKit* kit) const {
    // The caller goes on using the kit, whose last reference may be the user-kits table's.
    engine::autoreleased(engine::RefPtr<VLKit>(kit));

    VLPadsAppManager* app = VLPadsAppManager::shared();
    VLDirectory::remove(app->getPathResolver()->getKitPath(kit));
    kit->setIsDownloaded(false);
    if (const auto* userKit = dynamic_cast<VLUserKit*>(kit)) {
        app->getDatabase()->deleteUserKit(userKit);
        app->saveUserKitsDB();
    }
    VLEventBus::shared()->post(velmolib::Event::DbUpdated{});
}

void VLPadsFileManager::deleteRecording(const VLSoundFile* recording) const {
    const VLPadsPathResolver* paths = VLPadsAppManager::shared()->getPathResolver();
    VLFile::remove(paths->getRecordingJsonPath(recording->getName()));

    // The description may name any path; only its extension is believed.
    const std::string extension = engine::FileUtils::getFileExtension(VLPath::lastComponent(recording->getFilePath()));
    if (!extension.empty())
        VLFile::remove(paths->getRecordingFilePath(recording->getName(), extension));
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
