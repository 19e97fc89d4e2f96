#pragma once

#include "API/VLBaseAPI.h"

#include <cstdint>

class VLFetchResponse;

/// Base of the kits web API client: resolves paths through the app manager and fetches the catalogue.
class VLAPI : public VLBaseAPI {
public:
    VLAPI(int version, std::string scopes);

    std::string makeUrl(const std::string& path) override;

    /// Answers whether the consent screen is required.
    virtual Request checkGDPRRequirement(std::function<void(bool)> callback) = 0;

    /// Fetches what has changed in the catalogue since the time stamp. `callback` gets null on any failure, and for a
    /// reply that is not a catalogue.
    Request fetchKits(std::int64_t since, std::function<void(VLFetchResponse*)> callback);

private:
    int version_;
    std::string scopes_;
};
