#pragma once

#include "layout/Placement.h"
#include "package/Theme.h"
#include "ui/Object.h"

namespace ui {

/// What an element's name stands for.
struct Tag {
    /// Null when there is no such element.
    static const Tag* find(std::string_view name);

    std::string_view name;
    /// One of `Kinds`.
    unsigned kind;
    /// Null for the loader and the input, which `ObjectFactory` makes.
    engine::RefPtr<Object> (*make)();
    Sizing width;
    Sizing height;
    /// The attributes that the name implies.
    Attributes implied = {};
};

} // namespace ui
