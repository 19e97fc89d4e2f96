#pragma once

#include <cstdint>
#include <string>

/// Whole files, from any thread. A relative path names an asset. A file is always replaced whole or not at all.
class VLFile {
public:
    /// Creates nothing.
    static std::string getWritablePath(const std::string& fileName);
    static bool exists(const std::string& path);
    static bool remove(const std::string& path);
    /// Empty when the file cannot be read, or holds more than `maxBytes`.
    static std::string readString(const std::string& path, std::size_t maxBytes = SIZE_MAX);
    static bool writeString(const std::string& text, const std::string& path);
    /// Creates the target's folder. On failure the target is untouched.
    static bool copy(const std::string& from, const std::string& to);
    /// A copy and a removal. When the copy fails, both files are untouched.
    static bool move(const std::string& from, const std::string& to);
    /// Renames a file that cannot be read to the first free name beside it that ends in ".unreadable" (then "-2" and
    /// so on), so that nothing saved later replaces it. The new path, or empty when it could not be kept, with the
    /// reason in `failure`.
    static std::string keepAside(const std::string& path, std::string& failure);
};
