#pragma once

#include "ui/Component.h"

#include <functional>
#include <map>
#include <optional>

/// A surface that turns drags and two-finger pinches into horizontal move and zoom deltas.
class VLPinchableComponent : public ui::Component {
public:
    using Callback = std::function<void(float)>;

    /// Gets the distance that the finger, or the middle of a pinch, moved since the last call.
    void setDragCallback(Callback callback) { onDrag_ = std::move(callback); }
    /// Gets the change of the distance between two fingers, times the zoom sensibility.
    void setPinchCallback(Callback callback) { onPinch_ = std::move(callback); }
    void setGesturesEnabled(bool enabled) { gesturesEnabled_ = enabled; }
    /// At least 1.
    void setZoomSensibility(float value);
    float getZoomSensibility() const { return zoomSensibility_; }

protected:
    void onConstruct() override;

private:
    void fingerDown(ui::EventContext& context);
    void fingerMoved(ui::EventContext& context);
    void fingerUp(ui::EventContext& context);
    void pinch();
    void dragTo(float x);

    /// Each finger's x in the root's coordinates, by touch id.
    std::map<int, float> fingers_;
    std::optional<float> pinchDistance_;
    float previousX_ = 0;
    float zoomSensibility_ = 10;
    bool gesturesEnabled_ = true;
    bool pinching_ = false;
    Callback onDrag_;
    Callback onPinch_;
};
