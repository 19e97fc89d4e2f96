#pragma once

#include <functional>
#include <string>

namespace velmolib::events {

/// Posted on the event bus for every completed fetch, before the fetch status changes.
struct OnRemoteConfigFetched {
    bool success = false;
};

} // namespace velmolib::events

/// Typed remote-configuration values. The platform side holds them; nothing is cached here. Engine thread only.
class VLRemoteConfig {
public:
    enum class FetchStatus { None = 0, Fetching = 1, Succeeded = 2, Failed = 3 };

    static VLRemoteConfig* shared();

    /// Hands the defaults file to the platform and requests the first fetch.
    void initialize();

    /// `callback` replaces one that is still waiting, and runs once, at the next completion.
    void requestFetch(std::function<void(bool success)> callback);
    void fetchWasCompleted(bool success);
    FetchStatus getFetchStatus() const { return fetchStatus_; }

    bool hasKey(const std::string& key);
    bool getBool(const std::string& key, bool defaultValue);
    /// The low 32 bits of the value.
    int getLong(const std::string& key, int defaultValue);
    double getDouble(const std::string& key, double defaultValue);
    float getFloat(const std::string& key, float defaultValue);
    std::string getString(const std::string& key, const std::string& defaultValue);

protected:
    ~VLRemoteConfig() = default;

    virtual void setup(const std::string& defaultsPath) = 0;
    virtual void _requestFetch() = 0;
    virtual bool _getBool(const std::string& key) = 0;
    virtual int _getLong(const std::string& key) = 0;
    virtual double _getDouble(const std::string& key) = 0;
    virtual std::string _getString(const std::string& key) = 0;
    virtual bool _hasKey(const std::string& key) = 0;

private:
    FetchStatus fetchStatus_ = FetchStatus::None;
    std::function<void(bool)> fetchCallback_;
};
