#pragma once

#include "layout/Placement.h"
#include "ui/Container.h"

#include <optional>

namespace ui {

/// Works out the boxes of some objects inside one container, without moving them. Each measure is computed when it is
/// first asked for, so a rule may name any sibling; in a circle of rules, one of them sees the old value.
class Layout {
public:
    /// `size` may be `Open` on either axis.
    Layout(const Container& container, const std::vector<Object*>& members, engine::Size size);

    /// Places an object that has no holder as if it were on an empty screen.
    static void placeAlone(Object& object);
    /// Of a grid at its present width; 1 for anything else.
    static int columnsOf(const Container& container);

    /// In the container's coordinates.
    engine::Rect boxOf(std::size_t member);
    /// What the members take up, padding included.
    engine::Size contentSize();

private:
    struct Slot {
        Object* object;
        const Placement* rules;
        bool inFlow;
        std::optional<float> length[2] = {};
        std::optional<float> start[2] = {};
    };
    class RuleScope;

    Layout(Object& object, engine::Size size);

    float evaluate(const Expression& rule, Slot& slot, Axis axis);
    float roomFor(const Slot& slot, Axis axis) const;
    float lengthOf(Slot& slot, Axis axis);
    float wantedLength(Slot& slot, Axis axis);
    float contentLength(Slot& slot, Axis axis);
    float limited(Slot& slot, Axis axis, float length);
    bool isStretched(const Slot& slot, Axis axis) const;
    float startOf(Slot& slot, Axis axis);
    float wantedStart(Slot& slot, Axis axis);
    float endOf(Slot& slot, Axis axis);
    float extentOf(Axis axis);

    bool isMain(const Slot& slot, Axis axis) const;
    float growthOf(const Slot& slot, Axis axis) const;
    std::vector<Slot*> flowing();
    void flowLine(Axis axis);
    void flowGrid();
    float cellWidth() const;

    const Container* container_ = nullptr;
    Arrangement arrangement_;
    Insets padding_;
    engine::Size inner_;
    std::vector<Slot> slots_;
    int columns_ = 1;
    bool scrolls_ = false;
    bool flowed_ = false;
};

} // namespace ui
