#include "engine/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view AssetPrefix = "assets/";

class File {
public:
    File(const std::string& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~File() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    /// Only from a plain file.
    bool readAll(std::string& bytes, std::size_t maxBytes) const {
        struct stat status {};
        if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode) ||
            static_cast<std::uintmax_t>(status.st_size) > maxBytes)
            return false;
        char chunk[1 << 16];
        for (;;) {
            const ssize_t count = ::read(descriptor_, chunk, sizeof chunk);
            if (count > 0 && bytes.size() + static_cast<std::size_t>(count) > maxBytes)
                return false;
            if (count > 0)
                bytes.append(chunk, static_cast<std::size_t>(count));
            else if (count == 0 || errno != EINTR)
                return count == 0;
        }
    }

    bool writeToDisk(std::string_view bytes) const {
        if (descriptor_ < 0)
            return false;
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return false;
        }
        return ::fsync(descriptor_) == 0;
    }

private:
    int descriptor_;
};

bool isAbsolute(const std::string& path) {
    return path.starts_with('/');
}

std::string asFolder(const std::string& path) {
    std::error_code ignored;
    return (fs::absolute(path, ignored) / "").lexically_normal();
}

template <typename Iterator>
std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        std::error_code ignored;
        paths.push_back(entry->path().string() + (entry->is_directory(ignored) ? "/" : ""));
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

FileUtils* FileUtils::shared() {
    static auto* const instance = new FileUtils;
    return instance;
}

void FileUtils::setAssetFolder(const std::string& folder) {
    const std::scoped_lock lock(mutex_);
    assetFolder_ = asFolder(folder);
}

std::string FileUtils::getAssetFolder() const {
    const std::scoped_lock lock(mutex_);
    return assetFolder_;
}

bool FileUtils::setWritablePath(const std::string& folder) {
    const std::string path = asFolder(folder);
    if (!createDirectory(path) || ::access(path.c_str(), W_OK | X_OK) != 0)
        return false;
    const std::scoped_lock lock(mutex_);
    writablePath_ = path;
    return true;
}

std::string FileUtils::getWritablePath() const {
    const std::scoped_lock lock(mutex_);
    return writablePath_;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    const std::scoped_lock lock(mutex_);
    searchPaths_ = std::move(paths);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    const std::scoped_lock lock(mutex_);
    return searchPaths_;
}

std::string FileUtils::fullPathForFilename(const std::string& path) const {
    if (path.empty() || isAbsolute(path))
        return path;
    const std::string name = path.substr(path.starts_with(AssetPrefix) ? AssetPrefix.size() : 0);
    auto folders = getSearchPaths();
    folders.emplace_back();
    for (const auto& folder : folders) {
        const fs::path candidate = fs::path(getAssetFolder()) / folder / name;
        if (std::error_code ignored; fs::exists(candidate, ignored))
            return candidate;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& path) const {
    std::error_code ignored;
    return fs::is_regular_file(fullPathForFilename(path), ignored);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code ignored;
    return fs::is_directory(fullPathForFilename(path), ignored);
}

std::optional<std::string> FileUtils::readFile(const std::string& path, std::size_t maxBytes) const {
    const std::string fullPath = fullPathForFilename(path);
    std::string bytes;
    // What took the file's place since it was looked at must not hold the caller: a named pipe opens at once only
    // without blocking, and is then refused.
    if (!isFileExist(fullPath) || !File(fullPath, O_RDONLY | O_NONBLOCK).readAll(bytes, maxBytes))
        return std::nullopt;
    return bytes;
}

std::vector<std::string> FileUtils::listFiles(const std::string& folder) const {
    return list<fs::directory_iterator>(fullPathForFilename(folder));
}

std::vector<std::string> FileUtils::listFilesRecursively(const std::string& folder) const {
    return list<fs::recursive_directory_iterator>(fullPathForFilename(folder));
}

bool FileUtils::writeFile(const std::string& path, std::string_view bytes) const {
    if (!isAbsolute(path))
        return false;
    // A name of its own for each write, since two threads or two copies of the app may write one file.
    static std::atomic<unsigned> writes{0};
    const std::string aside = path + '.' + std::to_string(::getpid()) + '-' + std::to_string(++writes) + ".tmp";
    if (File(aside, O_WRONLY | O_CREAT | O_TRUNC).writeToDisk(bytes) && ::rename(aside.c_str(), path.c_str()) == 0)
        return true;
    const int error = errno;
    ::unlink(aside.c_str());
    errno = error;
    return false;
}

bool FileUtils::removeFile(const std::string& path) const {
    return isAbsolute(path) && ::unlink(path.c_str()) == 0;
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (!isAbsolute(path))
        return false;
    std::error_code ignored;
    fs::create_directories(path, ignored);
    return isDirectoryExist(path);
}

bool FileUtils::removeDirectory(const std::string& path) const {
    if (!isAbsolute(path))
        return false;
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

std::string FileUtils::getFileExtension(const std::string& path) {
    std::string extension = path.substr(std::min(path.rfind('.'), path.size()));
    for (char& c : extension)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return extension;
}

} // namespace engine
