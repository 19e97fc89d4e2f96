#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Pixels that never change once shared, so the render thread may read them.
struct Bitmap {
    int width = 0;
    int height = 0;
    /// One byte of coverage a pixel, instead of four of premultiplied colour.
    bool isMask = false;
    std::vector<std::uint8_t> bytes;
};

struct Vertex {
    /// In pixels.
    Vec2 position;
    /// In pixels of the batch's texture.
    Vec2 source;
    /// Premultiplied.
    Color4 color;
};

/// One frame, as triangles: what the engine thread records and the render thread draws.
struct DrawList {
    /// The vertices of one draw call.
    struct Batch {
        std::shared_ptr<const Bitmap> texture;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    Size pixels;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

} // namespace engine
