#pragma once

#include "layout/Expression.h"

namespace ui {

class Object;

/// Where an object's length comes from when it has no rule for it.
enum class Sizing {
    /// It keeps the length it has.
    Fixed,
    Fill,
    /// Its content's, unless two edges or its row or column stretch it.
    Natural,
    /// Its content's, always.
    Hug,
};

/// One object's layout rules.
class Placement {
public:
    struct Rules {
        Expression start, center, end, endInset, length, minLength, maxLength, shift;
        Sizing sizing = Sizing::Fixed;
        /// The sizing of its kind of element, to which it returns when a rule is taken away.
        Sizing usualSizing = Sizing::Fixed;
        /// The code has set the position.
        bool pinned = false;

        bool hasEnd() const { return end || endInset; }
        bool hasPosition() const { return pinned || start || center || hasEnd(); }
    };

    static Placement& of(Object& object);

    /// Changes the rules and lays the object out again.
    template <typename Edit>
    static void edit(Object& object, Edit change) {
        change(of(object));
        rulesChanged(object);
    }
    /// Sets the rule of `dx` or `dy`.
    static void setShift(Object& object, Axis axis, const Expression& shift);
    /// The object's offset at its present size.
    static engine::Vec2 offsetOf(const Object& object);
    /// The size of the object's content, remembered until `forgetMeasures`.
    static engine::Size measure(Object& object, engine::Size limit);

    Rules& operator[](Axis axis) { return rules_[axis]; }
    const Rules& operator[](Axis axis) const { return rules_[axis]; }
    void setUsualSizing(Sizing width, Sizing height);
    /// The code takes the position or the length over from the rules.
    void pin(Axis axis);
    void fix(Axis axis);
    /// True when there were any, which means that the holder's layout depends on the content.
    bool forgetMeasures();

    float grow = 0;
    bool floating = false;
    /// Gives way when its row is too short.
    bool yields = false;
    /// Set while the object is being built.
    bool suspended = false;

private:
    static void rulesChanged(Object& object);

    Rules rules_[2];
    std::vector<std::pair<engine::Size, engine::Size>> measures_;
};

} // namespace ui
