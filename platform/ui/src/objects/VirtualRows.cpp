/*
 * Shows a long list with only the rows that are in view, reusing row objects by their url. Each
 * update counts the lines, drops rows that left the view, then renders, measures and places lines
 * until the view is full. Measured lengths replace estimates and shift the summed line starts,
 * which also serve to translate between positions and items. In a looping list, line and slot
 * numbers run on past both ends and are wrapped to find the item.
 */
#include "objects/VirtualRows.h"

#include "layout/Layout.h"

namespace ui {
namespace {

/// Keeps rows without a length from all being in view at once.
constexpr float LeastLineLength = 8;

// The added count brings negative indexes into range: -1 of 5 becomes 4.
int wrap(int index, int count) {
    return (index % count + count) % count;
}

} // namespace

void VirtualRows::setCount(int count) {
    wantedCount_ = std::max(0, count);
    renderPending_ = true;
}

Axis VirtualRows::axis() const {
    return list_.getScroller()->isHorizontal() ? X : Y;
}

float VirtualRows::gap() const {
    return axis() == X ? list_.getColumnGap() : list_.getLineGap();
}

float VirtualRows::update() {
    Scroller& scroller = *list_.getScroller();
    const bool renderAll = std::exchange(renderPending_, false);
    countLines();
    scroller.endless_ = loops_ && count_ > 0;
    if (count_ == 0) {
        // An empty range of lines, so every row is recycled.
        keepOnly(0, -1);
        return 0;
    }

    // The scroll position counts the leading padding, but line starts do not.
    const float from = scroller.getPosition() - leading(list_.getPadding(), axis());
    const float to = from + scroller.getViewLength();
    const int first = estimate_ > 0 ? lineAt(from) : 0;
    // Recycling comes before showing, so that rows leaving the view can serve the lines entering
    // it.
    keepOnly(first, lineAt(to));
    int line = first;
    // A renderer that changes the count ends the pass, and the list starts another.
    do
        showLine(line++, renderAll);
    while (!renderPending_ && (loops_ || line < lineCount()) && startOf(line) < to);
    // Measuring may show that fewer lines fit than estimated; the rows left over go now.
    keepOnly(first, line - 1);
    // The last start includes a gap after the final line, which is not part of the content.
    return starts_.back() - gap() + total(list_.getPadding(), axis());
}

void VirtualRows::countLines() {
    count_ = wantedCount_;
    const int columns = Layout::columnsOf(list_);
    // With other columns each line holds other items, so the old lengths mean nothing.
    if (std::exchange(columns_, columns) != columns)
        lengths_.clear();
    // Rounded up: 7 items in 3 columns make 3 lines.
    const int lines = (count_ + columns_ - 1) / columns_;
    if (lines != lineCount() || gap() != summedGap_) {
        lengths_.resize(lines);
        sumLengths();
    }
}

// Three lines of 50 with a gap of 10 give the starts 0, 60, 120 and 180, the last being the length
// of one full turn.
void VirtualRows::sumLengths() {
    summedGap_ = gap();
    starts_.assign(1, 0);
    for (const float length : lengths_)
        starts_.push_back(starts_.back() + std::max(LeastLineLength, length > 0 ? length : estimate_) + summedGap_);
}

float VirtualRows::startOf(int line) const {
    const int inside = wrap(line, lineCount());
    const int laps = (line - inside) / lineCount();
    return static_cast<float>(laps) * starts_.back() + starts_[inside];
}

// Finds the last line that starts at or before the position, so a gap belongs to the line before
// it. With a turn of 180, position -30 is 150 in the previous lap, which is line -1. Without
// looping, the clamp keeps the result among the existing lines.
int VirtualRows::lineAt(float position) const {
    const float turns = loops_ ? std::floor(position / starts_.back()) : 0;
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position - turns * starts_.back());
    return static_cast<int>(turns) * lineCount() +
           std::clamp(static_cast<int>(after - starts_.begin()) - 1, 0, lineCount() - 1);
}

