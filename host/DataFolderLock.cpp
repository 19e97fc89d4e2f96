#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string path = std::filesystem::path(folder) / FileName;
    // Not inherited, or a browser that a link started would keep the folder locked after the program has ended. Not
    // through a link, and not stuck on a pipe that someone put in its place.
    descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (descriptor_ < 0 && errno != ELOOP && errno != EISDIR)
        throw std::runtime_error("cannot lock " + folder + " (" + std::strerror(errno) +
                                 "); name another folder with --data-dir");
    struct stat status {};
    if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        throw std::runtime_error("cannot lock " + folder + ": " + path +
                                 " is not a plain file; remove it, or name another folder with --data-dir");
    }
    // A file system that keeps no locks says so with another error: such a folder is used as before, unguarded,
    // rather than not at all.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        throw std::runtime_error("another Korvo is using " + folder +
                                 "; go on in that one, or name another folder with --data-dir");
    }
}

DataFolderLock::~DataFolderLock() {
    ::close(descriptor_);
}
