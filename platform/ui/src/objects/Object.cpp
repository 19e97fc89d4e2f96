#include "ui/Object.h"

#include "engine/Scheduler.h"
#include "layout/Layout.h"
#include "objects/ObjectNode.h"
#include "objects/Painting.h"
#include "package/PageBinding.h"
#include "ui/Group.h"
#include "ui/Root.h"
#include "ui/Tween.h"

namespace ui {
namespace {

constexpr float DisabledAlpha = 0.4f;
constexpr float PressedAlpha = 0.85f;
constexpr float DimmedAlpha = 0.6f;
/// A pressed object shrinks by this share of its size, but by no more than `MostPressShrink` units.
constexpr float PressShrink = 0.06f;
constexpr float MostPressShrink = 28;
constexpr float PressFadeSeconds = 0.14f;
constexpr const char* PressFade = "ui.pressFade";

} // namespace

Object::Object() : node_(engine::makeRef<ObjectNode>(*this)), placement_(std::make_unique<Placement>()) {}

Object::~Object() {
    Tween::killAll(this);
    engine::Scheduler::shared()->unscheduleAll(this);
    static_cast<ObjectNode*>(node_.get())->forgetObject();
    node_->removeFromParent();
}

bool Object::init() {
    return true;
}

Object* Object::getOwner() const {
    return parent_ ? parent_ : holder_;
}

Root* Object::getRoot() {
    return holder_ ? holder_->getRoot() : as<Root>();
}

void Object::removeFromParent() {
    if (parent_)
        parent_->removeChild(this);
}

void Object::setGroup(Group* group) {
    if (group == group_)
        return;
    const engine::Vec2 position = getPosition();
    Container* former = holder_;
    if (parent_)
        former->detach(*this);
    group_ = group;
    position_ = position - (group ? group->getPosition() : engine::Vec2{});
    if (parent_) {
        parent_->holderFor(*this).attach(*this);
        former->memberChanged();
        holder_->memberChanged();
    }
}

engine::Vec2 Object::getPosition() const {
    return group_ ? position_ + group_->getPosition() : position_;
}

void Object::setPosition(engine::Vec2 position) {
    const engine::Vec2 former = getPosition();
    if (position == former)
        return;
    const engine::RefPtr<Object> alive(this);
    for (const Axis axis : BothAxes) {
        if (along(position, axis) != along(former, axis))
            placement_->pin(axis);
    }
    place({group_ ? position - group_->getPosition() : position, size_});
    if (holder_)
        holder_->memberChanged();
}

void Object::setSize(engine::Size size) {
    size = {std::max(0.0f, size.width), std::max(0.0f, size.height)};
    if (size == size_)
        return;
    const engine::RefPtr<Object> alive(this);
    for (const Axis axis : BothAxes) {
        if (along(size, axis) != along(size_, axis))
            placement_->fix(axis);
    }
    place({position_, size});
    requestLayout();
}

void Object::setPadding(const Insets& padding) {
    if (std::exchange(padding_, padding) == padding)
        return;
    layoutStale_ = true;
    requestRedraw();
    requestLayout();
}

engine::Rect Object::getContentBox() const {
    return {padding_.left, padding_.top, std::max(0.0f, size_.width - total(padding_, X)),
            std::max(0.0f, size_.height - total(padding_, Y))};
}

void Object::place(const engine::Rect& box) {
    const bool moved = std::exchange(position_, box.origin()) != box.origin();
    const bool resized = std::exchange(size_, box.size()) != box.size();
    if (!moved && !resized && !layoutStale_)
        return;
    const engine::RefPtr<Object> alive(this);
    offset_ = Placement::offsetOf(*this);
    updateNode();
    if (std::exchange(layoutStale_, false) || resized)
        arrange();
    if (resized) {
        onSizeChanged();
        dispatchEvent(UIEvent::SizeChanged);
    }
    if (moved)
        dispatchEvent(UIEvent::PositionChanged);
}

void Object::requestLayout() {
    placement_->forgetMeasures();
    if (placement_->suspended)
        return;
    if (holder_)
        holder_->memberChanged();
    else
        Layout::placeAlone(*this);
}

engine::Size Object::measure(engine::Size) {
    return {total(padding_, X), total(padding_, Y)};
}

engine::Vec2 Object::getPivotPosition() const {
    const engine::Vec2 pivot =
        anchored_ ? engine::Vec2{} : engine::Vec2{pivot_.x * size_.width, pivot_.y * size_.height};
    return position_ + offset_ + pivot - (holder_ ? holder_->getScrollOffset() : engine::Vec2{});
}

engine::Transform Object::getTransform() const {
    using engine::Transform;
    return Transform::translation(getPivotPosition()) * Transform::rotation(rotation_) *
           Transform::scaling(scale_.x, scale_.y) *
           Transform::translation({-pivot_.x * size_.width, -pivot_.y * size_.height});
}

engine::Transform Object::getGlobalTransform() const {
    return holder_ ? holder_->getGlobalTransform() * getTransform() : getTransform();
}

engine::Vec2 Object::localToGlobal(engine::Vec2 point) const {
    return getGlobalTransform().apply(point);
}

engine::Vec2 Object::globalToLocal(engine::Vec2 point) const {
    return getGlobalTransform().inverse().apply(point);
}

void Object::updateNode() {
    const bool shrinks = pressEffect_ == PressEffect::Scale;
    const float shrink = std::min(PressShrink, MostPressShrink / std::max({size_.width, size_.height, 1.0f}));
    const float pressAlpha = std::lerp(1.0f, shrinks ? PressedAlpha : DimmedAlpha, pressDepth_);
    node_->setContentSize(size_);
    node_->setAnchorPoint(pivot_);
    node_->setPosition(getPivotPosition());
    node_->setScale(scale_ * (shrinks ? 1 - shrink * pressDepth_ : 1));
    node_->setRotation(rotation_);
    node_->setAlpha(std::clamp(alpha_, 0.0f, 1.0f) * pressAlpha * (enabled_ ? 1 : DisabledAlpha));
}

template <typename T>
void Object::changeLook(T& member, const T& value) {
    if (std::exchange(member, value) != value)
        updateNode();
}

void Object::setPivot(engine::Vec2 pivot) {
    changeLook(pivot_, pivot);
}

void Object::setAnchored(bool anchored) {
    changeLook(anchored_, anchored);
}

void Object::setScale(engine::Vec2 scale) {
    changeLook(scale_, scale);
}

void Object::setRotation(float degrees) {
    changeLook(rotation_, degrees);
}

void Object::setOffset(engine::Vec2 offset) {
    (*placement_)[X].shift = (*placement_)[Y].shift = {};
    changeLook(offset_, offset);
}

void Object::setAlpha(float alpha) {
    changeLook(alpha_, alpha);
}

void Object::setEnabled(bool enabled) {
    changeLook(enabled_, enabled);
}

void Object::setStyle(const BoxStyle& style) {
    if (std::exchange(style_, style) != style)
        requestRedraw();
}

void Object::setColor(engine::Color4 color) {
    if (std::exchange(color_, color) != color)
        requestRedraw();
}

void Object::requestRedraw() {
    node_->setNeedsRedraw();
}

void Object::draw(engine::Canvas& canvas) {
    paintBackground(canvas, {{}, size_}, style_);
    paintBorder(canvas, {{}, size_}, style_);
}

void Object::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible)
        visibilityChanged();
}

