#pragma once

#include "engine/Geometry.h"

#include <functional>

namespace ui {

class Container;

/// Scrolls one container along one axis, with inertia and a rubber band at the ends.
/// The container sends `Scroll` on every step and `ScrollEnd` when it comes to rest.
class Scroller {
public:
    explicit Scroller(Container& owner);
    ~Scroller();

    bool isHorizontal() const;
    /// How far the content has moved. Outside 0 to `getLimit()` while it bounces and in a looping list.
    float getPosition() const { return position_; }
    void setPosition(float position, bool animated = false);
    float getLimit() const;
    /// The container's length along the axis.
    float getViewLength() const;
    bool isMoving() const { return motion_ != Motion::None; }

private:
    friend class Container;
    friend class List;
    friend class TouchRouter;
    friend class VirtualRows;

    enum class Motion { None, Drag, Glide, Approach };

    void setContentLength(float length);
    bool canScroll() const;
    void beginDrag();
    void drag(float distance);
    void endDrag();
    void scrollBy(float distance);
    void approach(float goal);
    void start(Motion motion);
    void stop();
    void step(float seconds);
    void moveTo(float position);
    float clamp(float position) const;

    Container& owner_;
    /// Maps a resting place to the nearest one that is allowed; empty when all are.
    std::function<float(float)> snap_;
    float position_ = 0;
    float contentLength_ = 0;
    float velocity_ = 0;
    float goal_ = 0;
    /// How far the finger has dragged since the last frame.
    float dragged_ = 0;
    Motion motion_ = Motion::None;
    bool endless_ = false;
};

} // namespace ui
