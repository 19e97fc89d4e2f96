#pragma once

#include <chrono>
#include <string>

namespace engine::network {

/// How a URL is reached under the settings of Network.h.
struct Route {
    std::string url;
    /// Empty for the system's certificates.
    std::string trustedCertificates;
};

Route routeTo(const std::string& url);

/// The time on the clock of `setClock`.
std::chrono::steady_clock::time_point now();

} // namespace engine::network
