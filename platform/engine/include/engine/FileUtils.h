#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Whole-file access to the assets and the writable folder. Bytes travel in `std::string`. Any thread; nothing throws.
///
/// What reads takes an absolute path, or a relative one that is looked up in the search paths and then in the asset
/// folder (a leading "assets/" means the asset folder too). What writes or removes takes absolute paths only.
class FileUtils {
public:
    static FileUtils* shared();

    void setAssetFolder(const std::string& folder);
    /// Absolute, ending in "/".
    std::string getAssetFolder() const;
    /// Creates the folder. False, with nothing changed, when it cannot be created or written to.
    bool setWritablePath(const std::string& folder);
    /// Absolute, ending in "/".
    std::string getWritablePath() const;
    /// Relative ones lie in the asset folder.
    void setSearchPaths(std::vector<std::string> paths);
    std::vector<std::string> getSearchPaths() const;

    /// An absolute path as it is; for a relative one the file or folder found, or empty when there is none.
    std::string fullPathForFilename(const std::string& path) const;
    /// A plain file, or a link to one: not a folder, a named pipe or a device, whose reading may wait for good.
    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    /// Nothing when the file is not a plain one, cannot be read to its end, or holds more than `maxBytes`, which is
    /// known before it is read; an empty file gives an empty text.
    std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes = SIZE_MAX) const;
    /// Full paths of a folder's entries, sorted; those of folders end in "/". Empty when it cannot be read.
    std::vector<std::string> listFiles(const std::string& folder) const;
    std::vector<std::string> listFilesRecursively(const std::string& folder) const;

    /// Replaces the file all at once: the bytes go to a temporary file beside it, reach the disk, and are renamed over
    /// it. On failure the old file is untouched, and `errno` says why. The folder must exist.
    bool writeFile(const std::string& path, std::string_view bytes) const;
    /// False when there was no such file.
    bool removeFile(const std::string& path) const;
    /// Creates missing parents too. True when the folder exists afterwards.
    bool createDirectory(const std::string& path) const;
    /// Removes the folder with all it holds. True when it is gone afterwards.
    bool removeDirectory(const std::string& path) const;

    /// From the last "." on, in lower case (".wav"); empty when there is none.
    static std::string getFileExtension(const std::string& path);

private:
    FileUtils() = default;

    mutable std::mutex mutex_;
    std::string assetFolder_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
};

} // namespace engine
