/*
 * Turns one stored value into a JSON object with a type code and a value, and back. The variant's
 * active alternative is the type, so reading, writing and getOr all depend on the order of the
 * alternatives.
 */
#include "Misc/VLUserDataItem.h"

#include <cmath>

namespace {

// These numbers are in users' files and must equal the variant's indexes, since toJson writes the
// index: a 64-bit integer is written as type 3 and read back as Int64Type. Add new types behind
// the last one, before Unknown.
enum TypeCode { BoolType, IntType, FloatType, Int64Type, StringType };

} // namespace

VLUserDataItem::VLUserDataItem(const rapidjson::Value& json) {
    switch (const int code = VLJson::getInt(json, "type", BoolType)) {
    case BoolType: value_ = VLJson::getBool(json, "value"); break;
    case IntType: value_ = VLJson::getInt(json, "value"); break;
    case Int64Type: value_ = VLJson::getLong(json, "value"); break;
    case StringType: value_ = VLJson::getString(json, "value"); break;
    case FloatType: {
        // A number too large for a float would become an infinity, after which nothing could be saved.
        const float number = VLJson::getFloat(json, "value");
        value_ = std::isfinite(number) ? number : 0.0f;
        break;
    }
    // Keeps the code, so that getOr gives the fallback and toJson writes the same type again,
    // without a value.
    default: value_ = Unknown{code};
    }
}

rapidjson::Value VLUserDataItem::toJson(rapidjson::Document& document) const {
    auto json = VLJson::object();
    std::visit(
        [&]<typename T>(const T& value) {
            if constexpr (std::is_same_v<T, Unknown>) {
                VLJson::set(document, json, "type", value.code);
            } else {
                VLJson::set(document, json, "type", value_.index());
                VLJson::set(document, json, "value", value);
            }
        },
        value_);
    return json;
}

std::string VLUserDataItem::valueAsString() const {
    return std::visit(
        []<typename T>(const T& value) -> std::string {
            if constexpr (std::is_same_v<T, Unknown>)
                return {};
            else if constexpr (std::is_same_v<T, std::string>)
                return value;
            else
                return std::to_string(value);
        },
        value_);
}
