#pragma once

#include "engine/Geometry.h"

namespace ui {
class Object;
}

class VLTransform {
public:
    /// The object's origin in the coordinates of `reference`.
    static engine::Vec2 getPositionRelativeTo(const ui::Object* object, const ui::Object* reference);
};
