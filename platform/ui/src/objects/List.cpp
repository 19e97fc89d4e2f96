#include "ui/List.h"

#include "engine/EventDispatcher.h"
#include "layout/Layout.h"
#include "objects/VirtualRows.h"
#include "ui/Package.h"

namespace ui {

List::List() {
    arrangement_.flow = Flow::Column;
    scroller_ = std::make_unique<Scroller>(*this);
    setClipped(true);
}

List::~List() = default;

void List::setItemRenderer(ItemRenderer renderer) {
    renderer_ = std::move(renderer);
}

void List::setItemProvider(ItemProvider provider) {
    provider_ = std::move(provider);
}

void List::setVirtual() {
    becomeVirtual(false);
}

void List::setVirtualAndLoop() {
    becomeVirtual(true);
}

void List::becomeVirtual(bool loops) {
    if (!virtualRows_) {
        removeChildren();
        virtualRows_ = std::make_unique<VirtualRows>(*this);
    }
    virtualRows_->setLoops(loops);
    arrange();
}

void List::setSnapsToRows(bool snaps) {
    getScroller()->snap_ = nullptr;
    if (snaps)
        getScroller()->snap_ = [this](float position) { return nearestRowStart(position); };
}

int List::getItemCount() const {
    return virtualRows_ ? virtualRows_->getCount() : getChildCount();
}

void List::setItemCount(int count) {
    const engine::RefPtr<List> alive(this);
    if (virtualRows_) {
        virtualRows_->setCount(count);
        arrange();
        return;
    }
    while (getChildCount() > std::max(0, count))
        removeChild(getChildren().back());
    for (int index = 0; index < count; ++index) {
        engine::RefPtr<Object> row = getChildAt(index);
        if (!row || (provider_ && row->getItemUrl() != itemUrlFor(index))) {
            removeChild(row);
            row = makeRow(itemUrlFor(index));
            addChildAt(row, index);
        }
        if (const ItemRenderer render = renderer_)
            render(index, row);
    }
}

void List::refresh() {
    setItemCount(getItemCount());
}

Object* List::addItem(const std::string& url) {
    const engine::RefPtr<Object> row = makeRow(url.empty() ? defaultItem_ : url);
    addChild(row);
    return row;
}

std::string List::itemUrlFor(int index) const {
    const std::string url = provider_ ? provider_(index) : std::string();
    return url.empty() ? defaultItem_ : url;
}

engine::RefPtr<Object> List::makeRow(const std::string& url) {
    Object* row = Package::createObjectFromUrl(url);
    if (!row)
        throw PackageError("A list has no item to make a row from: '" + url + "'");
    return row;
}

int List::childIndexToItemIndex(int childIndex) const {
    const Object* row = getChildAt(childIndex);
    return !row ? -1 : virtualRows_ ? virtualRows_->itemOf(row) : childIndex;
}

int List::itemIndexToChildIndex(int itemIndex) const {
    return getChildIndex(virtualRows_ ? virtualRows_->rowOf(itemIndex) : getChildAt(itemIndex));
}

engine::Size List::getItemSize() {
    const engine::RefPtr<Object> row = makeRow(defaultItem_);
    return Layout(*this, {row}, getSize()).boxOf(0).size();
}

void List::scrollToItem(int index, bool animated) {
    if (index < 0 || index >= getItemCount())
        return;
    getScroller()->setPosition(virtualRows_ ? virtualRows_->positionOf(index) : startOf(*getChildAt(index)), animated);
}

float List::startOf(const Object& row) const {
    const Axis axis = getScroller()->isHorizontal() ? X : Y;
    return along(row.getPosition(), axis) - leading(getPadding(), axis);
}

float List::nearestRowStart(float position) const {
    if (virtualRows_)
        return virtualRows_->nearestLineStart(position);
    float nearest = getScroller()->getLimit();
    for (const Object* row : getMembers()) {
        if (row->isVisible() && std::abs(startOf(*row) - position) < std::abs(nearest - position))
            nearest = startOf(*row);
    }
    return nearest;
}

Object* List::rowHolding(Object* object) const {
    while (object && object->getHolder() != this)
        object = object->getHolder();
    return object;
}

void List::handleEvent(EventContext& context) {
    Component::handleEvent(context);
    const UIEvent type = context.getType();
    Object* row = type == UIEvent::TouchBegin || type == UIEvent::Click ? rowHolding(context.getTarget()) : nullptr;
    if (!row)
        return;
    if (type == UIEvent::TouchBegin) {
        ListTouchBeginEvent touch{this, getItemIndex(row)};
        engine::EventDispatcher::shared()->dispatchCustomEvent(ListTouchBeginEvent::Name, &touch);
    } else {
        EventContext itemClick(UIEvent::ItemClick, context.finger_, row);
        dispatchEvent(itemClick);
    }
}

engine::Size List::arrangeMembers() {
    if (!virtualRows_)
        return Component::arrangeMembers();
    const float length = virtualRows_->update();
    return {length, length};
}

void List::onScroll() {
    if (virtualRows_)
        arrange();
}

} // namespace ui
