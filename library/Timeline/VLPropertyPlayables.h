#pragma once

#include "Timeline/VLCurve.h"
#include "Timeline/VLPlayable.h"
#include "engine/Ref.h"

namespace ui {
class Controller;
class Image;
class Object;
} // namespace ui

// Playables that each drive one property of a UI object, which they keep alive.

/// Fills an image along a curve of the sequence's progress, or evenly when the curve is empty.
class VLFillAmountPlayable : public VLPlayable {
public:
    /// Throws `std::runtime_error` without an image.
    explicit VLFillAmountPlayable(ui::Image* image, VLCurve<float> curve = {});

    void evaluate(VLFrameTimes times) override;

private:
    engine::RefPtr<ui::Image> image_;
    VLCurve<float> curve_;
};

class VLOpacityPlayable : public VLPlayable {
public:
    VLOpacityPlayable(VLCurve<float> curve, ui::Object* object, VLFrameTimeType type = VLFrameTimeType::Progress);

    void evaluate(VLFrameTimes times) override;

private:
    VLCurve<float> curve_;
    engine::RefPtr<ui::Object> object_;
    VLFrameTimeType type_;
};

class VLScalePlayable : public VLPlayable {
public:
    VLScalePlayable(VLCurve<engine::Vec2> curve, ui::Object* object, VLFrameTimeType type, float baseMultiplier = 1);

    void evaluate(VLFrameTimes times) override;

    float getBaseMultiplier() const { return baseMultiplier_; }
    void setBaseMultiplier(float multiplier) { baseMultiplier_ = multiplier; }

private:
    VLCurve<engine::Vec2> curve_;
    engine::RefPtr<ui::Object> object_;
    VLFrameTimeType type_;
    float baseMultiplier_;
};

/// Gives an object a visibility on entering the sequence, and the opposite one on leaving it.
class VLVisibilityPlayable : public VLPlayable {
public:
    VLVisibilityPlayable(bool visible, ui::Object* object);

    void begin(VLFrameTimes times) override;
    void end(VLFrameTimes times) override;

private:
    bool visible_;
    engine::RefPtr<ui::Object> object_;
};

/// Selects one page of a controller on entering the sequence, and another on leaving it.
class VLControllerIndexPlayable : public VLPlayable {
public:
    VLControllerIndexPlayable(ui::Controller* controller, int beginIndex, int endIndex);

    void begin(VLFrameTimes times) override;
    void end(VLFrameTimes times) override;

private:
    engine::RefPtr<ui::Controller> controller_;
    int beginIndex_;
    int endIndex_;
};
