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
    /// Removes the recording's description, and its audio file when that lies in the recordings folder.
    void deleteRecording(const VLSoundFile* recording) const;
    /// The kit's pad sounds. Reads the pads data file when the kit has no pads yet.
    std::vector<engine::RefPtr<VLDeviceSound>> getSoundFiles(VLPadsKit* kit) const;
};
