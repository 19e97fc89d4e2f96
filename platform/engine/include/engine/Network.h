#pragma once

#include <chrono>
#include <functional>
#include <string>

/// What the HttpClient and the Downloader have in common. Any thread; applies to transfers made afterwards.
namespace engine::network {

/// Verifies servers against the certificates of this PEM file; empty returns to the system's.
void setTrustedCertificates(const std::string& pemFile);

/// Fetches every URL under the base URL `alias` from the same place under `target`, so that stored URLs
/// outlive a server's address. Neither ends with "/".
void setAlias(const std::string& alias, const std::string& target);

/// What transfers time their standstills and their pace by; empty returns to the steady clock. It is read on the
/// network thread.
using Clock = std::function<std::chrono::steady_clock::time_point()>;
void setClock(Clock clock);

/// Why `url` is no http or https URL that a transfer could start on, in a few words for a user; empty when it is one.
std::string findUrlProblem(const std::string& url);

} // namespace engine::network
