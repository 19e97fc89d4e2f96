#include "Misc/VLLeftovers.h"

#include "Misc/VLDebug.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLPath.h"
#include "Misc/VLReplacement.h"
#include "Network/VLStagedUnzip.h"
#include "engine/FileUtils.h"

#include <fnmatch.h>

#include <filesystem>

namespace {

/// A kit's sounds lie deepest.
constexpr int DeepestLevel = 2;

/// The names that `FileUtils::writeFile`, `VLAudioWriter` and `VLDownloader` give to a file until it is whole.
bool isUnfinished(const std::string& path) {
    return path.ends_with("_downloading") ||
           fnmatch("*.[0-9a-f]*-[0-9a-f]*.tmp", VLPath::lastComponent(path).c_str(), 0) == 0;
}

void removeUnfinished(const std::string& folder, int level) {
    for (const std::string& path : engine::FileUtils::shared()->listFiles(folder)) {
        if (!path.ends_with('/') && isUnfinished(path))
            VLFile::remove(path);
        else if (path.ends_with('/') && level < DeepestLevel)
            removeUnfinished(path, level + 1);
    }
}

} // namespace

void VLLeftovers::remove() {
    const std::filesystem::path temp = VLDirectory::getTemp();
    std::error_code error;
    // Anything but a folder there goes whole: a link, and not what it leads to.
    if (std::filesystem::symlink_status(temp, error).type() != std::filesystem::file_type::directory)
        std::filesystem::remove_all(temp, error);
    VLReplacement::restoreUnfinished();
    for (const auto& entry : std::filesystem::directory_iterator(temp, error)) {
        if (VLStagedUnzip::holdsFilesNotPutBack(entry.path().string())) {
            VLDebug::error("VLLeftovers", "Kept " + entry.path().string() + ", which holds a kit's older files.");
            continue;
        }
        if (VLReplacement::holdsOlderFiles(entry.path().string()))
            continue;
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
    VLDirectory::create(temp.string());
    removeUnfinished(VLDirectory::getWritablePath(), 0);
}
