/*
 * Computes boxes on demand: asking for a box or the content size asks for lengths and starts,
 * which are worked out once and kept in the slots. Across the flow a slot follows its own rules;
 * along it, the first question places the whole line or grid at once. Rules call back through a
 * scope into the same functions, so one slot's measure may trigger another's. Slot starts count
 * from inside the padding, which is added only when a box or content size is handed out.
 */
#include "layout/Layout.h"

#include "ui/Screen.h"

namespace ui {
namespace {

// Keeps infinity out of the arithmetic of rules: a share of an open room is 0.
float orZero(float length) {
    return length == Open ? 0 : length;
}

int columnsIn(const Arrangement& grid, float width) {
    if (grid.flow != Flow::Grid)
        return 1;
    // An open width must stop here, since infinity cannot be converted to an int.
    if (grid.columnWidth <= 0 || width == Open)
        return std::max(1, grid.columns);
    // The last column needs no gap after it, so one gap is added to the width: 320 with columns of
    // 100 and gaps of 10 gives 330 / 110 = 3.
    return std::max(1, static_cast<int>((width + grid.columnGap) / (grid.columnWidth + grid.columnGap)));
}

} // namespace

class Layout::RuleScope final : public Expression::Scope {
public:
    RuleScope(Layout& layout, Slot& slot) : layout_(layout), slot_(slot) {}

    float enclosingLength(Axis axis) override { return orZero(layout_.roomFor(slot_, axis)); }

    float measureOf(const std::string& name, Axis axis, Expression::Measure measure) override {
        Slot* slot = name.empty() ? &slot_ : find(name);
        // A name that no member has measures 0 on every count.
        if (!slot)
            return 0;
        switch (measure) {
        case Expression::Measure::Start: return layout_.startOf(*slot, axis);
        case Expression::Measure::Length: return layout_.lengthOf(*slot, axis);
        case Expression::Measure::Center: return layout_.startOf(*slot, axis) + layout_.lengthOf(*slot, axis) / 2;
        case Expression::Measure::End: return layout_.startOf(*slot, axis) + layout_.lengthOf(*slot, axis);
        }
        return 0;
    }

    float fraction() override { return layout_.container_ ? layout_.container_->getFraction() : 0; }

private:
    Slot* find(const std::string& name) const {
        for (Slot& slot : layout_.slots_) {
            if (slot.object->getName() == name)
                return &slot;
        }
        return nullptr;
    }

