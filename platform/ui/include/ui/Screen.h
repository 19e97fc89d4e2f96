#pragma once

#include "engine/Geometry.h"

namespace ui {

/// Packages and objects measure in UI units, in which every screen is at least 1080 wide and 1920 high: a root scales
/// its content to make it so. On a phone they equal the engine's design units; a 768 x 1024 tablet is 1440 x 1920.
/// Whatever comes from the engine (window size, safe area, banner height) goes through `toUnits` first.
class Screen {
public:
    static constexpr engine::Size LeastSize{1080, 1920};

    /// The window in UI units, which is every root's size.
    static engine::Size getSize();
    /// Design units to one UI unit.
    static float getScale();
    static float toUnits(float designUnits) { return designUnits / getScale(); }
    static engine::Vec2 toUnits(engine::Vec2 designPoint) { return designPoint / getScale(); }
    static engine::Vec2 toDesign(engine::Vec2 point) { return point * getScale(); }
};

} // namespace ui
