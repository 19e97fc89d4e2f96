#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// Packs and unpacks zip archives, on the calling thread.
class VLZip {
public:
    /// The path, relative to the destination, at which an entry's file is written.
    using EntryNamer = std::function<std::string(const std::string& entry)>;

    /// Why an archive was not extracted whole.
    enum class Failure { None, Damaged, DiskFull, Unwritable, TooLarge };

    /// The most entries that an archive may hold, and the most bytes that its files may unpack to: a kit needs a few
    /// dozen files and a few megabytes, and the app reads the whole of each file into memory.
    static constexpr std::size_t MaxEntries = 1000;
    static constexpr std::size_t MaxUnpackedBytes = std::size_t{64} << 20;

    /// True when every file was extracted. An archive beyond the limits above fails as too large before anything is
    /// written. An entry that is empty, unreadable, unwritable or would land outside `destination` fails; the others
    /// are still extracted. Without `name` an entry goes where its own name says. `failure`, when given, gets the
    /// first reason.
    static bool unzip(const std::string& archive, const std::string& destination, const EntryNamer& name = {},
                      Failure* failure = nullptr);

    /// The failure that a file that could not be written with this `errno` stands for.
    static Failure failureOfWrite(int error);

    // Each `zip` replaces `archive` whole, or returns false and leaves it as it was.

    static bool zip(const std::string& folder, const std::string& archive);
    /// Entries are named by their path less `prefix`, or less their common folder when `prefix` is empty. False when a
    /// path does not begin with `prefix`.
    static bool zip(const std::vector<std::string>& files, const std::string& archive, std::string prefix);
    /// Pairs of source path and entry name.
    static bool zip(const std::vector<std::pair<std::string, std::string>>& entries, const std::string& archive);

    /// The deepest folder common to all paths, with its trailing "/"; empty when there is none.
    static std::string findRootDirectory(const std::vector<std::string>& paths);
    static std::string directoryFromPrefix(const std::string& prefix);
};
