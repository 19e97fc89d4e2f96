#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// The code point at `offset`, which must lie inside `text`, and moves `offset` past it. A byte that starts no valid
/// sequence gives `Replacement`.
char32_t next(std::string_view text, std::size_t& offset);
/// Nothing when `text` is not valid UTF-8.
std::optional<std::u32string> decode(std::string_view text);
/// Bad bytes become `Replacement`.
std::u32string decodeLossy(std::string_view text);
std::string encode(std::u32string_view codePoints);

} // namespace engine::utf8
