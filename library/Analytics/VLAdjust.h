#pragma once

#include <rapidjson/document.h>

#include <memory>
#include <string>

/// The values of config/adjust.json.
class VLAdjustConfig {
public:
    explicit VLAdjustConfig(const rapidjson::Value& json);

    std::string getToken() const { return token_; }

private:
    std::string token_;
};

/// Starts attribution once the user's consent answer is known. Engine thread only.
class VLAdjust {
public:
    static VLAdjust* shared();

    /// Starts anew on every call; `consent` decides whether the advertising identifier may be read.
    /// Without a readable config file it warns and starts nothing.
    void initialize(bool consent);

    /// Null until an `initialize` has read the file.
    const VLAdjustConfig* getConfig() const { return config_.get(); }

private:
    std::unique_ptr<VLAdjustConfig> config_;
};