    Layout& layout_;
    Slot& slot_;
};

// Members are initialized in the order the class declares them: `inner_` needs `padding_`, and
// `columns_` needs both `arrangement_` and `inner_`. Hidden and floating members get slots too, so
// rules can still name them, but they take no part in the flow.
Layout::Layout(const Container& container, const std::vector<Object*>& members, engine::Size size)
    : container_(&container),
      arrangement_(container.getArrangement()),
      padding_(container.getPadding()),
      inner_(std::max(0.0f, size.width - total(padding_, X)), std::max(0.0f, size.height - total(padding_, Y))),
      columns_(columnsIn(arrangement_, inner_.width)),
      scrolls_(container.getScroller() != nullptr) {
    slots_.reserve(members.size());
    for (Object* member : members) {
        const Placement& rules = Placement::of(*member);
        slots_.push_back({member, &rules, arrangement_.flow != Flow::Free && !rules.floating && member->isVisible()});
    }
}

Layout::Layout(Object& object, engine::Size size) : inner_(size), slots_{{&object, &Placement::of(object), false}} {}

void Layout::placeAlone(Object& object) {
    object.place(Layout(object, Screen::getSize()).boxOf(0));
}

int Layout::columnsOf(const Container& container) {
    return columnsIn(container.getArrangement(), container.getWidth() - total(container.getPadding(), X));
}

// A pin counts only off the main axis; along the flow, the line or grid decides the position.
engine::Rect Layout::boxOf(std::size_t member) {
    Slot& slot = slots_[member];
    const engine::Size size{lengthOf(slot, X), lengthOf(slot, Y)};
    // A pinned position is handed back untouched, since a trip through the padding could round it.
    const auto position = [&](Axis axis) {
        const bool pinned = (*slot.rules)[axis].pinned && !isMain(slot, axis);
        return pinned ? along(slot.object->position_, axis) : leading(padding_, axis) + startOf(slot, axis);
    };
    return {{position(X), position(Y)}, size};
}

engine::Size Layout::contentSize() {
    return {extentOf(X) + total(padding_, X), extentOf(Y) + total(padding_, Y)};
}

float Layout::extentOf(Axis axis) {
    float extent = 0;
    for (Slot& slot : slots_) {
        if (!slot.object->isVisible() || slot.rules->floating)
            continue;
        const Expression& inset = (*slot.rules)[axis].endInset;
        // With an open box there is no far edge to keep the inset from, so it is added as a
        // margin. An inset of 10 and a length of 50 can put the start at -60; that counts as 0,
        // and the extent is 0 + 50 + 10 = 60.
        const float margin = inset && along(inner_, axis) == Open ? evaluate(inset, slot, axis) : 0;
        extent = std::max(extent, std::max(0.0f, startOf(slot, axis)) + lengthOf(slot, axis) + margin);
    }
    return extent;
}

float Layout::evaluate(const Expression& rule, Slot& slot, Axis axis) {
    RuleScope scope(*this, slot);
    return rule.evaluate(scope, axis);
}

// A grid member's horizontal room is its cell, not the whole container, so its percentages refer
// to the cell.
float Layout::roomFor(const Slot& slot, Axis axis) const {
    return slot.inFlow && arrangement_.flow == Flow::Grid && axis == X ? cellWidth() : along(inner_, axis);
}

float Layout::lengthOf(Slot& slot, Axis axis) {
    // The flow may settle this length by growing or shrinking the member, so it has to run first.
    // Widths in a grid do not depend on it.
    if (isMain(slot, axis) && !(arrangement_.flow == Flow::Grid && axis == X))
        arrangement_.flow == Flow::Grid ? flowGrid() : flowLine(axis);
    if (!slot.length[axis]) {
        // The present size is stored before the rules run. A rule that leads back here then finds
        // a value and stops, where an empty slot would recurse without end.
        slot.length[axis] = along(slot.object->getSize(), axis);
        slot.length[axis] = limited(slot, axis, wantedLength(slot, axis));
    }
    return *slot.length[axis];
}

// A length rule comes first, then a fixed size, then stretching between two edges, then the
// content. Limits are applied by the caller.
float Layout::wantedLength(Slot& slot, Axis axis) {
    const Placement::Rules& rules = (*slot.rules)[axis];
    if (rules.length)
        return evaluate(rules.length, slot, axis);
    if (rules.sizing == Sizing::Fixed)
        return along(slot.object->getSize(), axis);

    const float room = roomFor(slot, axis);
    // In a room of 300, a start of 20 and an end inset of 30 give 270 - 20 = 250. An open room has
    // no far edge, so only an explicit end rule can stretch there.
    if (isStretched(slot, axis) && (room != Open || rules.end))
        return endOf(slot, axis) - (rules.start ? evaluate(rules.start, slot, axis) : 0);
    // A yielding member in a column or grid is no wider than its room, so its content has to fit
    // that width.
    const bool wraps = axis == X && slot.inFlow && arrangement_.flow != Flow::Row && slot.rules->yields;
    return std::min(contentLength(slot, axis), wraps ? room : Open);
}

bool Layout::isStretched(const Slot& slot, Axis axis) const {
    const Placement::Rules& rules = (*slot.rules)[axis];
    // Any sizing other than Natural settles the matter: Fill stretches and the rest do not,
    // whatever the edges say.
    if (rules.sizing != Sizing::Natural)
        return rules.sizing == Sizing::Fill;
    if (rules.start && rules.hasEnd())
        return true;
    const Axis cross = arrangement_.flow == Flow::Row ? Y : X;
    return slot.inFlow && axis == cross && arrangement_.align == Align::Stretch && !rules.hasPosition();
}

// Height is measured at the final width. Width is measured at a height only if that height does
// not come from the content; otherwise each would wait for the other, so the height is left open.
float Layout::contentLength(Slot& slot, Axis axis) {
    if (axis == Y)
        return Placement::measure(*slot.object, {lengthOf(slot, X), Open}).height;
    const Placement::Rules& vertical = (*slot.rules)[Y];
    const bool heightIsKnown = !isMain(slot, Y) && (isStretched(slot, Y) && roomFor(slot, Y) != Open);
    const bool heightIsGiven = vertical.length || vertical.sizing == Sizing::Fixed;
    const float height = heightIsKnown || heightIsGiven ? wantedLength(slot, Y) : Open;
    return Placement::measure(*slot.object, {Open, height}).width;
}

float Layout::limited(Slot& slot, Axis axis, float length) {
    const Placement::Rules& rules = (*slot.rules)[axis];
    if (rules.maxLength) {
        // While the box is still being measured, a share of it comes out as nothing and is no limit.
        const float most = evaluate(rules.maxLength, slot, axis);
        length = most > 0 || roomFor(slot, axis) != Open ? std::min(length, most) : length;
    }
    // The minimum is applied after the maximum and wins a conflict: a maximum of 100 and a minimum
    // of 120 give 120.
    if (rules.minLength)
        length = std::max(length, evaluate(rules.minLength, slot, axis));
    return std::max(0.0f, length);
}

float Layout::startOf(Slot& slot, Axis axis) {
    if (isMain(slot, axis))
        arrangement_.flow == Flow::Grid ? flowGrid() : flowLine(axis);
    if (!slot.start[axis]) {
        // As with lengths, the old position is stored first to end a circle of rules, here
        // converted to count from inside the padding. A pinned member simply keeps it.
        slot.start[axis] = along(slot.object->position_, axis) - leading(padding_, axis);
        if (!(*slot.rules)[axis].pinned)
            slot.start[axis] = wantedStart(slot, axis);
    }
    return *slot.start[axis];
}

float Layout::wantedStart(Slot& slot, Axis axis) {
    const Placement::Rules& rules = (*slot.rules)[axis];
    const bool open = roomFor(slot, axis) == Open;
    if (rules.start) {
        const float start = evaluate(rules.start, slot, axis);
        // What a limit keeps from reaching both its edges sits midway between them.
        const bool between = rules.hasEnd() && rules.maxLength && !rules.length && !open;
        // With edges at 0 and 400 and a length limited to 300, the start is (0 + 400 - 300) / 2 =
        // 50. If the limit does not bite, the length is end minus start and this gives the start
        // itself.
        return between ? (start + endOf(slot, axis) - lengthOf(slot, axis)) / 2 : start;
    }
    if (rules.center)
        return evaluate(rules.center, slot, axis) - lengthOf(slot, axis) / 2;
    if (rules.hasEnd())
        return endOf(slot, axis) - lengthOf(slot, axis);
    return slot.inFlow && !open ? alignedOffset(arrangement_.align, roomFor(slot, axis) - lengthOf(slot, axis)) : 0;
}

// An end rule is a position, while an end inset counts back from the far edge of the room. An open
// room counts as 0, so the result can be negative.
float Layout::endOf(Slot& slot, Axis axis) {
    const Placement::Rules& rules = (*slot.rules)[axis];
    if (rules.end)
        return evaluate(rules.end, slot, axis);
    return orZero(roomFor(slot, axis)) - (rules.endInset ? evaluate(rules.endInset, slot, axis) : 0);
}

// A grid settles the starts on both axes, so both are main there.
bool Layout::isMain(const Slot& slot, Axis axis) const {
    return slot.inFlow && (arrangement_.flow == Flow::Grid || axis == (arrangement_.flow == Flow::Row ? X : Y));
}

// The weight with which a member shares the spare room; 0 means it keeps its own length. Nothing
// grows in a scrolling container or along an open axis. Fill without a length rule counts as 1
// unless `grow` says more.
float Layout::growthOf(const Slot& slot, Axis axis) const {
    const Placement::Rules& rules = (*slot.rules)[axis];
    if (scrolls_ || along(inner_, axis) == Open || rules.sizing == Sizing::Fixed)
        return 0;
    return slot.rules->grow > 0 ? slot.rules->grow : rules.sizing == Sizing::Fill && !rules.length ? 1 : 0;
}

// The pointers stay good because `slots_` is not resized after construction.
std::vector<Layout::Slot*> Layout::flowing() {
    std::vector<Slot*> slots;
    for (Slot& slot : slots_) {
        if (slot.inFlow)
            slots.push_back(&slot);
    }
    return slots;
}

// First sums the lengths that do not grow, then shares out or takes back the difference, then sets
// the starts. A room of 320 with two gaps of 10 and one member of 60 leaves 240, which weights of
// 1 and 2 split into 80 and 160.
void Layout::flowLine(Axis axis) {
    // Set before the work starts, because `lengthOf` below comes back here for the same axis.
    if (std::exchange(flowed_, true))
        return;
    const std::vector<Slot*> line = flowing();
    // The line has at least one member, since only a flowing slot leads here; the unsigned
    // subtraction cannot wrap.
    const auto gaps = static_cast<float>(line.size() - 1);
    const float room = along(inner_, axis);
    float gap = axis == X ? arrangement_.columnGap : arrangement_.lineGap;
    const auto yields = [&](const Slot& slot) {
        const Placement::Rules& rules = (*slot.rules)[axis];
        return axis == X && !scrolls_ && slot.rules->yields && !rules.length && rules.sizing != Sizing::Fixed;
    };

    float spare = room - gap * gaps;
    float growth = 0;
    float yielding = 0;
    for (Slot* slot : line) {
        const float share = growthOf(*slot, axis);
        const float length = share > 0 ? 0 : lengthOf(*slot, axis);
        growth += share;
        spare -= length;
        yielding += yields(*slot) ? length : 0;
    }

    float used = gap * gaps;
    for (Slot* slot : line) {
        if (const float share = growthOf(*slot, axis); share > 0)
            slot->length[axis] = limited(*slot, axis, spare * share / growth);
        else if (spare < 0 && yielding > 0 && yields(*slot))
            slot->length[axis] = limited(*slot, axis, *slot->length[axis] * (1 + spare / yielding));
        used += *slot->length[axis];
    }

    // Summed again because limits may have changed the shares. When scrolling, overflow counts as
    // no spare, so that centered or end-aligned content does not begin before the leading edge.
    spare = room == Open ? 0 : scrolls_ ? std::max(0.0f, room - used) : room - used;
    if (arrangement_.justify == Align::Between && gaps > 0)
        gap += std::max(0.0f, spare) / gaps;
    float position = alignedOffset(arrangement_.justify, spare);
    for (Slot* slot : line) {
        slot->start[axis] = position;
        position += *slot->length[axis] + gap;
    }
}

// Fills lines from left to right, each as high as its tallest cell. Five cells in two columns make
// three lines; with a height of 320 and gaps of 10, a growing cell gets (320 - 20) / 3 = 100.
void Layout::flowGrid() {
    if (std::exchange(flowed_, true))
        return;
    const std::vector<Slot*> cells = flowing();
    const auto columns = static_cast<std::size_t>(columns_);
    const float lines = std::ceil(static_cast<float>(cells.size()) / static_cast<float>(columns));
    const float evenHeight = (inner_.height - arrangement_.lineGap * (lines - 1)) / lines;

    float top = 0;
    for (std::size_t first = 0; first < cells.size(); first += columns) {
        float left = 0;
        float height = 0;
        for (std::size_t index = first; index < std::min(first + columns, cells.size()); ++index) {
            Slot& cell = *cells[index];
            // Stored before `lengthOf` is asked for the height below, which then keeps it.
            if (growthOf(cell, Y) > 0)
                cell.length[Y] = limited(cell, Y, evenHeight);
            // `wantedStart` gives the offset within the cell: a centered width of 60 in a cell of
            // 100 starts 20 in.
            cell.start[X] = left + wantedStart(cell, X);
            cell.start[Y] = top;
            // With an open width the cells have no common width, so each takes its own and columns
            // need not line up.
            left += (cellWidth() == Open ? lengthOf(cell, X) : cellWidth()) + arrangement_.columnGap;
            height = std::max(height, lengthOf(cell, Y));
        }
        top += height + arrangement_.lineGap;
    }
}

float Layout::cellWidth() const {
    const auto columns = static_cast<float>(columns_);
    return (inner_.width - arrangement_.columnGap * (columns - 1)) / columns;
}

} // namespace ui
