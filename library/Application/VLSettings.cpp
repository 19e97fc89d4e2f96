/*
 * Keeps text settings in one map behind a mutex, filled from the settings file the first time the
 * store is touched. `load` parses another file into a map of its own and copies it over the stored
 * values only when the whole file was good.
 */
#include "Application/VLSettings.h"

#include "Misc/VLFile.h"
#include "Misc/VLJson.h"

#include <map>
#include <mutex>

namespace {

using Values = std::map<std::string, std::string>;

/// Adds the file's settings to `values`, or returns what is wrong with it.
std::string read(const std::string& path, Values& values) {
    if (!VLFile::exists(path))
        return "there is no such file";
    rapidjson::Document document;
    if (!VLJson::parseFile(path, document) || !document.IsObject())
        return "it does not hold a JSON object";
    // Values go in one by one, so a member that is not a string ends the loop with the earlier
    // ones already in `values`. `load` hands in a temporary map for this reason. If a name occurs
    // twice, the later value wins.
    for (const auto& member : document.GetObject()) {
        if (!member.value.IsString())
            return std::string("the setting \"") + member.name.GetString() + "\" is not a text";
        values[member.name.GetString()] = member.value.GetString();
    }
    return {};
}

struct Store {
    Store() { read("config/settings.json", values); }

    std::mutex mutex;
    Values values;
};

Store& store() {
    // Never destroyed, so settings can still be read while the process shuts down.
    static auto* const instance = new Store;
    return *instance;
}

} // namespace

std::string VLSettings::get(const std::string& key) {
    const std::scoped_lock lock(store().mutex);
    const auto found = store().values.find(key);
    // The result is copied while the lock is held, so the caller keeps no reference into the map.
    return found == store().values.end() ? std::string() : found->second;
}

void VLSettings::set(const std::string& key, const std::string& value) {
    const std::scoped_lock lock(store().mutex);
    store().values[key] = value;
}

std::string VLSettings::load(const std::string& path) {
    Values values;
    std::string problem = read(path, values);
    if (problem.empty()) {
        // `set` takes the lock itself and the mutex is not recursive, so it must not be held here.
        for (const auto& [key, value] : values)
            set(key, value);
    }
    return problem;
}
