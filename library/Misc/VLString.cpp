/*
 * Stateless text helpers that work on bytes, except where characters matter. Checks for UTF-8 and
 * for letters beyond Latin go through engine::utf8, and full case mapping crosses into Java by
 * JNI, so lowercasing costs far more than a byte loop. The number tests and getters share one
 * parser, which gives no value instead of throwing, and query matching normalizes both sides
 * before a plain search.
 */
#include "Misc/VLString.h"

#include "engine/Jni.h"
#include "engine/Utf8.h"

#include <boost/lexical_cast/try_lexical_convert.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

/// The end of the IPA extensions.
constexpr char32_t LastLatinCodePoint = 0x02AF;

// The conversion takes the whole text or fails: "12" gives 12, while "12 " and "12abc" give no
// value, as does an integer out of range.
template <typename Number>
std::optional<Number> parse(const std::string& text) {
    Number number{};
    return boost::conversion::try_lexical_convert(text, number) ? std::optional(number) : std::nullopt;
}

char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string mapCase(const char* method, const std::string& text) {
    return engine::jni::callStatic<std::string>("com/velmostudios/velmolib/helpers/StringHelper", method, text);
}

} // namespace

void VLString::trim(std::string& text, const std::string& characters) {
    // When every character is to be trimmed, the search gives npos, and npos + 1 wraps to 0, so
    // the whole text is erased.
    text.erase(text.find_last_not_of(characters) + 1);
    text.erase(0, text.find_first_not_of(characters));
}

std::string VLString::trimmed(std::string text, const std::string& characters) {
    trim(text, characters);
    return text;
}

std::vector<std::string> VLString::split(const std::string& text, char separator) {
    // Starts with one empty part, so that back() is valid from the first character on: "a,,b"
    // gives "a", "" and "b", and a trailing separator leaves an empty last part.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::string& VLString::replace(std::string& text, const std::string& search, const std::string& replacement) {
    // An empty search text is found at every position, so the loop below might never end.
    if (search.empty())
        return text;
    // The search resumes behind the inserted text, so a replacement that contains the search text
    // is not replaced again: "a" by "aa" turns "aba" into "aabaa".
    for (auto at = text.find(search); at != std::string::npos; at = text.find(search, at + replacement.size()))
        text.replace(at, search.size(), replacement);
    return text;
}

std::string VLString::replacing(std::string text, const std::string& search, const std::string& replacement) {
    replace(text, search, replacement);
    return text;
}

std::string VLString::joinParagraphs(const std::vector<std::string>& paragraphs) {
    std::string joined;
    for (const auto& paragraph : paragraphs)
        joined += paragraph + '\n';
    // Drops the last line break: "a" and "b" give "a\nb". For no paragraphs, size() - 1 wraps to
    // the largest value, and substr gives the empty text.
    return joined.substr(0, joined.size() - 1);
}

bool VLString::startsWith(const std::string& text, const std::string& prefix) {
    return text.starts_with(prefix);
}

bool VLString::endsWith(const std::string& text, const std::string& suffix) {
    return text.ends_with(suffix);
}

bool VLString::contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool VLString::containsIgnoreCase(const std::string& text, const std::string& part) {
    const auto same = [](char a, char b) { return asciiUpper(a) == asciiUpper(b); };
    // For two empty texts std::search returns the end, which would read as not found; the first
    // test keeps an empty part contained in every text.
    return part.empty() || std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

std::string VLString::normalizeForQuery(const std::string& text) {
    return lowercased(trimmed(text));
}

bool VLString::queryMatches(const std::string& query, const std::string& text) {
    // An empty query, or one of spaces only, matches every text.
    return contains(normalizeForQuery(text), normalizeForQuery(query));
}

bool VLString::hasNonLatinCharacter(const std::string& text) {
    // What is not UTF-8 decodes to the replacement character, which is no Latin one either.
    const std::u32string codePoints = engine::utf8::decodeLossy(text);
    // Goes by code point alone, so an emoji or a typographic dash such as U+2014 counts as
    // non-Latin too, while U+00E9 does not.
    return std::any_of(codePoints.begin(), codePoints.end(), [](char32_t c) { return c > LastLatinCodePoint; });
}

bool VLString::isUtf8(const std::string& text) {
    return engine::utf8::decode(text).has_value();
}

std::string VLString::mendedUtf8(const std::string& text) {
    return isUtf8(text) ? text : engine::utf8::encode(engine::utf8::decodeLossy(text));
}

bool VLString::isNumber(const std::string& text) {
    return parse<double>(text).has_value();
}

bool VLString::isInteger(const std::string& text) {
    return parse<int>(text).has_value();
}

int VLString::getInt(const std::string& text) {
    return parse<int>(text).value_or(0);
}

std::int64_t VLString::getLong(const std::string& text) {
    return parse<std::int64_t>(text).value_or(0);
}

float VLString::getFloat(const std::string& text) {
    return parse<float>(text).value_or(0);
}

std::string VLString::uuid() {
    return boost::uuids::to_string(boost::uuids::random_generator()());
}

std::string VLString::toString(const void* pointer) {
    // Room for "0x" with its terminating null and two hex digits per byte: 3 + 16 = 19 characters
    // for a 64-bit pointer.
    char text[sizeof "0x" + 2 * sizeof pointer];
    std::snprintf(text, sizeof text, "%p", pointer);
    return text;
}

std::string VLString::captureStringArguments(std::string text, const std::vector<std::string>& arguments) {
    // A placeholder that occurs several times is replaced each time, and one without an argument
    // stays in the text.
    for (std::size_t i = 0; i < arguments.size(); ++i)
        replace(text, '{' + std::to_string(i) + '}', arguments[i]);
    return text;
}

std::string VLString::lowercased(const std::string& text) {
    return mapCase("toLower", text);
}

std::string VLString::uppercased(const std::string& text) {
    return mapCase("toUpper", text);
}
