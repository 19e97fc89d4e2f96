#include "engine/Network.h"

#include "network/Route.h"

#include <map>
#include <mutex>

namespace engine::network {
namespace {

struct Settings {
    std::mutex mutex;
    std::string trustedCertificates;
    std::map<std::string, std::string> aliases;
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

Route routeTo(const std::string& url) {
    const std::lock_guard lock(settings().mutex);
    for (const auto& [alias, target] : settings().aliases) {
        if (url.starts_with(alias + '/'))
            return {target + url.substr(alias.size()), settings().trustedCertificates};
    }
    return {url, settings().trustedCertificates};
}

} // namespace engine::network
