#pragma once

#include "render/DrawList.h"

#include <map>

namespace engine {

/// Draws frames with OpenGL ES 2. Made and used on the thread whose context is current; what it makes dies with that.
class GlRenderer {
public:
    /// Throws `std::runtime_error` when the driver refuses the shaders.
    GlRenderer();

    /// Clears the target to black and draws the frame in the middle of it.
    void draw(const DrawList& frame, Size target);

private:
    void bind(const std::shared_ptr<const Bitmap>& bitmap);
    void dropDeadTextures();

    int frameScale_ = 0;
    int sourceScale_ = 0;
    int isMask_ = 0;
    bool canMipmap_ = false;
    std::map<std::weak_ptr<const Bitmap>, unsigned, std::owner_less<>> textures_;
};

} // namespace engine