void Object::setOnPage(bool onPage) {
    if (std::exchange(onPage_, onPage) != onPage)
        visibilityChanged();
}

void Object::visibilityChanged() {
    node_->setVisible(isVisible());
    if (holder_)
        holder_->memberChanged();
}

bool Object::isShowing() const {
    return onStage_ && isVisible() && (!holder_ || holder_->isShowing());
}

void Object::setSortingOrder(int order) {
    if (std::exchange(sortingOrder_, order) != order && holder_)
        holder_->sortMembers();
}

void Object::addClickListener(EventHandler handler, int tag) {
    addEventListener(UIEvent::Click, std::move(handler), tag);
}

void Object::removeClickListener(int tag) {
    removeEventListener(UIEvent::Click, tag);
}

Object* Object::hitTest(engine::Vec2 point) {
    return isReachable() && engine::Rect({}, size_).contains(point) && takesTouches() ? this : nullptr;
}

bool Object::takesTouches() const {
    constexpr UIEvent TouchEvents[] = {UIEvent::TouchBegin, UIEvent::TouchEnd, UIEvent::Click, UIEvent::RollOver};
    return opaque_ || pressEffect_ != PressEffect::None ||
           std::any_of(std::begin(TouchEvents), std::end(TouchEvents),
                       [this](UIEvent type) { return hasEventListener(type); });
}

void Object::countPress(int fingers) {
    auto* scheduler = engine::Scheduler::shared();
    pressingFingers_ += fingers;
    if (pressingFingers_ > 0) {
        scheduler->unschedule(this, PressFade);
        changeLook(pressDepth_, 1.0f);
        return;
    }
    scheduler->schedule(this, PressFade, [this, scheduler](float seconds) {
        changeLook(pressDepth_, std::max(0.0f, pressDepth_ - seconds / PressFadeSeconds));
        if (pressDepth_ == 0)
            scheduler->unschedule(this, PressFade);
    });
}

const std::string& Object::getText() const {
    static const std::string none;
    return none;
}

void Object::setText(const std::string&) {}

void Object::setOnStage(bool onStage) {
    if (std::exchange(onStage_, onStage) == onStage)
        return;
    const engine::RefPtr<Object> alive(this);
    onStage ? onEnter() : onExit();
}

void Object::onEnter() {
    dispatchEvent(UIEvent::Enter);
}

void Object::onExit() {
    dispatchEvent(UIEvent::Exit);
}

} // namespace ui
