#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Operations on UTF-8 text. Any thread.
class VLString {
public:
    static void trim(std::string& text, const std::string& characters = " ");
    static std::string trimmed(std::string text, const std::string& characters = " ");
    /// Empty parts are kept, so an empty text gives one part.
    static std::vector<std::string> split(const std::string& text, char separator);
    static std::string& replace(std::string& text, const std::string& search, const std::string& replacement);
    static std::string replacing(std::string text, const std::string& search, const std::string& replacement);
    static std::string joinParagraphs(const std::vector<std::string>& paragraphs);

    static bool startsWith(const std::string& text, const std::string& prefix);
    static bool endsWith(const std::string& text, const std::string& suffix);
    static bool contains(const std::string& text, const std::string& part);
    /// Ignores the case of a to z only.
    static bool containsIgnoreCase(const std::string& text, const std::string& part);
    static std::string normalizeForQuery(const std::string& text);
    static bool queryMatches(const std::string& query, const std::string& text);
    /// Also true for bytes that are not UTF-8.
    static bool hasNonLatinCharacter(const std::string& text);
    static bool isUtf8(const std::string& text);
    /// `text` with each byte that begins no UTF-8 sequence replaced by U+FFFD.
    static std::string mendedUtf8(const std::string& text);

    static bool isNumber(const std::string& text);
    static bool isInteger(const std::string& text);
    /// 0 unless the whole text is an integer in range.
    static int getInt(const std::string& text);
    static std::int64_t getLong(const std::string& text);
    /// 0 unless the whole text is a number in range.
    static float getFloat(const std::string& text);

    static std::string uuid();
    static std::string toString(const void* pointer);

    /// Replaces "{0}", "{1}", ... by the arguments, in that order.
    static std::string captureStringArguments(std::string text, const std::vector<std::string>& arguments);
    /// The arguments end at the first null.
    template <typename... More>
    static std::string captureStringArguments(std::string text, const char* first, More... more) {
        std::vector<std::string> arguments;
        for (const char* argument : {first, static_cast<const char*>(more)...}) {
            if (!argument)
                break;
            arguments.emplace_back(argument);
        }
        return captureStringArguments(std::move(text), arguments);
    }

    /// The Java side maps the case, accented letters included.
    static std::string lowercased(const std::string& text);
    static std::string uppercased(const std::string& text);
};
