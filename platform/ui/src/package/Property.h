#pragma once

#include "package/Value.h"

namespace ui {

class Object;

/// The kinds of element, as bits, so that a property can name those that have it.
namespace Kinds {
enum : unsigned {
    Component = 1 << 0,
    Button = 1 << 1,
    Progress = 1 << 2,
    Slider = 1 << 3,
    List = 1 << 4,
    Group = 1 << 5,
    Shape = 1 << 6,
    Image = 1 << 7,
    Text = 1 << 8,
    Input = 1 << 9,
    Loader = 1 << 10,

    Components = Component | Button | Progress | Slider | List,
    Containers = Components | Group,
    Texts = Text | Input,
    Any = ~0u,
};
} // namespace Kinds

/// An attribute that an element, a page or a track can set.
struct Property {
    /// Null when there is none of that name.
    static const Property* find(std::string_view name);

    std::string_view name;
    unsigned kinds;
    /// Throws `std::invalid_argument` saying what is wrong.
    Value (*parse)(std::string_view text);
    /// Whether there are values between two of its values.
    bool blends;
    /// The value of an element that does not give one.
    std::string_view usual;
    /// Does nothing to an object whose class lacks the property: a factory may have chosen another than the element's.
    void (*apply)(Object& object, const Value& value);
};

struct Setting {
    const Property* property;
    Value value;
};

using Settings = std::vector<Setting>;

} // namespace ui
