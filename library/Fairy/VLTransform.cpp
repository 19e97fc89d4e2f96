/*
 * Converts an object's origin into another object's coordinates by way of global ones.
 */
#include "Fairy/VLTransform.h"

#include "ui/Object.h"

engine::Vec2 VLTransform::getPositionRelativeTo(const ui::Object* object, const ui::Object* reference) {
    return reference->globalToLocal(object->localToGlobal());
}
