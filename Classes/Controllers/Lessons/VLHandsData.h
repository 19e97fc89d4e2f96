#pragma once

#include "Models/Lessons/VLFinger.h"
#include "Timeline/VLInterpolatePlayable.h"

#include <map>

namespace ui {
class Component;
}

/// How one finger moves through a demonstration, in the coordinates of the scene's view and on the music's clock.
class VLHandPlanningData {
public:
    explicit VLHandPlanningData(engine::Vec2 restingPosition) : restingPosition_(restingPosition) {}

    bool isUsed() const { return used_; }
    void markAsInUse() { used_ = true; }

    /// Where the finger comes from and goes back to.
    engine::Vec2 getRestingPosition() const { return restingPosition_; }
    VLInterpolatePlayable::Keyframes& getPositionFrames() { return positionKeyframes_; }
    VLCurve<float>& getOpacityCurve() { return opacityCurve_; }
    VLCurve<engine::Vec2>& getScaleCurve() { return scaleCurve_; }

    /// Null for a finger that is not used.
    ui::Component* getFingerComponent() const { return fingerComponent_; }
    void setFingerComponent(engine::RefPtr<ui::Component> component) { fingerComponent_ = std::move(component); }

private:
    bool used_ = false;
    engine::Vec2 restingPosition_;
    VLInterpolatePlayable::Keyframes positionKeyframes_;
    VLCurve<float> opacityCurve_;
    VLCurve<engine::Vec2> scaleCurve_;
    engine::RefPtr<ui::Component> fingerComponent_;
};

/// The index fingers and thumbs of both hands.
class VLHandsData {
public:
    /// The offsets are those of the resting positions from the bottom corners of the screen.
    VLHandsData(engine::Size screen, engine::Vec2 indexOffset, engine::Vec2 thumbOffset);

    /// Throws `std::runtime_error` for anything but the four fingers.
    VLHandPlanningData& getDataFor(VLFinger finger);
    /// The components of the fingers that are used.
    std::vector<ui::Component*> getFingerComponents() const;

private:
    std::map<VLFinger, VLHandPlanningData> fingers_;
};
