#pragma once

#include "Misc/VLJson.h"

#include <initializer_list>
#include <utility>

namespace service {

/// The text of an object whose members are all texts.
inline std::string jsonObject(std::initializer_list<std::pair<std::string_view, std::string_view>> members) {
    auto document = VLJson::document();
    for (const auto& [key, value] : members)
        VLJson::set(document, key, value);
    return VLJson::toString(document);
}

/// Null when the text is not JSON.
inline rapidjson::Document parseJson(const std::string& text) {
    rapidjson::Document document;
    VLJson::parse(text, document);
    return document;
}

/// Sets an integer member of an object, in place of any that it has of that name.
inline void replaceNumber(rapidjson::Document& document, rapidjson::Value& object, const char* key,
                          std::int64_t value) {
    if (VLJson::exists(object, key))
        object[key].SetInt64(value);
    else
        VLJson::set(document, object, key, value);
}

} // namespace service
