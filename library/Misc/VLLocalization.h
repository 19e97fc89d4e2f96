#pragma once

#include "Misc/VLString.h"

#include <functional>
#include <map>

namespace ui {
class Component;
class Object;
} // namespace ui

/// Turns keys into the texts of one language. Engine thread only.
class VLLocalization {
public:
    using Transform = std::function<std::string(const std::string&)>;

    static VLLocalization* shared();

    /// The key itself when it has no text.
    static std::string get(const std::string& key);
    /// With "{0}", "{1}", ... replaced by the arguments.
    static std::string get(const std::string& key, const std::vector<std::string>& arguments);
    /// The arguments end at the first null.
    template <typename... More>
    static std::string get(const std::string& key, const char* first, More... more) {
        return VLString::captureStringArguments(get(key), first, more...);
    }
    static std::string getUppercased(const std::string& key);

    // A null component, or a path that finds no child of the right kind, changes nothing.
    static void localizeTextField(ui::Component* component, const std::string& path, const std::string& key,
                                  const Transform& transform = {});
    static void localizeInputPlaceholder(ui::Component* component, const std::string& path, const std::string& key);
    static void localize(ui::Component* component, const std::string& path, const std::string& key,
                         bool uppercase = false);
    static ui::Object* locateChild(ui::Component* component, const std::string& path);

    /// False when the configuration is missing or wrong; every key then stands for itself.
    bool initialize();
    /// An unsupported language loads the default one.
    bool loadLanguage(const std::string& language);
    void loadLanguageOnDirectory(const std::string& directory, const std::string& language);

    const std::vector<std::string>& getSupportedLanguages() const { return supportedLanguages_; }
    const std::string& getCurrentLanguage() const { return currentLanguage_; }
    const std::string& getDeviceLanguage() const { return deviceLanguage_; }

private:
    std::string defaultLanguage_;
    std::string currentLanguage_;
    std::string deviceLanguage_;
    std::vector<std::string> searchDirectories_;
    std::vector<std::string> supportedLanguages_;
    std::map<std::string, std::string> texts_;
};
