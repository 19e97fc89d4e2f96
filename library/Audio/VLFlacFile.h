#pragma once

#include <cstdint>
#include <string>

/// Looks into FLAC files that a failed write may have cut short. Any thread; each call blocks while it decodes the
/// whole file.
class VLFlacFile {
public:
    /// Whether the file decodes, all of it, to exactly `frames` frames, and says that it holds that many.
    static bool holdsExactly(const std::string& path, std::int64_t frames);
    /// Cuts the file after its last frame that decodes, and makes its header say how many frames that leaves. False,
    /// and the file as it was, when no frame decodes or the file is not one that this app writes.
    static bool keepWhatDecodes(const std::string& path);
};
