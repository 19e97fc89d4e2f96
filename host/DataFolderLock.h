#pragma once

#include <string>

/// Keeps a data folder to one program at a time. Two on one folder would write over each other's takes and progress,
/// and each start empties the temporary files that the other is still writing.
///
/// The lock is the kernel's on a file in the folder, so it goes when its holder ends or dies, and no stale lock can
/// keep the folder shut. Take it before anything in the folder is read or written, and hold it until the program ends.
class DataFolderLock {
public:
    /// The lock file's name in the data folder.
    static constexpr const char* FileName = ".lock";

    /// Throws `std::runtime_error`, with one line for the user, when another program has the folder or the lock file
    /// cannot be made. The folder must exist. On a file system that keeps no locks, it holds none.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor_;
};
