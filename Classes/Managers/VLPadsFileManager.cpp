#include "Managers/VLPadsFileManager.h"

#include "Audio/Juce/VLJuceHelper.h"
#include "Managers/VLAppEvents.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDateTimeFormatter.h"
#include "Misc/VLDebug.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLPath.h"
#include "Misc/VLString.h"
#include "Models/Parsers/VLKitPadsParser.h"
#include "Models/Parsers/VLRecordingParser.h"
#include "Models/VLSoundFile.h"
#include "engine/FileUtils.h"

#include <sys/stat.h>

#include <cstdio>
#include <set>

namespace {

/// The description may name any path; only its extension is believed. Empty when it has none.
std::string audioPathOf(const VLSoundFile* recording) {
    const std::string extension = engine::FileUtils::getFileExtension(VLPath::lastComponent(recording->getFilePath()));
    if (extension.empty())
        return {};
    return VLPadsAppManager::shared()->getPathResolver()->getRecordingFilePath(recording->getName(), extension);
}

/// What the app saves or has migrated a recording's audio as.
bool isAudioExtension(const std::string& extension) {
    for (const char* audio : {".flac", ".wav", ".m4a", ".ogg", ".mp3"}) {
        if (extension == audio)
            return true;
    }
    return false;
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
    const VLPadsPathResolver* paths = VLPadsAppManager::shared()->getPathResolver();
    std::vector<engine::RefPtr<VLDeviceSound>> recordings;
    // By file name, as both lists are of one folder.
    std::set<std::string> describedAudio;
    std::set<std::string> usedDescriptions;
    for (const std::string& path : paths->getRecordingsPath()) {
        rapidjson::Document description;
        if (!VLJson::parseFile(path, description))
            continue;
        VLSoundFile* recording = VLRecordingParser().parse(description);
        recording->setFilePath(audioPathOf(recording));
        if (VLPath::isPlainFileName(recording->getName()) && VLFile::exists(recording->getFilePath())) {
            recordings.emplace_back(recording);
            describedAudio.insert(VLPath::lastComponent(recording->getFilePath()));
            usedDescriptions.insert(VLPath::lastComponent(path));
        }
    }

    // A description that is damaged or lost must not hide the recording itself.
    for (const std::string& audio : engine::FileUtils::shared()->listFiles(paths->getRecordingsFolderPath())) {
        const std::string name = VLPath::fileNameWithoutExtension(audio);
        const std::string extension = engine::FileUtils::getFileExtension(audio);
        if (!isAudioExtension(extension) || describedAudio.contains(VLPath::lastComponent(audio)) ||
            !VLPath::isPlainFileName(name) || VLPath::lastComponent(audio) != name + extension)
            continue;
        const engine::RefPtr<VLSoundFile> recording =
            describeAudio(name, paths->getRecordingFilePath(name, extension), audio);
        if (!recording)
            continue;
        // One that names other audio stays as it is.
        const std::string description = paths->getRecordingJsonPath(name);
        auto document = VLJson::document();
        if (!usedDescriptions.contains(VLPath::lastComponent(description)) &&
            !VLJson::save(VLRecordingParser().toJson(recording, document), description))
            VLDebug::error("VLPadsFileManager", "Could not describe " + audio + " again.");
        recordings.emplace_back(recording);
    }
    return recordings;
}

engine::RefPtr<VLSoundFile> VLPadsFileManager::describeAudio(const std::string& name, const std::string& audio,
                                                             const std::string& datedBy) {
    const auto seconds = VLJuceHelper::getDuration(audio);
    if (!seconds)
        return nullptr;
    // Not every file system keeps a creation time, and a recording is not written to again.
    struct stat status {};
    const auto recording = engine::makeRef<VLSoundFile>();
    recording->setName(name);
    recording->setFilePath(audio);
    recording->setDate(stat(datedBy.c_str(), &status) == 0 ? VLDateTimeFormatter::date(status.st_mtime)
                                                           : VLDateTimeFormatter::currentDate());
    recording->setDuration(VLDateTimeFormatter::fromMillis(static_cast<float>(*seconds)));
    return recording;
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
