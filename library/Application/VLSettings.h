#pragma once

#include <string>

/// The product's settings: base URLs, links, the login and tokens. They are the texts of `config/settings.json`, over
/// which the host may lay others before start-up. Any thread.
class VLSettings {
public:
    /// Empty when there is no such setting.
    static std::string get(const std::string& key);
    static void set(const std::string& key, const std::string& value);
    /// Sets every member of the JSON object in that file. On failure sets none and returns what is wrong.
    [[nodiscard]] static std::string load(const std::string& path);
};
