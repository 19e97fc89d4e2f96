/*
 * Reads and writes whole files through the engine's file utilities. `copy` is a read and a write,
 * and `move` is a copy and a removal, so both hold the entire content in memory; `keepAside`
 * renames instead.
 */
#include "Misc/VLFile.h"

#include "Misc/VLDirectory.h"
#include "Misc/VLPath.h"
#include "engine/FileUtils.h"

#include <filesystem>

using engine::FileUtils;

std::string VLFile::getWritablePath(const std::string& fileName) {
    return VLPath::join(VLDirectory::getWritablePath(), fileName);
}

bool VLFile::exists(const std::string& path) {
    return FileUtils::shared()->isFileExist(path);
}

bool VLFile::remove(const std::string& path) {
    return FileUtils::shared()->removeFile(path);
}

std::string VLFile::readString(const std::string& path, std::size_t maxBytes) {
    return FileUtils::shared()->readFile(path, maxBytes).value_or(std::string());
}

bool VLFile::writeString(const std::string& text, const std::string& path) {
    return FileUtils::shared()->writeFile(path, text);
}

bool VLFile::copy(const std::string& from, const std::string& to) {
    const auto bytes = FileUtils::shared()->readFile(from);
    // Each step runs only if the one before succeeded, so an unreadable source creates no folder.
    // An empty source is still copied, because `bytes` tells an empty file from a failed read.
    return bytes && VLDirectory::create(VLPath::removeLastComponent(to)) && writeString(*bytes, to);
}

bool VLFile::move(const std::string& from, const std::string& to) {
    // Two spellings of one path count too: the removal would take the only copy.
    std::error_code missing;
    // When the target doesn't exist, `equivalent` reports an error and gives false, and the move
    // goes on.
    if (from == to || std::filesystem::equivalent(from, to, missing))
        return true;
    if (!copy(from, to))
        return false;
    remove(from);
    return true;
}

std::string VLFile::keepAside(const std::string& path, std::string& failure) {
    std::error_code error;
    // For "a.json" the names tried are "a.json.unreadable", then "a.json.unreadable-2" up to
    // "a.json.unreadable-999".
    for (int number = 1; number < 1000; ++number) {
        const std::string aside = path + ".unreadable" + (number > 1 ? "-" + std::to_string(number) : "");
        if (std::filesystem::exists(aside, error))
            continue;
        std::filesystem::rename(path, aside, error);
        if (error)
            break;
        return aside;
    }
    // Finding a taken name clears `error`, so it is set here only if the rename failed.
    failure = error ? error.message() : "every name for it is taken";
    return {};
}
