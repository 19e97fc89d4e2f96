#pragma once

#include "ui/Component.h"

namespace ui {
class Slider;
}

/// The area in which a `VLWaveform` draws, under a seeker that shows the playing position.
class VLWaveformView : public ui::Component {
public:
    ui::Component* getArea() const { return area_; }
    /// `fraction` is of the drawn window.
    void setPosition(float fraction);
    using ui::Component::setPosition;
    void setSeekerVisible(bool visible);

protected:
    void onConstruct() override;

private:
    ui::Slider* seeker_ = nullptr;
    ui::Component* area_ = nullptr;
};
