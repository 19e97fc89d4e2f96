/*
 * Gives layout code its way into an object's placement and the rules kept there. Measuring goes
 * through a small memory of recent results, because one layout may ask for the same limit
 * repeatedly. A shift is resolved against the object's size into an offset, apart from the layout
 * itself.
 */
#include "layout/Placement.h"

#include "ui/Object.h"

namespace ui {

Placement& Placement::of(Object& object) {
    return *object.placement_;
}

void Placement::rulesChanged(Object& object) {
    object.requestLayout();
}

// The rule is stored first, because `offsetOf` reads it, and the node is updated last. No layout
// is requested.
void Placement::setShift(Object& object, Axis axis, const Expression& shift) {
    of(object)[axis].shift = shift;
    object.offset_ = offsetOf(object);
    object.updateNode();
}

engine::Vec2 Placement::offsetOf(const Object& object) {
    const auto offset = [&](Axis axis) {
        const Expression& shift = (*object.placement_)[axis].shift;
        // Without a shift rule the axis keeps its present offset.
        return shift ? shift.evaluate(object.size_, axis) : along(object.offset_, axis);
    };
    return {offset(X), offset(Y)};
}

engine::Size Placement::measure(Object& object, engine::Size limit) {
    constexpr std::size_t MostRemembered = 6;
    auto& measures = of(object).measures_;
    for (const auto& [known, size] : measures) {
        if (known == limit)
            return size;
    }
    const engine::Size size = object.measure(limit);
    // The oldest entry goes first; a hit does not renew it.
    if (measures.size() == MostRemembered)
        measures.erase(measures.begin());
    measures.emplace_back(limit, size);
    return size;
}

void Placement::setUsualSizing(Sizing width, Sizing height) {
    rules_[X].sizing = rules_[X].usualSizing = width;
    rules_[Y].sizing = rules_[Y].usualSizing = height;
}

void Placement::pin(Axis axis) {
    rules_[axis].pinned = true;
}

// Drops the length rule and both limits, which would otherwise still override the fixed size.
void Placement::fix(Axis axis) {
    Rules& rules = rules_[axis];
    rules.length = rules.minLength = rules.maxLength = {};
    rules.sizing = Sizing::Fixed;
}

// True if there was anything to forget.
bool Placement::forgetMeasures() {
    return !std::exchange(measures_, {}).empty();
}

} // namespace ui
