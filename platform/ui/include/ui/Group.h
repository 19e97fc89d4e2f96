#pragma once

#include "ui/Container.h"

namespace ui {

/// A box, row, column or grid of siblings. Its members stay children of the component, so a group never has to appear
/// in a path; they move, fade, scale and hide with it. Join one with `Object::setGroup`.
class Group : public Container {};

} // namespace ui
