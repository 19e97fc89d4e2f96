#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <optional>

namespace ui {
class Object;
}

/// A pair of values that is either fixed or read from an object whenever it is wanted.
class VLAnchor {
public:
    VLAnchor() = default;
    VLAnchor(engine::Vec2 fixed) : fixed_(fixed) {}
    VLAnchor(ui::Object* object);
    virtual ~VLAnchor() = default;

    /// Throws `std::runtime_error` when the anchor is unset.
    engine::Vec2 get() const;

    virtual engine::Vec2 extract(const ui::Object& object) const = 0;

private:
    std::optional<engine::Vec2> fixed_;
    engine::RefPtr<ui::Object> object_;
};

class VLPositionAnchor : public VLAnchor {
public:
    using VLAnchor::VLAnchor;

    /// At `offset` from the object's origin, in the coordinates of `reference`, or else of the object's parent.
    VLPositionAnchor(ui::Object* object, ui::Object* reference, engine::Vec2 offset = {});

    engine::Vec2 extract(const ui::Object& object) const override;

private:
    engine::RefPtr<ui::Object> reference_;
    engine::Vec2 offset_;
};

class VLScaleAnchor : public VLAnchor {
public:
    using VLAnchor::VLAnchor;

    engine::Vec2 extract(const ui::Object& object) const override;
};
