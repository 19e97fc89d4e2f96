/*
 * Puts defaults and fetch bookkeeping on top of the platform's raw getters. A value is read only
 * after `_hasKey` confirms it, and otherwise the caller's default is returned. A fetch runs from
 * `requestFetch` to `fetchWasCompleted`, which the platform side calls, and the two share a single
 * callback slot.
 */
#include "RemoteConfig/VLRemoteConfig.h"

#include "Misc/VLDebug.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLEventBus.h"

#include <utility>

void VLRemoteConfig::initialize() {
    // The defaults go in before the fetch is requested.
    setup(VLDirectory::getFullPathForFileName("config/remote_config_defaults.json"));
    requestFetch({});
    fetchStatus_ = FetchStatus::Fetching;
}

void VLRemoteConfig::requestFetch(std::function<void(bool)> callback) {
    // Stored before the request goes out, so that the callback is in place whenever the answer
    // comes.
    fetchCallback_ = std::move(callback);
    _requestFetch();
}

void VLRemoteConfig::fetchWasCompleted(bool success) {
    VLDebug::log("RemoteConfig", "Fetch was completed with success = " + std::to_string(success));
    VLEventBus::shared()->post(velmolib::events::OnRemoteConfigFetched{success});
    // Set between the event and the callback: a bus listener called during the post still reads
    // the old status, while the callback reads the new one.
    fetchStatus_ = success ? FetchStatus::Succeeded : FetchStatus::Failed;
    // Taken out first, so that it may request the next fetch.
    if (const auto callback = std::exchange(fetchCallback_, {}))
        callback(success);
}

bool VLRemoteConfig::hasKey(const std::string& key) {
    return _hasKey(key);
}

bool VLRemoteConfig::getBool(const std::string& key, bool defaultValue) {
    // The key is tested, not the value, so a stored false wins over a default of true.
    return _hasKey(key) ? _getBool(key) : defaultValue;
}

int VLRemoteConfig::getLong(const std::string& key, int defaultValue) {
    return _hasKey(key) ? _getLong(key) : defaultValue;
}

double VLRemoteConfig::getDouble(const std::string& key, double defaultValue) {
    return _hasKey(key) ? _getDouble(key) : defaultValue;
}

float VLRemoteConfig::getFloat(const std::string& key, float defaultValue) {
    // The default widens to double and narrows back without loss; a fetched double is rounded to
    // the nearest float.
    return static_cast<float>(getDouble(key, defaultValue));
}

std::string VLRemoteConfig::getString(const std::string& key, const std::string& defaultValue) {
    return _hasKey(key) ? _getString(key) : defaultValue;
}
