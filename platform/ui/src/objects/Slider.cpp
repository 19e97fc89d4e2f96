/*
 * Turns touches on a progress bar into values: a touch on the grip or the track captures the
 * pointer, and later moves set the value from the position along the content box.
 */
#include "ui/Slider.h"

namespace ui {

void Slider::handleEvent(EventContext& context) {
    ProgressBar::handleEvent(context);
    if (context.getType() == UIEvent::TouchMove) {
        dragTo(fractionAt(context) + grabOffset_);
    } else if (context.getType() == UIEvent::TouchBegin && context.isTouch()) {
        const Object* grip = getChild("grip");
        const bool onGrip = grip && grip->isTouchable() && grip->isVisible() &&
                            engine::Rect({}, grip->getSize()).contains(grip->globalToLocal(context.getPosition()));
        if (!onGrip && !jumpsToTouch_)
            return;
        context.captureTouch();
        // The offset keeps the grip from jumping under the finger. At fraction 0.5, a touch at
        // 0.53 stores -0.03, so moving to 0.73 gives 0.7.
        grabOffset_ = onGrip ? getFraction() - fractionAt(context) : 0;
        if (!onGrip)
            dragTo(fractionAt(context));
    }
}

float Slider::fractionAt(const EventContext& context) const {
    const engine::Rect track = getContentBox();
    return track.width > 0 ? (globalToLocal(context.getPosition()).x - track.x) / track.width : 0;
}

void Slider::dragTo(float fraction) {
    const double value = std::lerp(getMin(), getMax(), static_cast<double>(std::clamp(fraction, 0.0f, 1.0f)));
    // Changed is sent only when a drag really alters the value; setValue alone does not send it
    // from here.
    if (value == getValue())
        return;
    setValue(value);
    dispatchEvent(UIEvent::Changed);
}

} // namespace ui
