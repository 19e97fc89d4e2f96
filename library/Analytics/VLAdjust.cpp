/*
 * Reads the attribution token from a JSON file and starts the tracker with it, passing on the
 * consent answer and handing deferred deep links back to the tracker to open.
 */
#include "Analytics/VLAdjust.h"

#include "Misc/VLDebug.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLJson.h"
#include "attribution/Tracker.h"

namespace {

constexpr const char* Tag = "VLAdjust";

} // namespace

VLAdjustConfig::VLAdjustConfig(const rapidjson::Value& json) : token_(VLJson::getString(json, "token")) {}

VLAdjust* VLAdjust::shared() {
    static VLAdjust instance;
    return &instance;
}

void VLAdjust::initialize(bool consent) {
    rapidjson::Document document;
    // On failure an earlier config stays in place, because `config_` is replaced only after a
    // successful read.
    if (!VLJson::parseFile(VLDirectory::getFullPathForFileName("config/adjust.json"), document)) {
        VLDebug::warn(Tag, "Adjust not initialized because config file was not found.");
        return;
    }
    // Frees the config of an earlier call, so a pointer taken from `getConfig()` must not be kept
    // across `initialize`.
    config_ = std::make_unique<VLAdjustConfig>(document);

    attribution::Options options;
    options.appToken = config_->getToken();
    options.environment = attribution::Environment::Production;
    options.onSessionSuccess = [] { VLDebug::log(Tag, "Adjust session SUCCESS!"); };
    options.onSessionFailure = [] { VLDebug::log(Tag, "Adjust session FAILURE."); };
    options.setAllowIdfaReading(consent);
    options.onDeferredDeepLink = [](const std::string& link) {
        attribution::Tracker::shared()->openUrl(link);
        return true;
    };
    attribution::Tracker::shared()->start(std::move(options));
}
