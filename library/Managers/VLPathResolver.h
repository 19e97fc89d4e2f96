#pragma once

#include "engine/Ref.h"

#include <cstdint>
#include <string>

class VLKit;

/// The one source of file paths and endpoint paths. Keeps no state.
class VLPathResolver : public engine::Ref {
public:
    /// The catalogue file.
    virtual std::string getDBPath() const = 0;
    /// The kit's folder, ending in "/". Whatever the kit is called, this is a folder directly in the
    /// writable folder, and none of the app's own.
    virtual std::string getKitPath(const VLKit* kit) const = 0;

    /// The base URL of the kits web API, without a trailing "/".
    virtual std::string getApiUrl() const = 0;
    /// The API path that lists the catalogue's changes since `timestamp`.
    virtual std::string getFetchUrlPath(int64_t timestamp, int version, const std::string& scopes) const;
    /// The full URL of the kit's sound archive.
    virtual std::string getDownloadUrl(const VLKit* kit) const = 0;
};
