/*
 * Looks up texts by key in one map, held by a shared instance, that contains a single language at
 * a time. `initialize` checks the configuration and then calls `loadLanguage`, which refills the
 * map from the search directories. The static getters read that map, and the `localize` functions
 * put what they return on components found by path. Loading another language later changes what
 * the getters return, but not the texts already set on components.
 */
#include "Misc/VLLocalization.h"

#include "Misc/VLDebug.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "engine/Application.h"
#include "ui/Component.h"
#include "ui/Text.h"
#include "ui/TextInput.h"

#include <algorithm>

namespace {

constexpr auto Tag = "VLLocalization";
constexpr auto ConfigPath = "config/localization.json";

bool holds(const std::vector<std::string>& languages, const std::string& language) {
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

bool fail(const std::string& message) {
    VLDebug::error(Tag, message);
    return false;
}

} // namespace

// Made at the first call and never deleted, so it stays valid while other static objects are
// destroyed at exit.
VLLocalization* VLLocalization::shared() {
    static auto* const instance = new VLLocalization;
    return instance;
}

std::string VLLocalization::get(const std::string& key) {
    const auto& texts = shared()->texts_;
    // A lookup with `find` adds no entry for an unknown key, as `operator[]` would.
    const auto found = texts.find(key);
    return found == texts.end() ? key : found->second;
}

std::string VLLocalization::get(const std::string& key, const std::vector<std::string>& arguments) {
    return VLString::captureStringArguments(get(key), arguments);
}

std::string VLLocalization::getUppercased(const std::string& key) {
    return VLString::uppercased(get(key));
}

// The transform receives the text that was looked up, not the key.
void VLLocalization::localizeTextField(ui::Component* component, const std::string& path, const std::string& key,
                                       const Transform& transform) {
    if (auto* field = dynamic_cast<ui::Text*>(locateChild(component, path)))
        field->setText(transform ? transform(get(key)) : get(key));
}

void VLLocalization::localizeInputPlaceholder(ui::Component* component, const std::string& path,
                                              const std::string& key) {
    if (auto* input = dynamic_cast<ui::TextInput*>(locateChild(component, path)))
        input->setPrompt(get(key));
}

void VLLocalization::localize(ui::Component* component, const std::string& path, const std::string& key,
                              bool uppercase) {
    if (ui::Object* child = locateChild(component, path))
        child->setText(uppercase ? getUppercased(key) : get(key));
}

ui::Object* VLLocalization::locateChild(ui::Component* component, const std::string& path) {
    return component ? component->getChildByPath(path) : nullptr;
}

bool VLLocalization::initialize() {
    deviceLanguage_ = engine::Application::getCurrentLanguageCode();
    VLDebug::log(Tag, "Device language = " + deviceLanguage_);
    if (!VLFile::exists(ConfigPath))
        return fail("Initialization failed because localization.json configuration file was not found.");
    rapidjson::Document config;
    if (!VLJson::parseFile(ConfigPath, config))
        return fail("Error while parsing config.json.");

    const auto supported = VLJson::getStringVector(config, "supportedLanguages");
    const char* defaultLanguage = VLJson::getStringConst(config, "defaultLanguage");
    const char* testLanguage = VLJson::getStringConst(config, "testLanguage");
    if (supported.empty())
        return fail("Key supportedLanguages is required in JSON.");
    // The null test must come first, because `holds` builds a std::string from the pointer.
    if (!defaultLanguage || !holds(supported, defaultLanguage))
        return fail("Key defaultLanguage is required and must be one of supportedLanguages.");
    if (testLanguage && !holds(supported, testLanguage))
        return fail("Key testLanguage must be one of supportedLanguages.");

    // The languages and directories are stored only after every check has passed, so a failed call
    // leaves those of an earlier one, and its texts, in place.
    supportedLanguages_ = supported;
    searchDirectories_ = VLJson::getStringVector(config, "searchDirectories");
    defaultLanguage_ = defaultLanguage;
    return loadLanguage(deviceLanguage_);
}

// With "en" and "de" supported and "en" as the default, asking for "fr" logs a warning and loads
// "en". The result is true even when no text was found.
bool VLLocalization::loadLanguage(const std::string& language) {
    const bool supported = holds(supportedLanguages_, language);
    if (!supported)
        VLDebug::warn(Tag, "Language " + language + " was not found. Loading " + defaultLanguage_ + " instead.");
    currentLanguage_ = supported ? language : defaultLanguage_;
    // Without this, a key that the new language lacks would keep its text from the previous one.
    texts_.clear();
    // The order of the directories matters: when two of them give the same key, the later one's
    // text wins.
    for (const auto& directory : searchDirectories_)
        loadLanguageOnDirectory(directory, currentLanguage_);
    VLDebug::log(Tag, std::to_string(texts_.size()) + " keys were loaded for language " + currentLanguage_);
    return true;
}

void VLLocalization::loadLanguageOnDirectory(const std::string& directory, const std::string& language) {
    // The parts are joined as they are, so a directory must bring its own final slash: "texts/"
    // and "de" give "texts/de.json".
    const std::string path = directory + language + ".json";
    rapidjson::Document table;
    // A directory without a usable file is reported and adds nothing, while the caller goes on
    // with the next one.
    if (!VLJson::parseFile(path, table) || !table.IsObject()) {
        VLDebug::error(Tag, "Found no language " + language + " file at: " + path);
        return;
    }
    for (const auto& member : table.GetObject()) {
        // Members that are not strings, such as nested objects, are skipped and add no text.
        if (member.value.IsString())
            texts_[member.name.GetString()] = member.value.GetString();
    }
}
