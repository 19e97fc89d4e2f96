#pragma once

#include "engine/Image.h"
#include "render/DrawList.h"

#include <map>

namespace engine {

/// Draws recorded frames with OpenGL ES 2. It lives and dies on the thread where its context is current.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Clears the target to black and draws `frame` with its bottom left corner at `margin` pixels.
    void draw(const DrawList& frame, Vec2 margin = {});
    /// The bottom left `size` pixels of the target.
    Image readPixels(Size size) const;

private:
    void bindTexture(const std::shared_ptr<const Bitmap>& bitmap);
    void deleteUnusedTextures();

    unsigned program_ = 0;
    unsigned vertexBuffer_ = 0;
    int targetSizeUniform_ = 0;
    int textureSizeUniform_ = 0;
    int isMaskUniform_ = 0;
    bool canMipmapAnySize_ = false;
    std::map<std::weak_ptr<const Bitmap>, unsigned, std::owner_less<>> textures_;
};

} // namespace engine
