#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct Bitmap;
struct Image;

/// An image ready to be drawn. Making one needs no GL context. Engine thread only.
class Texture : public Ref {
public:
    /// Null when the file is absent or no image. Recently used files are cached for as long as they stay unchanged.
    static RefPtr<Texture> load(const std::string& path);
    /// Decodes the file on a worker, so that a `load` from within `done` holds up no frame. `done` runs at once for a
    /// cached file, and also when the file is no image. Once `waiter` has expired nothing is decoded or called.
    static void preload(const std::string& path, std::weak_ptr<const void> waiter, std::function<void()> done);

    explicit Texture(const Image& image);

    /// In pixels.
    Size getSize() const;
    /// For the renderer.
    const std::shared_ptr<Bitmap>& getBitmap() const { return bitmap_; }

private:
    std::shared_ptr<Bitmap> bitmap_;
};

} // namespace engine
