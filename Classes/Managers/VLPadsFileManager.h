#pragma once

#include "Models/VLDeviceSound.h"

#include <vector>

class VLKit;
class VLPadsKit;
class VLSoundFile;

/// The file operations that screens start on kits and recordings. Engine thread only.
class VLPadsFileManager {
public:
    /// Removes the kit's folder, and a user kit's record too. Posts `velmolib::Event::DbUpdated`.
    void deleteKit(VLKit* kit) const;
    /// The saved recordings, each a `VLSoundFile` with the path of its audio in the recordings folder. Leaves out those
    /// whose description is unreadable, whose name is no plain file name or whose audio is not there.
    std::vector<engine::RefPtr<VLDeviceSound>> getRecordings() const;
    /// Removes the description and the audio file that lie in the recordings folder under the recording's name.
    void deleteRecording(const VLSoundFile* recording) const;
    /// The kit's pad sounds. Reads the pads data file when the kit has no pads yet.
    std::vector<engine::RefPtr<VLDeviceSound>> getSoundFiles(VLPadsKit* kit) const;
};
