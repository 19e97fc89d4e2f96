#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Reads a zip archive held in memory. The archive may be hostile: memory grows only with the bytes that really come
/// out. Entry names are given as they stand, so the caller checks them before using one as a path. One thread at a
/// time.
class ZipReader {
public:
    static constexpr std::size_t MaxEntryBytes = std::size_t{256} << 20;

    /// Null when `archive` is not a zip archive or its directory is damaged.
    static std::unique_ptr<ZipReader> open(std::string archive);
    ~ZipReader();

    /// In the archive's order; those of folders end in "/".
    const std::vector<std::string>& getEntryNames() const;
    /// The size that the archive's directory gives the entry, which `read` holds it to; 0 when it is absent.
    std::size_t getDeclaredSize(const std::string& name) const;
    /// Whether the archive says that the entry is a symbolic link, whose bytes are the path that it points to.
    bool isLink(const std::string& name) const;
    /// Nothing when the entry is absent, damaged, not of its declared size, or longer than `maxBytes`.
    std::optional<std::string> read(const std::string& name, std::size_t maxBytes = MaxEntryBytes);

private:
    struct Archive;

    explicit ZipReader(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> archive_;
};

} // namespace engine
