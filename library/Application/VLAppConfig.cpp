/*
 * Reads the application's settings from JSON and fills gaps with defaults, some of which depend on
 * other settings or on the engine's window.
 */
#include "Application/VLAppConfig.h"

#include "engine/Director.h"

using engine::ResolutionPolicy;

namespace {

constexpr std::pair<std::string_view, ResolutionPolicy> Policies[] = {
    {"exact_fit", ResolutionPolicy::ExactFit},     {"no_border", ResolutionPolicy::NoBorder},
    {"show_all", ResolutionPolicy::ShowAll},       {"fixed_height", ResolutionPolicy::FixedHeight},
    {"fixed_width", ResolutionPolicy::FixedWidth},
};

// An empty name gives `FixedHeight` with FairyGUI and `NoBorder` without it. A name that is not in
// the table gives `NoBorder` in both cases.
ResolutionPolicy policyNamed(const std::string& name, bool usesFairyGUI) {
    for (const auto& [known, policy] : Policies) {
        if (known == name)
            return policy;
    }
    return name.empty() && usesFairyGUI ? ResolutionPolicy::FixedHeight : ResolutionPolicy::NoBorder;
}

std::string textOr(const rapidjson::Value& json, const char* key, const char* fallback) {
    const std::string text = VLJson::getString(json, key);
    return text.empty() ? fallback : text;
}

} // namespace

VLAppConfig* VLAppConfig::create(const rapidjson::Value& json) {
    auto* config = engine::create<VLAppConfig>();
    return config->initWithJson(json) ? config : nullptr;
}

bool VLAppConfig::initWithJson(const rapidjson::Value& json) {
    title_ = textOr(json, "title", "Velmo Application");
    contentScaleFactor_ = VLJson::getFloat(json, "scale_factor");
    usesFairyGUI_ = VLJson::getBool(json, "fairygui");
    // Must follow the FairyGUI line. With neither flag set Cocos is on, so at least one of the two
    // is in use; FairyGUI alone leaves Cocos off unless "cocos" asks for it.
    usesCocos_ = VLJson::getBool(json, "cocos") || !usesFairyGUI_;
    imagesPath_ = textOr(json, "imagesPath", "ui");
    resolutionPolicy_ = policyNamed(VLJson::getString(json, "resolution_policy"), usesFairyGUI_);

    designResolution_ = VLJson::getSize(json, "resolution");
    // Without a configured size the design matches the window in pixels, so the director must
    // already know its window by then.
    if (designResolution_ == engine::Size())
        designResolution_ = engine::Director::shared()->getWinSizeInPixels();

    const auto& test = VLJson::getObject(json, "test_config");
    testConfig = {VLJson::getString(test, "project_name"), VLJson::getString(test, "action"),
                  VLJson::getInt(test, "scenario")};
    return true;
}
