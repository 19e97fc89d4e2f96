/*
 * Handles folders through the engine's file utilities, and turns to the system directly to
 * exchange two folders, to list names and to resolve links. Paths below the writable folder are
 * joined by `VLFile`, which asks this class for the root.
 */
#include "Misc/VLDirectory.h"

#include "Misc/VLFile.h"
#include "Misc/VLPath.h"
#include "engine/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

using engine::FileUtils;

std::string VLDirectory::getWritablePath() {
    return FileUtils::shared()->getWritablePath();
}

std::string VLDirectory::getWritablePath(const std::string& name, bool createFolder) {
    std::string path = VLFile::getWritablePath(name);
    // Only the holder of the last component is created: "packs/one/info.json" creates "packs/one",
    // and "packs/one" creates just "packs".
    if (createFolder)
        create(VLPath::removeLastComponent(path));
    return path;
}

std::string VLDirectory::getTemp() {
    return VLFile::getWritablePath("temp");
}

std::string VLDirectory::getTemp(const std::string& name) {
    return VLPath::join(getTemp(), name);
}

bool VLDirectory::create(const std::string& path) {
    return FileUtils::shared()->createDirectory(path);
}

bool VLDirectory::exists(const std::string& path) {
    return FileUtils::shared()->isDirectoryExist(path);
}

bool VLDirectory::remove(const std::string& path) {
    return FileUtils::shared()->removeDirectory(path);
}

bool VLDirectory::replace(const std::string& from, const std::string& to) {
    // An exchange needs both names to exist, so ENOENT means that one is missing. If `from` is
    // there, it must be `to`, and a plain rename does the job.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0)
        return true;
    // There is nothing to exchange with.
    return errno == ENOENT && exists(from) && std::rename(from.c_str(), to.c_str()) == 0;
}

std::string VLDirectory::getFullPathForFileName(const std::string& name) {
    return FileUtils::shared()->fullPathForFilename(name);
}

std::vector<std::string> VLDirectory::getFileNames(const std::string& folder) {
    std::vector<std::string> names;
    // A `unique_ptr` skips its deleter when null, so `closedir` never gets the result of a failed
    // `opendir`.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
        if (const std::string name = entry->d_name; name != "." && name != "..")
            names.push_back(name);
    }
    return names;
}

void VLDirectory::copyFromTo(const std::string& from, const std::string& to,
                             const std::vector<std::string>& extensions) {
    // Listed before `to` is created, so a new target inside `from` is not among the entries.
    const auto entries = FileUtils::shared()->listFiles(from);
    create(to);
    for (const auto& entry : entries) {
        const std::string target = VLPath::join(to, VLPath::lastComponent(entry));
        if (std::count(extensions.begin(), extensions.end(), FileUtils::getFileExtension(entry)) &&
            !VLFile::exists(target))
            VLFile::copy(entry, target);
    }
}

bool VLDirectory::isAssetsFolder(const std::string& path) {
    // Without a slash `find` gives `npos` and the whole path is compared: "assets" and
    // "assets/a.png" match, "assets2/a.png" doesn't.
    return path.substr(0, path.find('/')) == "assets";
}

bool VLDirectory::leadsOutOfWritablePath(const std::string& path) {
    std::error_code rootFailure;
    std::error_code failure;
    const std::filesystem::path root = std::filesystem::canonical(getWritablePath(), rootFailure);
    // Resolves links in the part that exists and tidies the rest as text, so the path need not
    // exist yet.
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, failure);
    // A path that cannot be resolved counts as leading out.
    if (rootFailure || failure)
        return true;
    // Compares whole components: with the root "/data/files", "/data/files2/a" differs at the
    // second name, though it begins with the same characters.
    const auto [end, unmatched] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    return end != root.end();
}
