#pragma once

#include "engine/Color.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top. Any thread.
struct Image {
    static constexpr int MaxSide = 4096;

    struct Extent {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<Color4> pixels;

    /// Reads PNG, JPEG, WebP or TIFF. Nothing for anything else, or for a side longer than `MaxSide`, which is refused
    /// from the header before a pixel is decoded.
    static std::optional<Image> decode(std::string_view bytes);
    /// The sides that the header of a PNG, JPEG, WebP or TIFF image gives; nothing when no header can be read.
    static std::optional<Extent> readExtent(std::string_view bytes);

    Color4 at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * width + x)); }
    bool savePng(const std::string& path) const;
};

} // namespace engine
