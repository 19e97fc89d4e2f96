/*
 * Moves a container's content along one axis by dragging, gliding after a fling, or approaching a
 * goal. One scheduled update drives all three motions through step, and the changes of position
 * pass through moveTo, which updates the members and sends Scroll. A drag runs from beginDrag
 * through drag to endDrag, which picks the motion that follows. The update stays scheduled until
 * stop, which sends ScrollEnd.
 */
#include "ui/Scroller.h"

#include "engine/Scheduler.h"
#include "ui/Container.h"

namespace ui {
namespace {

/// Rates of exponential decay, per second.
constexpr float Friction = 2.6f;
constexpr float FrictionPastTheEnd = 36;
constexpr float ApproachRate = 14;
constexpr float VelocityMemory = 28;

constexpr float LeastSpeed = 30;
constexpr float MostSpeed = 14000;
/// The share of a drag that the content follows past its end.
constexpr float RubberBand = 0.35f;
/// A list that snaps comes to rest near where its fling would have been after this long.
constexpr float SnapLookahead = 0.25f;
constexpr float CloseEnough = 0.5f;

} // namespace

Scroller::Scroller(Container& owner) : owner_(owner) {}

Scroller::~Scroller() {
    engine::Scheduler::shared()->unscheduleAll(this);
}

bool Scroller::isHorizontal() const {
    return owner_.getArrangement().flow == Flow::Row;
}

float Scroller::getViewLength() const {
    return isHorizontal() ? owner_.getWidth() : owner_.getHeight();
}

float Scroller::getLimit() const {
    return std::max(0.0f, contentLength_ - getViewLength());
}

bool Scroller::canScroll() const {
    return endless_ || getLimit() > CloseEnough;
}

float Scroller::clamp(float position) const {
    return endless_ ? position : std::clamp(position, 0.0f, getLimit());
}

void Scroller::setPosition(float position, bool animated) {
    if (animated) {
        approach(position);
        return;
    }
    // A drag goes on from the new position, while any other motion ends first.
    if (motion_ != Motion::Drag)
        stop();
    moveTo(clamp(position));
}

void Scroller::setContentLength(float length) {
    contentLength_ = length;
    // During a motion the position is left alone: an approach clamps its goal at each step, and a
    // glide slows down past the end.
    if (motion_ == Motion::None)
        moveTo(clamp(position_));
}

void Scroller::beginDrag() {
    velocity_ = dragged_ = 0;
    start(Motion::Drag);
}

// Past an end, the position is first stretched back to the finger's real distance, then damped
// again. At -35 the finger is 100 past the start; dragging by 60 leaves 40, shown as -14.
void Scroller::drag(float distance) {
    dragged_ += distance;
    const float inside = clamp(position_);
    const float pulled = inside + (position_ - inside) / RubberBand + distance;
    moveTo(clamp(pulled) + (pulled - clamp(pulled)) * RubberBand);
}

void Scroller::endDrag() {
    velocity_ = std::clamp(velocity_, -MostSpeed, MostSpeed);
    // Past an end, approach clamps the goal and so pulls the content back. With snapping, a fling
    // of 2000 per second from 100 asks for the snap position near 600.
    if (position_ != clamp(position_))
        approach(position_);
    else if (snap_)
        approach(snap_(clamp(position_ + velocity_ * SnapLookahead)));
    else
        start(Motion::Glide);
}

void Scroller::scrollBy(float distance) {
    if (motion_ == Motion::Drag)
        return;
    // Counting from the goal lets quick notches add up instead of starting from wherever the
    // approach has got to.
    const float from = motion_ == Motion::Approach ? goal_ : position_;
    float goal = snap_ ? snap_(clamp(from + distance)) : from + distance;
    // Rows longer than a notch would snap straight back.
    if (snap_ && std::abs(goal - from) < CloseEnough)
        goal = snap_(clamp(from + std::copysign(getViewLength(), distance)));
    approach(goal);
}

void Scroller::approach(float goal) {
    goal_ = clamp(goal);
    start(Motion::Approach);
}

void Scroller::start(Motion motion) {
    // Only a start from rest schedules the update; changing from one motion to another keeps the
    // one already running.
    if (std::exchange(motion_, motion) == Motion::None)
        engine::Scheduler::shared()->scheduleUpdate(this, [this](float seconds) { step(seconds); });
}

void Scroller::stop() {
    if (std::exchange(motion_, Motion::None) == Motion::None)
        return;
    engine::Scheduler::shared()->unscheduleUpdate(this);
    owner_.dispatchEvent(UIEvent::ScrollEnd);
}

void Scroller::step(float seconds) {
    if (seconds <= 0)
        return;
    // Event handlers may release the owner, so it is held until the step ends.
    const engine::RefPtr<Container> alive(&owner_);
    const auto decay = [seconds](float rate) { return std::exp(-rate * seconds); };
    if (motion_ == Motion::Drag) {
        // The older velocity keeps a share that depends on the time passed, about 63% after a
        // sixtieth of a second. Resetting dragged_ lets the velocity fade while the finger rests.
        velocity_ = std::lerp(std::exchange(dragged_, 0.0f) / seconds, velocity_, decay(VelocityMemory));
    } else if (motion_ == Motion::Glide) {
        velocity_ *= decay(position_ == clamp(position_) ? Friction : FrictionPastTheEnd);
        if (std::abs(velocity_) < LeastSpeed)
            approach(position_);
        else
            moveTo(position_ + velocity_ * seconds);
    } else {
        goal_ = clamp(goal_);
        const bool arrived = std::abs(goal_ - position_) < CloseEnough;
        moveTo(arrived ? goal_ : std::lerp(goal_, position_, decay(ApproachRate)));
        // A Scroll handler may have begun another motion during moveTo, and that one must not be
        // stopped here.
        if (arrived && motion_ == Motion::Approach)
            stop();
    }
}

void Scroller::moveTo(float position) {
    if (std::exchange(position_, position) == position)
        return;
    const engine::RefPtr<Container> alive(&owner_);
    for (Object* member : owner_.getMembers())
        member->updateNode();
    owner_.onScroll();
    owner_.dispatchEvent(UIEvent::Scroll);
}

} // namespace ui
