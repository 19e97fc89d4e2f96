/*
 * Holds the process-wide network settings behind one mutex and applies them to URLs and to time. A
 * `Route` copies what it needs, so a changed setting reaches the routes made afterwards and not
 * the transfers that already have theirs.
 */
#include "engine/Network.h"

#include "network/Route.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>

namespace engine::network {
namespace {

struct Settings {
    std::mutex mutex;
    std::string trustedCertificates;
    std::map<std::string, std::string> aliases;
    Clock clock;
};

Settings& settings() {
    static Settings instance;
    return instance;
}

} // namespace

void setTrustedCertificates(const std::string& pemFile) {
    const std::lock_guard lock(settings().mutex);
    settings().trustedCertificates = pemFile;
}

void setAlias(const std::string& alias, const std::string& target) {
    const std::lock_guard lock(settings().mutex);
    settings().aliases[alias] = target;
}

void setClock(Clock clock) {
    const std::lock_guard lock(settings().mutex);
    settings().clock = std::move(clock);
}

std::chrono::steady_clock::time_point now() {
    const std::lock_guard lock(settings().mutex);
    // The clock is called with the mutex held, so it must not call back into these functions.
    return settings().clock ? settings().clock() : std::chrono::steady_clock::now();
}

// Returns an empty string for a usable URL. The flag lets unknown schemes through the parser, so
// that the last line can name them.
std::string findUrlProblem(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    if (!parts)
        return curl_url_strerror(CURLUE_OUT_OF_MEMORY);
    if (const CURLUcode code = curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME))
        return curl_url_strerror(code);
    char* scheme = nullptr;
    curl_url_get(parts.get(), CURLUPART_SCHEME, &scheme, 0);
    const std::string found = scheme ? scheme : "";
    curl_free(scheme);
    return found == "http" || found == "https" ? std::string() : "the scheme is " + found;
}

Route routeTo(const std::string& url) {
    const std::lock_guard lock(settings().mutex);
    for (const auto& [alias, target] : settings().aliases) {
        // The slash keeps an alias from matching a longer name: with alias A and target B,
        // `A/x.png` becomes `B/x.png`, but `Ab/x.png` stays. Aliases are tried in sorted order and
        // the first match wins.
        if (url.starts_with(alias + '/'))
            return {target + url.substr(alias.size()), settings().trustedCertificates};
    }
    return {url, settings().trustedCertificates};
}

} // namespace engine::network
