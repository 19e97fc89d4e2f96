/*
 * Prepares URLs for the log and text for use in URLs. `maskSecrets` works on a copy, first on the
 * credentials before the host, then on the query and fragment parameters. The two escapers share
 * one byte-by-byte encoder and differ in the punctuation they let through.
 */
#include "Network/VLUrl.h"

#include "Misc/VLString.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::string_view Mask = "***";

// Matches any part of the name and ignores case, so "X-Auth-Key" counts through "auth", and
// "design" through "sig".
bool namesSecret(const std::string& parameter) {
    constexpr std::array Words{"token", "secret",    "passw",  "sig",    "credential",
                               "auth",  "accesskey", "apikey", "api_key"};
    return std::any_of(Words.begin(), Words.end(),
                       [&](const char* word) { return VLString::containsIgnoreCase(parameter, word); });
}

void maskUserInfo(std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos)
        return;
    const auto start = scheme + 3;
    const auto at = url.rfind('@', url.find_first_of("/?#", start));
    if (at != std::string::npos && at > start)
        url.replace(start, at - start, Mask);
}

void maskParameters(std::string& url) {
    for (auto start = url.find_first_of("?#"); start != std::string::npos; start = url.find_first_of("&#", start + 1)) {
        const auto equals = url.find_first_of("=&#", start + 1);
        // For the last parameter the inner search gives `npos`, and the huge count that results
        // makes `replace` run to the end of the string.
        if (equals != std::string::npos && url[equals] == '=' && namesSecret(url.substr(start, equals - start)))
            url.replace(equals + 1, url.find_first_of("&#", equals) - equals - 1, Mask);
    }
}

std::string escapeExcept(const std::string& text, std::string_view punctuation) {
    constexpr std::string_view Alphanumeric = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string escaped;
    for (const char character : text) {
        // Unsigned, since a negative `char` would give a negative index. Byte 195 becomes "%C3":
        // 195 / 16 is 12, and 3 remains.
        const auto byte = static_cast<unsigned char>(character);
        if (Alphanumeric.find(character) != std::string_view::npos ||
            punctuation.find(character) != std::string_view::npos)
            escaped += character;
        else
            escaped += {'%', Digits[byte / 16], Digits[byte % 16]};
    }
    return escaped;
}

} // namespace

std::string VLUrl::maskSecrets(const std::string& url) {
    std::string masked = url;
    maskUserInfo(masked);
    maskParameters(masked);
    return masked;
}

std::string VLUrl::escape(const std::string& text) {
    return escapeExcept(text, "-._~");
}

std::string VLUrl::escapeSegment(const std::string& text) {
    // So "." becomes "%2E", while "a.b" stays as it is.
    return escapeExcept(text, text == "." || text == ".." ? "" : "-._~!$&'()*+,;=:@");
}
