/*
 * Builds the relative fetch path; `scopes` goes in unescaped, so it must be URL-ready.
 */
#include "Managers/VLPathResolver.h"

std::string VLPathResolver::getFetchUrlPath(int64_t timestamp, int version, const std::string& scopes) const {
    return "/api/fetch?version=" + std::to_string(version) + "&timestamp=" + std::to_string(timestamp) +
           "&scopes=" + scopes;
}
