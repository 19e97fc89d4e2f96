#pragma once

#include "ui/ProgressBar.h"

namespace ui {

/// A progress bar whose child "grip" can be dragged sideways. Sends `Changed` for the user's changes only.
class Slider : public ProgressBar {
public:
    /// Whether a touch beside the grip also moves it there. Off by default.
    void setJumpsToTouch(bool jumps) { jumpsToTouch_ = jumps; }

protected:
    void handleEvent(EventContext& context) override;

private:
    float fractionAt(const EventContext& context) const;
    void dragTo(float fraction);

    /// From the finger to the grip, as a fraction of the track.
    float grabOffset_ = 0;
    bool jumpsToTouch_ = false;
};

} // namespace ui
