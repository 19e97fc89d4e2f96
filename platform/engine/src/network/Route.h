#pragma once

#include <string>

namespace engine::network {

/// How a URL is reached under the settings of Network.h.
struct Route {
    std::string url;
    /// Empty for the system's certificates.
    std::string trustedCertificates;
};

Route routeTo(const std::string& url);

} // namespace engine::network
