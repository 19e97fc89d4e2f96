#pragma once

#include <string>
#include <utility>
#include <vector>

/// Packs and unpacks zip archives, on the calling thread.
class VLZip {
public:
    /// Why an archive was not extracted whole.
    enum class Failure { None, Damaged, DiskFull, Unwritable };

    /// True when every file was extracted. An entry that is empty, unreadable, unwritable or would land outside
    /// `destination` fails; the others are still extracted. `failure`, when given, gets the first reason.
    static bool unzip(const std::string& archive, const std::string& destination, Failure* failure = nullptr);

    /// The failure that a file that could not be written with this `errno` stands for.
    static Failure failureOfWrite(int error);

    // Each `zip` replaces `archive` whole, or returns false and leaves it as it was.

    static bool zip(const std::string& folder, const std::string& archive);
    /// Entries are named by their path less `prefix`, or less their common folder when `prefix` is empty.
    static bool zip(const std::vector<std::string>& files, const std::string& archive, std::string prefix);
    /// Pairs of source path and entry name.
    static bool zip(const std::vector<std::pair<std::string, std::string>>& entries, const std::string& archive);

    /// The deepest folder common to all paths, with its trailing "/"; empty when there is none.
    static std::string findRootDirectory(const std::vector<std::string>& paths);
    static std::string directoryFromPrefix(const std::string& prefix);
};
