#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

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

    explicit Texture(const Image& image);

    /// In pixels.
    Size getSize() const;
    /// For the renderer.
    const std::shared_ptr<Bitmap>& getBitmap() const { return bitmap_; }

private:
    std::shared_ptr<Bitmap> bitmap_;
};

} // namespace engine
