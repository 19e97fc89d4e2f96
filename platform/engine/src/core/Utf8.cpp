#include "engine/Utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

constexpr int LongestSequence = 4;
constexpr int BitsPerContinuation = 6;
/// The least code point that needs a sequence of that length.
constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};

bool isScalar(char32_t codePoint) {
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

} // namespace

char32_t next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > LongestSequence)
        return Replacement;

    char32_t codePoint = lead & (0x7Fu >> length);
    std::size_t end = offset;
    for (int i = 1; i < length; ++i, ++end) {
        if (end == text.size() || (text[end] & 0xC0) != 0x80)
            return Replacement;
        codePoint = codePoint << BitsPerContinuation | (text[end] & 0x3F);
    }
    if (codePoint < Least[length] || !isScalar(codePoint))
        return Replacement;
    offset = end;
    return codePoint;
}

std::optional<std::u32string> decode(std::string_view text) {
    std::u32string codePoints = decodeLossy(text);
    return encode(codePoints) == text ? std::optional(std::move(codePoints)) : std::nullopt;
}

std::u32string decodeLossy(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();)
        codePoints += next(text, offset);
    return codePoints;
}

std::string encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t given : codePoints) {
        const char32_t codePoint = isScalar(given) ? given : Replacement;
        int length = LongestSequence;
        while (codePoint < Least[length])
            --length;
        const unsigned marker = length == 1 ? 0 : 0xFF00u >> length;
        text += static_cast<char>(marker | codePoint >> (BitsPerContinuation * (length - 1)));
        for (int i = length - 2; i >= 0; --i)
            text += static_cast<char>(0x80 | (codePoint >> (BitsPerContinuation * i) & 0x3F));
    }
    return text;
}

} // namespace engine::utf8
