#pragma once

#include "engine/Color.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top. Any thread.
struct Image {
    static constexpr int MaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Color4> pixels;

    /// Reads PNG, JPEG, WebP or TIFF. Nothing for anything else, or for a side longer than `MaxSide`.
    static std::optional<Image> decode(std::string_view bytes);

    Color4 at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * width + x)); }
    bool savePng(const std::string& path) const;
};

} // namespace engine