void VirtualRows::showLine(int line, bool renderAll) {
    const int inside = wrap(line, lineCount());
    std::vector<Object*> members;
    for (int column = 0; column < columns_; ++column) {
        const int slot = line * columns_ + column;
        const int item = inside * columns_ + column;
        // The last line of a grid may be partly empty, and a pending render stops further rows; a
        // row left in such a slot is recycled.
        if (item < count_ && !renderPending_)
            members.push_back(showSlot(slot, item, renderAll));
        else if (const auto stale = rows_.extract(slot))
            recycle(stale.mapped());
    }

    Layout layout(list_, members, list_.getSize());
    std::vector<engine::Rect> boxes;
    float length = LeastLineLength;
    for (std::size_t index = 0; index < members.size(); ++index) {
        boxes.push_back(layout.boxOf(index));
        length = std::max(length, along(boxes.back().size(), axis()));
    }
    const float assumed = lengths_[inside] > 0 ? lengths_[inside] : estimate_;
    lengths_[inside] = length;
    if (length != assumed) {
        estimate_ = estimate_ > 0 && inside > 0 ? estimate_ : length;
        sumLengths();
    }

    // Read after the sums are renewed, since a new estimate moves the lines that follow unseen
    // ones.
    const float start = leading(list_.getPadding(), axis()) + startOf(line);
    for (std::size_t index = 0; index < members.size(); ++index) {
        (axis() == X ? boxes[index].x : boxes[index].y) = start;
        members[index]->place(boxes[index]);
    }
}

Object* VirtualRows::showSlot(int slot, int item, bool renderAll) {
    Row& row = rows_[slot];
    // A row is kept untouched only while it is still a child of the list and shows the same item.
    if (row.object && row.object->getParent() == &list_ && row.item == item && !renderAll)
        return row.object;

    const std::string url = list_.itemUrlFor(item);
    // An object made from another url cannot show this item. The exchange empties the slot, so
    // that the next step fills it.
    if (row.object && row.url != url)
        recycle(std::exchange(row, {}));
    if (!row.object) {
        const auto spare = spare_.extract(url);
        row.object = spare ? spare.mapped() : List::makeRow(url);
    }
    row.url = url;
    row.item = item;
    // The slot's rank among the present rows becomes the child index, keeping children in slot
    // order.
    if (row.object->getParent() != &list_)
        list_.addChildAt(row.object, static_cast<int>(std::distance(rows_.begin(), rows_.find(slot))));
    // The copy stays valid if the renderer replaces itself while it runs.
    if (const List::ItemRenderer render = list_.renderer_)
        render(item, row.object);
    return row.object;
}

void VirtualRows::keepOnly(int firstLine, int lastLine) {
    for (auto row = rows_.begin(); row != rows_.end();) {
        const auto current = row++;
        if (current->first < firstLine * columns_ || current->first >= (lastLine + 1) * columns_)
            recycle(rows_.extract(current).mapped());
    }
}

void VirtualRows::recycle(const Row& row) {
    if (!row.object)
        return;
    // The spare takes its reference before the list lets go of the object.
    spare_.emplace(row.url, row.object);
    list_.removeChild(row.object);
}

int VirtualRows::itemOf(const Object* object) const {
    for (const auto& [slot, row] : rows_) {
        if (object && row.object == object)
            return row.item;
    }
    return -1;
}

// In a looping list an item may be present twice; the lowest slot is returned.
Object* VirtualRows::rowOf(int item) const {
    for (const auto& [slot, row] : rows_) {
        if (row.item == item)
            return row.object;
    }
    return nullptr;
}

float VirtualRows::positionOf(int item) const {
    if (lengths_.empty())
        return 0;
    const float start = startOf(item / columns_);
    // Picks the lap nearest to the current position: with a turn of 180 and a start of 60,
    // position 400 leads to 420.
    const float turns = loops_ ? std::round((list_.getScroller()->getPosition() - start) / starts_.back()) : 0;
    return start + turns * starts_.back();
}

float VirtualRows::nearestLineStart(float position) const {
    if (lengths_.empty())
        return 0;
    const int line = lineAt(position);
    // Exactly halfway, the later line wins.
    return position - startOf(line) < startOf(line + 1) - position ? startOf(line) : startOf(line + 1);
}

} // namespace ui
