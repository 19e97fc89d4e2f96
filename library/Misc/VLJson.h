#pragma once

#include "engine/Geometry.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Reads and builds JSON. Readers never fail: a value that is no object, a missing member and a member of another type
/// all give the default.
class VLJson {
public:
    using Document = rapidjson::Document;
    using Value = rapidjson::Value;

    static const Value kEmptyArray;
    static const Value kEmptyObject;

    /// Its root is an empty object.
    static Document document();
    static Value array();
    static Value object();
    /// Refers to the characters of `text` without copying them.
    static Value value_of(const std::string& text);

    /// The first member of that name, or null.
    static const Value* find(const Value& object, std::string_view key);
    /// The member, or `kEmptyArray` when it is not an array.
    static const Value& getArray(const Value& object, std::string_view key);
    /// The member, or `kEmptyObject` when it is not an object.
    static const Value& getObject(const Value& object, std::string_view key);

    static bool getBool(const Value& object, std::string_view key, bool fallback = false);
    static int getInt(const Value& object, std::string_view key, int fallback = 0);
    static std::int64_t getLong(const Value& object, std::string_view key, std::int64_t fallback = 0);
    static float getFloat(const Value& object, std::string_view key, float fallback = 0);
    static double getDouble(const Value& object, std::string_view key, double fallback = 0);
    static std::string getString(const Value& object, std::string_view key, const std::string& fallback = {});
    /// Points into the document.
    static const char* getStringConst(const Value& object, std::string_view key, const char* fallback = nullptr);
    /// From a text "width;height".
    static engine::Size getSize(const Value& object, std::string_view key, engine::Size fallback = {});

    /// Elements of another type are skipped.
    static std::vector<std::string> getStringVector(const Value& object, std::string_view key);
    static std::vector<int> getIntVector(const Value& object, std::string_view key);
    static std::vector<float> getFloatVector(const Value& object, std::string_view key);

    static bool exists(const Value& object, std::string_view key);
    static bool hasBool(const Value& object, std::string_view key);
    static bool hasNumber(const Value& object, std::string_view key);
    static bool hasString(const Value& object, std::string_view key);
    /// Also true for null; `getObject` is safe to read either way.
    static bool hasObject(const Value& object, std::string_view key);
    /// Also true for null; `getArray` is safe to read either way.
    static bool hasArray(const Value& object, std::string_view key);
    /// `path` is member names and array indices joined by "/".
    static bool existsPath(const Value& value, const std::string& path);

    /// Adds a member, even when one of that name exists. Texts are copied; a `Value` is moved and left null.
    template <typename T>
    static void set(Document& document, Value& object, std::string_view key, T&& value) {
        object.AddMember(make(document, key).Move(), make(document, std::forward<T>(value)).Move(),
                         document.GetAllocator());
    }
    template <typename T>
    static void set(Document& document, std::string_view key, T&& value) {
        set(document, document, key, std::forward<T>(value));
    }
    static void set(Document& document, Value& object, std::string_view key, const char* text, std::size_t length) {
        set(document, object, key, std::string_view(text, length));
    }
    static void set(Document& document, std::string_view key, const char* text, std::size_t length) {
        set(document, key, std::string_view(text, length));
    }

    /// Adds an element, by the rules of `set`.
    template <typename T>
    static void append(Document& document, Value& array, T&& value) {
        array.PushBack(make(document, std::forward<T>(value)).Move(), document.GetAllocator());
    }
    template <typename T>
    static void append(Document& document, T&& value) {
        append(document, document, std::forward<T>(value));
    }
    static void append(Document& document, Value& array, const char* text, std::size_t length) {
        append(document, array, std::string_view(text, length));
    }
    static void append(Document& document, const char* text, std::size_t length) {
        append(document, std::string_view(text, length));
    }

    /// On failure `document` stays as it was. Absurdly deep nesting is a failure.
    static bool parse(const std::string& text, Document& document);
    /// The most that a JSON file of the app may hold; a larger one is read as a damaged one is.
    static constexpr std::size_t MaxFileBytes = std::size_t{64} << 20;

    /// A relative path names an asset. A file larger than `MaxFileBytes` is a failure, known before it is read.
    static bool parseFile(const std::string& path, Document& document);
    /// Empty when the value holds a NaN or an infinity.
    static std::string toString(const Value& value, bool indent = false);
    /// Replaces the file whole or not at all. False, with the old file kept, when the text cannot be made or written.
    static bool save(const Value& document, const std::string& path);

private:
    template <typename T>
    static Value make(Document& document, T&& value) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::is_base_of_v<Value, Plain>) {
            Value moved;
            moved.Swap(value);
            return moved;
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            const std::string_view text = value;
            return Value(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()),
                         document.GetAllocator());
        } else if constexpr (std::is_same_v<Plain, bool>) {
            return Value(static_cast<bool>(value));
        } else if constexpr (std::is_floating_point_v<Plain>) {
            return Value(static_cast<double>(value));
        } else {
            return Value(static_cast<std::int64_t>(value));
        }
    }
};
