#pragma once

#include <rapidjson/document.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace service {

/// The files below one folder, and no others: a path is a list of plain names, and a link that leads out is not
/// followed. Any thread.
class Folder {
public:
    using Path = std::vector<std::string>;

    explicit Folder(const std::filesystem::path& root);

    bool has(const Path& path) const;
    std::optional<std::string> read(const Path& path) const;
    /// Null when the file is missing or is not JSON.
    rapidjson::Document readJson(const Path& path) const;
    /// The names in a sub-folder.
    std::vector<std::string> list(const Path& path) const;

    /// Replaces the file whole, creating its folder. Throws `std::runtime_error`, with the old file kept.
    void write(const Path& path, const std::string& bytes) const;

private:
    /// Empty when the path is refused.
    std::filesystem::path resolve(const Path& path) const;

    std::filesystem::path root_;
};

} // namespace service
