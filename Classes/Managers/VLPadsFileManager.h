#pragma once

#include "Models/VLDeviceSound.h"

#include <string>
#include <vector>

class VLKit;
class VLPadsKit;
class VLSoundFile;

/// The file operations that screens start on kits and recordings. Engine thread only.
class VLPadsFileManager {
public:
    /// Removes the kit's folder, and a user kit's record too. Posts `velmolib::Event::DbUpdated`.
    void deleteKit(VLKit* kit) const;
    /// The saved recordings, each a `VLSoundFile` with the path of its audio in the recordings folder, each audio file
    /// once. Leaves out descriptions that name no plain file name, or audio that is not there or is listed already: a
    /// take's own description comes before another that names it. Audio that no description names is listed too,
    /// described from the audio when it decodes and without a duration when it does not. Writes nothing.
    std::vector<engine::RefPtr<VLDeviceSound>> describeAndListRecordings() const;
    /// False when the recordings folder is there but cannot be listed, which then shows no recordings.
    bool canReadRecordings() const;
    /// A recording's description made from its audio alone: the day `datedBy` was last written and the audio's length.
    /// Null when the audio does not decode.
    static engine::RefPtr<VLSoundFile> describeAudio(const std::string& name, const std::string& audio,
                                                     const std::string& datedBy);
    /// Removes the description and the audio file that lie in the recordings folder under the recording's name, the
    /// audio's extension as the recording's path has it, as `describeAndListRecordings` gives it.
    void deleteRecording(const VLSoundFile* recording) const;
    /// The kit's pad sounds. Reads the pads data file when the kit has no pads yet.
    std::vector<engine::RefPtr<VLDeviceSound>> getSoundFiles(VLPadsKit* kit) const;
};
