#include "engine/View.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"

#include <algorithm>

namespace engine {

View* View::shared() {
    static auto* const instance = new View;
    return instance;
}

void View::setFrameSize(Size size) {
    frame_ = size;
    setDesignResolutionSize(size, ResolutionPolicy::ShowAll);
}

void View::setDesignResolutionSize(Size size, ResolutionPolicy policy) {
    if (size.isEmpty())
        return;
    float x = frame_.width / size.width;
    float y = frame_.height / size.height;
    switch (policy) {
    case ResolutionPolicy::ExactFit: break;
    case ResolutionPolicy::NoBorder: x = y = std::max(x, y); break;
    case ResolutionPolicy::ShowAll: x = y = std::min(x, y); break;
    case ResolutionPolicy::FixedHeight:
        x = y;
        size.width = frame_.width / x;
        break;
    case ResolutionPolicy::FixedWidth:
        y = x;
        size.height = frame_.height / y;
        break;
    }
    design_ = size;
    policy_ = policy;
    toFrame_ = {x, 0, 0, y, (frame_.width - size.width * x) / 2, (frame_.height - size.height * y) / 2};
    Director::shared()->requestRedraw();
}

Rect View::getVisibleRect() const {
    return toFrame_.inverse().bounds({{}, frame_}).intersection({{}, design_});
}

void View::handleTouch(TouchPhase phase, int id, Vec2 framePosition) {
    const Touch touch{id, phase, toFrame_.inverse().apply(framePosition)};
    const auto finger = std::find_if(down_.begin(), down_.end(), [id](const Touch& down) { return down.id == id; });
    const bool isDown = finger != down_.end();
    if (phase == TouchPhase::Began ? isDown || down_.size() == MaxTouches : !isDown)
        return;

    if (phase == TouchPhase::Began)
        down_.push_back(touch);
    else if (phase == TouchPhase::Moved)
        *finger = touch;
    else
        down_.erase(finger);

    // Copied: an observer may add another.
    for (const auto& observer : std::vector(observers_))
        observer(phase, id, framePosition);
    EventDispatcher::shared()->dispatchTouch(touch);
}

void View::cancelTouches() {
    while (!down_.empty())
        handleTouch(TouchPhase::Cancelled, down_.back().id, toFrame_.apply(down_.back().position));
}

void View::handleWheel(Vec2 framePosition, Vec2 notches) {
    EventDispatcher::shared()->dispatchWheel({toFrame_.inverse().apply(framePosition), notches});
}

void View::handleKey(Key key, bool pressed) {
    EventDispatcher::shared()->dispatchKey({key, pressed});
}

void View::handleText(const std::string& text) {
    if (textInputActive_)
        EventDispatcher::shared()->dispatchText(text);
}

} // namespace engine
