/*
 * Carries audio files that have no description beside them from the older app's folder into the
 * recordings folder. Each is copied, then described, and its source is deleted last, so a failure
 * on the way leaves the original in place for another run.
 */
#include "Migrations/VLRecordingsMigration.h"

#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsFileManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDebug.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLPath.h"
#include "Models/Parsers/VLRecordingParser.h"
#include "engine/FileUtils.h"

#include <map>

namespace {

struct OldRecording {
    std::string audio;
    bool described = false;
};

// Pairs files by their name without extension: "take1.m4a" and "take1.json" become one entry,
// which counts as described.
std::map<std::string, OldRecording> findRecordings(const std::string& folder) {
    std::map<std::string, OldRecording> recordings;
    for (const std::string& path : engine::FileUtils::shared()->listFiles(folder)) {
        const std::string extension = engine::FileUtils::getFileExtension(path);
        if (extension == ".json")
            recordings[VLPath::fileNameWithoutExtension(path)].described = true;
        else if (extension == ".m4a" || extension == ".wav")
            recordings[VLPath::fileNameWithoutExtension(path)].audio = path;
    }
    return recordings;
}

} // namespace

void VLRecordingsMigration::execute(const std::function<void()>& done) {
    bool complete = true;
    for (const auto& [name, recording] : findRecordings(getNativeRecordingsDirectory())) {
        // A described entry is passed over and does not hold back the flag. This also covers a
        // description without audio, whose path is empty.
        if (!recording.described && !moveRecording(name, recording.audio)) {
            VLDebug::error("VLRecordingsMigration", "Could not move " + recording.audio);
            complete = false;
        }
    }
    if (complete)
        VLPadsAppManager::shared()->setMigratedRecordings();
    done();
}

bool VLRecordingsMigration::moveRecording(const std::string& name, const std::string& source) {
    const VLPadsPathResolver* paths = VLPadsAppManager::shared()->getPathResolver();
    const std::string audio = paths->getRecordingFilePath(name, engine::FileUtils::getFileExtension(source));
    const std::string description = paths->getRecordingJsonPath(name);
    // Both names must be free before anything is written, so an existing recording is not
    // overwritten.
    if (VLFile::exists(audio) || VLFile::exists(description) || !VLFile::copy(source, audio))
        return false;

    // When no description can be made, the audio is kept without one and the move still counts.
    if (const auto recording = VLPadsFileManager::describeAudio(name, audio, source)) {
        auto document = VLJson::document();
        if (!VLJson::save(VLRecordingParser().toJson(recording, document), description)) {
            // The copy has to go, or the check above would find the name taken at the next run.
            VLFile::remove(audio);
            return false;
        }
    }
    VLFile::remove(source);
    return true;
}
