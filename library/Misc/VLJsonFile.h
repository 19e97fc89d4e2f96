#pragma once

#include "Misc/VLJson.h"

/// A small JSON object kept in the writable folder: read when made, written by `save`.
class VLJsonFile {
public:
    /// A file that is missing or holds no JSON object reads as an empty one.
    explicit VLJsonFile(std::string fileName);

    /// Moves the member's value into `out`, valid while this object lives, and leaves null in its place.
    bool tryGet(const std::string& key, rapidjson::Value* out);
    /// Replaces the member by an array of copies of `texts`.
    void set(const std::string& key, const std::vector<std::string>& texts);
    void removeIfPresent(const std::string& key);
    bool save() const;

private:
    std::string fileName_;
    rapidjson::Document document_;
};
