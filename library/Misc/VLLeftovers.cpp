#include "Misc/VLLeftovers.h"

#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLPath.h"
#include "engine/FileUtils.h"

#include <fnmatch.h>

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
    VLDirectory::remove(VLDirectory::getTemp());
    VLDirectory::create(VLDirectory::getTemp());
    removeUnfinished(VLDirectory::getWritablePath(), 0);
}
