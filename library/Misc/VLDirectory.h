#pragma once

#include <string>
#include <vector>

/// Folders, from any thread.
class VLDirectory {
public:
    /// Ends in "/".
    static std::string getWritablePath();
    /// `createFolder` creates the folder that holds the result.
    static std::string getWritablePath(const std::string& name, bool createFolder);
    /// Emptied at every start.
    static std::string getTemp();
    static std::string getTemp(const std::string& name);

    /// Creates missing parents too.
    static bool create(const std::string& path);
    static bool exists(const std::string& path);
    /// Removes everything in it too.
    static bool remove(const std::string& path);
    /// Puts the folder `from` in the place of `to` in one step, so that nobody ever sees a mixture of the two: `from`
    /// then holds what `to` held, if anything. Both must be on the same file system, and one that can exchange two
    /// names. On failure neither changes.
    static bool replace(const std::string& from, const std::string& to);
    static std::string getFullPathForFileName(const std::string& name);
    /// The names of its files and folders, unsorted; none when it cannot be opened.
    static std::vector<std::string> getFileNames(const std::string& folder);
    /// Copies the files whose lower-cased extension (with its dot) is listed, and overwrites none.
    static void copyFromTo(const std::string& from, const std::string& to, const std::vector<std::string>& extensions);
    static bool isAssetsFolder(const std::string& path);
    /// Whether `path`, or the part of it that exists, leads out of the writable folder by way of a link.
    static bool leadsOutOfWritablePath(const std::string& path);
};
