#include "Managers/VLPadsFileManager.h"

#include "Audio/Juce/VLJuceHelper.h"
#include "Managers/VLAppEvents.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDateTimeFormatter.h"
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

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

namespace {

/// The file in the recordings folder of the recording's name and its path's extension, in lower case as it is saved
/// or as the path has it: the description may name any path, and only its extension is believed. Empty when it has
/// none.
std::string audioPathOf(const VLSoundFile* recording, bool lowerCase) {
    const std::string fileName = VLPath::lastComponent(recording->getFilePath());
    const std::string extension = engine::FileUtils::getFileExtension(fileName);
    if (extension.empty())
        return {};
    return VLPadsAppManager::shared()->getPathResolver()->getRecordingFilePath(
        recording->getName(), lowerCase ? extension : fileName.substr(fileName.size() - extension.size()));
}

/// The audio of a description: in lower case as it is saved, or else as the description has it.
std::string audioPathOf(const VLSoundFile* recording) {
    const std::string saved = audioPathOf(recording, true);
    const std::string stored = audioPathOf(recording, false);
    return VLFile::exists(saved) || !VLFile::exists(stored) ? saved : stored;
}

/// What the app saves or has migrated a recording's audio as, in lower case.
bool isAudioExtension(const std::string& extension) {
    for (const char* audio : {".flac", ".wav", ".m4a", ".ogg", ".mp3"}) {
        if (extension == audio)
            return true;
    }
    return false;
}

/// The day `path` was last written, or today when that is not known.
std::string dateOf(const std::string& path) {
    // Not every file system keeps a creation time, and a recording is not written to again.
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? VLDateTimeFormatter::date(status.st_mtime)
                                            : VLDateTimeFormatter::currentDate();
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

std::vector<engine::RefPtr<VLDeviceSound>> VLPadsFileManager::describeAndListRecordings() const {
    const VLPadsPathResolver* paths = VLPadsAppManager::shared()->getPathResolver();
    // By file name, as all are of one folder.
    std::set<std::string> listedAudio;
    // A take's own description is believed before one that names it from another file.
    std::vector<engine::RefPtr<VLSoundFile>> own;
    std::vector<engine::RefPtr<VLSoundFile>> others;
    for (const std::string& path : paths->getRecordingsPath()) {
        rapidjson::Document description;
        if (!VLJson::parseFile(path, description))
            continue;
        const engine::RefPtr<VLSoundFile> recording(VLRecordingParser().parse(description));
        if (VLPath::isPlainFileName(recording->getName()))
            (VLPath::lastComponent(path) == recording->getName() + ".json" ? own : others).push_back(recording);
    }
    std::vector<engine::RefPtr<VLDeviceSound>> recordings;
    for (const auto* described : {&own, &others}) {
        for (const auto& recording : *described) {
            recording->setFilePath(audioPathOf(recording));
            if (VLFile::exists(recording->getFilePath()) &&
                listedAudio.insert(VLPath::lastComponent(recording->getFilePath())).second)
                recordings.emplace_back(recording);
        }
    }

    // A description that is damaged or lost must not hide the recording itself, nor audio that does not decode.
    for (const std::string& audio : engine::FileUtils::shared()->listFiles(paths->getRecordingsFolderPath())) {
        const std::string fileName = VLPath::lastComponent(audio);
        const std::string name = VLPath::fileNameWithoutExtension(audio);
        const std::string extension = fileName.substr(std::min(name.size(), fileName.size()));
        if (!isAudioExtension(engine::FileUtils::getFileExtension(extension)) || name + extension != fileName ||
            !VLPath::isPlainFileName(name) || listedAudio.contains(fileName) || !VLFile::exists(audio))
            continue;
        const std::string path = paths->getRecordingFilePath(name, extension);
        // Described here and now, and not on disk: a look at the list leaves the player's folder as it was.
        engine::RefPtr<VLSoundFile> recording = describeAudio(name, path, audio);
        if (!recording) {
            // Listed without a length, which only audio that decodes has.
            recording = engine::makeRef<VLSoundFile>();
            recording->setName(name);
            recording->setFilePath(path);
            recording->setDate(dateOf(audio));
        }
        recordings.emplace_back(recording);
    }
    return recordings;
}

bool VLPadsFileManager::canReadRecordings() const {
    std::error_code error;
    std::filesystem::directory_iterator(VLPadsAppManager::shared()->getPathResolver()->getRecordingsFolderPath(),
                                        error);
    return !error || error == std::errc::no_such_file_or_directory;
}

engine::RefPtr<VLSoundFile> VLPadsFileManager::describeAudio(const std::string& name, const std::string& audio,
                                                             const std::string& datedBy) {
    const auto seconds = VLJuceHelper::getDuration(audio);
    if (!seconds)
        return nullptr;
    const auto recording = engine::makeRef<VLSoundFile>();
    recording->setName(name);
    recording->setFilePath(audio);
    recording->setDate(dateOf(datedBy));
    recording->setDuration(VLDateTimeFormatter::fromMillis(static_cast<float>(*seconds)));
    return recording;
}

void VLPadsFileManager::deleteRecording(const VLSoundFile* recording) const {
    VLFile::remove(VLPadsAppManager::shared()->getPathResolver()->getRecordingJsonPath(recording->getName()));
    // The very file listed: one whose extension differs in letter case alone is another take.
    if (const std::string audio = audioPathOf(recording, false); !audio.empty())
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
