#include "ui/Container.h"

#include "engine/Node.h"
#include "layout/Layout.h"
#include "ui/Scroller.h"

namespace ui {
namespace {

/// Listeners may change the layout that is being applied; one that always does must not hang the app.
constexpr int MostLayoutPasses = 8;
/// Members lie beneath the nodes that callers add themselves.
constexpr int FirstMemberZOrder = -1'000'000;

} // namespace

Container::Container() = default;

Container::~Container() {
    for (Object* member : members_)
        member->holder_ = nullptr;
}

void Container::setArrangement(const Arrangement& arrangement) {
    if (std::exchange(arrangement_, arrangement) != arrangement)
        memberChanged();
}

void Container::setColumnGap(float gap) {
    if (std::exchange(arrangement_.columnGap, gap) != gap)
        memberChanged();
}

void Container::setLineGap(float gap) {
    if (std::exchange(arrangement_.lineGap, gap) != gap)
        memberChanged();
}

void Container::setClipped(bool clipped) {
    clipped_ = clipped;
    getNode()->setClipping(clipped);
}

void Container::setScrollable(bool scrollable) {
    if (scrollable == (scroller_ != nullptr))
        return;
    scroller_ = scrollable ? std::make_unique<Scroller>(*this) : nullptr;
    setClipped(scrollable);
    memberChanged();
}

engine::Vec2 Container::getScrollOffset() const {
    return scroller_ ? vectorAlong(scroller_->isHorizontal() ? X : Y, scroller_->getPosition()) : engine::Vec2{};
}

Object* Container::hitTest(engine::Vec2 point) {
    if (!isReachable() || (clipped_ && !engine::Rect({}, getSize()).contains(point)))
        return nullptr;
    for (auto member = drawOrder_.rbegin(); member != drawOrder_.rend(); ++member) {
        if (!(*member)->isReachable())
            continue;
        const engine::Transform transform = (*member)->getTransform();
        if (Object* hit = transform.determinant() != 0 ? (*member)->hitTest(transform.inverse().apply(point)) : nullptr)
            return hit;
    }
    return Object::hitTest(point);
}

bool Container::takesTouches() const {
    return Object::takesTouches() || scroller_ || getStyle().isFilled();
}

float Container::getFraction() const {
    return holder_ ? holder_->getFraction() : 0;
}

void Container::attach(Object& member) {
    member.holder_ = this;
    members_.push_back(&member);
    getNode()->addChild(member.getNode());
    member.updateNode();
    sortMembers();
}

void Container::detach(Object& member) {
    member.holder_ = nullptr;
    std::erase(members_, &member);
    std::erase(drawOrder_, &member);
    member.getNode()->removeFromParent();
}

void Container::sortMembers() {
    std::sort(members_.begin(), members_.end(), [](Object* a, Object* b) { return a->childIndex_ < b->childIndex_; });
    drawOrder_ = members_;
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [](Object* a, Object* b) { return a->sortingOrder_ < b->sortingOrder_; });
    int zOrder = FirstMemberZOrder;
    for (Object* member : drawOrder_)
        member->getNode()->setZOrder(zOrder++);
}

void Container::memberChanged() {
    const engine::RefPtr<Container> alive(this);
    layoutStale_ = true;
    if (placement_->forgetMeasures())
        requestLayout();
    if (layoutStale_)
        arrange();
}

engine::Size Container::measure(engine::Size limit) {
    return Layout(*this, members_, limit).contentSize();
}

void Container::arrange() {
    layoutStale_ = true;
    if (arranging_ || placement_->suspended)
        return;
    const engine::RefPtr<Container> alive(this);
    struct Arranging {
        bool& flag;
        ~Arranging() { flag = false; }
    } arranging{arranging_ = true};

    for (int pass = 0; pass < MostLayoutPasses && std::exchange(layoutStale_, false); ++pass) {
        const engine::Size content = arrangeMembers();
        if (scroller_)
            scroller_->setContentLength(scroller_->isHorizontal() ? content.width : content.height);
    }
}

void Container::arrangeDeep() {
    for (const auto& member : std::vector<engine::RefPtr<Object>>(members_.begin(), members_.end())) {
        if (auto* container = member->as<Container>())
            container->arrangeDeep();
    }
    arrange();
}

engine::Size Container::arrangeMembers() {
    // Everything is worked out first, since placing a member runs listeners that may move or remove others.
    Layout layout(*this, members_, getSize());
    const engine::Size content = scroller_ ? layout.contentSize() : getSize();
    std::vector<std::tuple<engine::RefPtr<Object>, engine::Rect, engine::Rect>> moves;
    for (std::size_t index = 0; index < members_.size(); ++index)
        moves.emplace_back(members_[index], members_[index]->getBox(), layout.boxOf(index));
    for (const auto& [member, from, to] : moves) {
        if (member->holder_ == this && member->getBox() == from)
            member->place(to);
    }
    return content;
}

} // namespace ui
