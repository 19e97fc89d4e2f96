/*
 * Wraps rapidjson so that lookups check the type before they read, since rapidjson's own getters
 * expect the right type. Typed readers go through `find` and `findIf`, and fall back to a default
 * or to a shared empty value. Parsing first measures the nesting of the text, and for files the
 * size as well. Pointers and references handed out lead into the document or to the shared
 * constants, so they hold only while the document lives and is not changed.
 */
#include "Misc/VLJson.h"

#include "Misc/VLDebug.h"
#include "Misc/VLFile.h"
#include "Misc/VLString.h"
#include "engine/FileUtils.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstdio>
#include <filesystem>

namespace {

using Value = VLJson::Value;
using Test = bool (Value::*)() const;

/// Parsing and writing recurse once for each level.
constexpr int MaxDepth = 256;

// Treats a member of the wrong type like a missing one: the text "1" under a key fails `IsInt` and
// gives null.
const Value* findIf(const Value& object, std::string_view key, Test test) {
    const Value* member = VLJson::find(object, key);
    return member && (member->*test)() ? member : nullptr;
}

// `test` and `read` must belong together, because `read` relies on the type that `test` has
// confirmed.
template <typename T, typename Read>
T getIf(const Value& object, std::string_view key, Test test, Read read, T fallback) {
    const Value* member = findIf(object, key, test);
    return member ? static_cast<T>((member->*read)()) : fallback;
}

template <typename T, typename Read>
std::vector<T> getVector(const Value& object, std::string_view key, Test test, Read read) {
    std::vector<T> elements;
    // A missing member or one of another type gives the shared empty array, so the loop needs no
    // check of its own. Read as integers, [1, "2", 3] gives 1 and 3.
    for (const Value& element : VLJson::getArray(object, key).GetArray()) {
        if ((element.*test)())
            elements.emplace_back((element.*read)());
    }
    return elements;
}

// Counts open brackets in the raw text before the parser sees it, since a recursive parse of very
// deep text could exhaust the stack. Depth 256 passes, and the 257th open bracket ends the scan.
// Both kinds of bracket count alike; whether they match is left to the parser.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char c = text[i];
        // Brackets inside strings don't count. A backslash there skips the character after it, so
        // an escaped quote doesn't end the string.
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > MaxDepth;
}

// `Accept` gives false when the writer refuses a value, such as a NaN. The text written up to then
// is dropped, so no caller gets half a document.
template <typename Writer>
std::string write(const Value& value) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    return value.Accept(writer) ? std::string(buffer.GetString(), buffer.GetSize()) : std::string();
}

// Goes one level down: by index in an array, by name in anything else. In an array of three, "2"
// gives the last element and "3" gives null.
const Value* step(const Value& from, const std::string& part) {
    if (!from.IsArray())
        return VLJson::find(from, part);
    const int index = VLString::getInt(part);
    // The number test keeps a name from passing as whatever index `getInt` makes of it.
    const bool valid = VLString::isNumber(part) && index >= 0 && static_cast<unsigned>(index) < from.Size();
    return valid ? &from[static_cast<unsigned>(index)] : nullptr;
}

} // namespace

// Failed lookups return references to these two, so they must outlive every such reference and
// stay empty.
const Value VLJson::kEmptyArray(rapidjson::kArrayType);
const Value VLJson::kEmptyObject(rapidjson::kObjectType);

VLJson::Document VLJson::document() {
    return Document(rapidjson::kObjectType);
}

Value VLJson::array() {
    return Value(rapidjson::kArrayType);
}

Value VLJson::object() {
    return Value(rapidjson::kObjectType);
}

// `text` must stay alive and unchanged for as long as the value is used, even after `set` has
// moved the value into a document.
Value VLJson::value_of(const std::string& text) {
    return Value(rapidjson::StringRef(text.data(), text.size()));
}

const Value* VLJson::find(const Value& object, std::string_view key) {
    if (!object.IsObject())
        return nullptr;
    // Compares by length as well as content, so `key` needs no terminating null. The search is
    // linear in the number of members.
    for (const auto& member : object.GetObject()) {
        if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == key)
            return &member.value;
    }
    return nullptr;
}

const Value& VLJson::getArray(const Value& object, std::string_view key) {
    const Value* member = findIf(object, key, &Value::IsArray);
    return member ? *member : kEmptyArray;
}

const Value& VLJson::getObject(const Value& object, std::string_view key) {
    const Value* member = findIf(object, key, &Value::IsObject);
    return member ? *member : kEmptyObject;
}

bool VLJson::getBool(const Value& object, std::string_view key, bool fallback) {
    return getIf(object, key, &Value::IsBool, &Value::GetBool, fallback);
}

// Accepts only whole numbers that fit an `int`: both 3.0 and 3000000000 give the fallback.
// `getLong` takes the second.
int VLJson::getInt(const Value& object, std::string_view key, int fallback) {
    return getIf(object, key, &Value::IsInt, &Value::GetInt, fallback);
}

