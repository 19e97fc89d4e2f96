/*
 * Resolves anchors to values: a fixed pair is returned as it is, while an object is read through
 * extract at each get, so the result follows the object.
 */
#include "Timeline/VLAnchor.h"

#include "Fairy/VLTransform.h"
#include "ui/Object.h"

#include <stdexcept>

VLAnchor::VLAnchor(ui::Object* object) : object_(object) {}

engine::Vec2 VLAnchor::get() const {
    if (fixed_)
        return *fixed_;
    // Reached by a default-constructed anchor and by one made from a null object.
    if (!object_)
        throw std::runtime_error("Invalid mode");
    return extract(*object_);
}

VLPositionAnchor::VLPositionAnchor(ui::Object* object, ui::Object* reference, engine::Vec2 offset)
    : VLAnchor(object), reference_(reference), offset_(offset) {}

engine::Vec2 VLPositionAnchor::extract(const ui::Object& object) const {
    return (reference_ ? VLTransform::getPositionRelativeTo(&object, reference_) : object.getPosition()) + offset_;
}

engine::Vec2 VLScaleAnchor::extract(const ui::Object& object) const {
    return object.getScale();
}
