#pragma once

#include "Misc/VLJson.h"

#include <variant>

/// One typed value of the user-data store.
class VLUserDataItem {
public:
    VLUserDataItem() = default;
    explicit VLUserDataItem(bool value) : value_(value) {}
    explicit VLUserDataItem(int value) : value_(value) {}
    explicit VLUserDataItem(float value) : value_(value) {}
    explicit VLUserDataItem(std::int64_t value) : value_(value) {}
    explicit VLUserDataItem(std::string value) : value_(std::move(value)) {}
    explicit VLUserDataItem(const char* value) : value_(std::string(value)) {}
    /// From the object that `toJson` makes.
    explicit VLUserDataItem(const rapidjson::Value& json);

    /// `fallback` when the item is of another type.
    template <typename T>
    T getOr(const T& fallback) const {
        const T* value = std::get_if<T>(&value_);
        return value ? *value : fallback;
    }

    rapidjson::Value toJson(rapidjson::Document& document) const;
    std::string valueAsString() const;

private:
    /// A type code that this version does not know.
    struct Unknown {
        int code;
    };

    /// The order of the alternatives gives the stored type codes.
    std::variant<bool, int, float, std::int64_t, std::string, Unknown> value_;
};