std::int64_t VLJson::getLong(const Value& object, std::string_view key, std::int64_t fallback) {
    return getIf(object, key, &Value::IsInt64, &Value::GetInt64, fallback);
}

// Any JSON number will do here, so 7 reads as 7.0.
float VLJson::getFloat(const Value& object, std::string_view key, float fallback) {
    return getIf(object, key, &Value::IsNumber, &Value::GetFloat, fallback);
}

double VLJson::getDouble(const Value& object, std::string_view key, double fallback) {
    return getIf(object, key, &Value::IsNumber, &Value::GetDouble, fallback);
}

std::string VLJson::getString(const Value& object, std::string_view key, const std::string& fallback) {
    // An empty text is a found one and is returned as it is; the fallback is for a missing member
    // or another type. The text ends at its first null character, as it passes through a C string.
    const char* text = getStringConst(object, key);
    return text ? text : fallback;
}

const char* VLJson::getStringConst(const Value& object, std::string_view key, const char* fallback) {
    return getIf(object, key, &Value::IsString, &Value::GetString, fallback);
}

engine::Size VLJson::getSize(const Value& object, std::string_view key, engine::Size fallback) {
    const char* text = getStringConst(object, key);
    if (!text)
        return fallback;
    engine::Size size;
    // "320;480" gives 320 by 480. "320" sets only the width and leaves the height as `Size` made
    // it; the fallback plays no part once there is a text.
    std::sscanf(text, "%f;%f", &size.width, &size.height);
    return size;
}

std::vector<std::string> VLJson::getStringVector(const Value& object, std::string_view key) {
    return getVector<std::string>(object, key, &Value::IsString, &Value::GetString);
}

std::vector<int> VLJson::getIntVector(const Value& object, std::string_view key) {
    return getVector<int>(object, key, &Value::IsInt, &Value::GetInt);
}

std::vector<float> VLJson::getFloatVector(const Value& object, std::string_view key) {
    return getVector<float>(object, key, &Value::IsNumber, &Value::GetFloat);
}

bool VLJson::exists(const Value& object, std::string_view key) {
    return find(object, key);
}

bool VLJson::hasBool(const Value& object, std::string_view key) {
    return findIf(object, key, &Value::IsBool);
}

bool VLJson::hasNumber(const Value& object, std::string_view key) {
    return findIf(object, key, &Value::IsNumber);
}

bool VLJson::hasString(const Value& object, std::string_view key) {
    return findIf(object, key, &Value::IsString);
}

bool VLJson::hasObject(const Value& object, std::string_view key) {
    return findIf(object, key, &Value::IsObject) || findIf(object, key, &Value::IsNull);
}

bool VLJson::hasArray(const Value& object, std::string_view key) {
    return findIf(object, key, &Value::IsArray) || findIf(object, key, &Value::IsNull);
}

// In {"a":[{"b":1}]} the path "a/0/b" steps to the array, its first element and then 1, so it
// exists. Empty parts are skipped, so "/a//0" equals "a/0" and an empty path is always found.
// After a failed step `current` stays null to the end.
bool VLJson::existsPath(const Value& value, const std::string& path) {
    const Value* current = &value;
    for (const auto& part : VLString::split(path, '/')) {
        if (current && !part.empty())
            current = step(*current, part);
    }
    return current;
}

bool VLJson::parse(const std::string& text, Document& document) {
    // This overload skips a byte-order mark, and replaces the root only on success.
    return !nestsTooDeep(text) && !document.Parse(text.data(), text.size()).HasParseError();
}

bool VLJson::parseFile(const std::string& path, Document& document) {
    std::error_code unknown;
    const auto size = std::filesystem::file_size(engine::FileUtils::shared()->fullPathForFilename(path), unknown);
    // When the size cannot be told, the limited read below still applies, and a file that is too
    // large then comes back empty.
    if (!unknown && size > MaxFileBytes) {
        // The shift turns bytes into MiB: 67108864 >> 20 is 64.
        VLDebug::warn("Json", "Could not parse JSON file. It is larger than " + std::to_string(MaxFileBytes >> 20) +
                                  " MiB: " + path);
        return false;
    }
    const std::string text = VLFile::readString(path, MaxFileBytes);
    if (text.empty()) {
        VLDebug::warn("Json", "Could not parse JSON file. It is empty or was not found: " + path);
        return false;
    }
    // Malformed text shows only in the result; unlike the failures above, it logs no warning.
    return parse(text, document);
}

std::string VLJson::toString(const Value& value, bool indent) {
    return indent ? write<rapidjson::PrettyWriter<rapidjson::StringBuffer>>(value)
                  : write<rapidjson::Writer<rapidjson::StringBuffer>>(value);
}

bool VLJson::save(const Value& document, const std::string& path) {
    // Even an empty object gives "{}", so an empty text can only mean that writing failed, and the
    // old file must not be replaced by it.
    const std::string text = toString(document);
    return !text.empty() && VLFile::writeString(text, path);
}
