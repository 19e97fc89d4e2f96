#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "ui/Ease.h"

#include <functional>

namespace ui {

class Object;

/// Moves a number or a point from one value to another, starting with the next frame:
///
///     Tween::to(0, 1, 0.3f)->setEase(Ease::QuintOut)->setTarget(this)->onUpdate([this](Tween& t) { t.getValue(); });
///
/// A tween is held while it runs. Keep it in a `RefPtr` to kill it later; killing one that has ended is harmless.
class Tween : public engine::Ref {
public:
    static Tween* to(float from, float to, float seconds);
    static Tween* to(engine::Vec2 from, engine::Vec2 to, float seconds);
    /// Ends the target's tweens without their completion callbacks.
    static void killAll(const Object* target);

    Tween(engine::Vec2 from, engine::Vec2 to, float seconds);
    ~Tween() override;

    /// `QuadOut` by default.
    Tween* setEase(Ease ease);
    /// How many more times it runs after the first; -1 for ever.
    Tween* setRepeat(int repeats);
    /// The tween ends when this object is destroyed, so its callbacks may use the object.
    Tween* setTarget(Object* target);
    Tween* onUpdate(std::function<void(Tween&)> callback);
    Tween* onComplete(std::function<void()> callback);

    float getValue() const { return value_.x; }
    engine::Vec2 getPoint() const { return value_; }
    bool isRunning() const { return running_; }
    /// Ends it where it is, without the completion callback.
    void kill();

private:
    void step(float seconds);

    engine::Vec2 from_;
    engine::Vec2 to_;
    engine::Vec2 value_;
    float duration_;
    float elapsed_ = 0;
    int repeats_ = 0;
    Ease ease_ = Ease::QuadOut;
    Object* target_ = nullptr;
    std::function<void(Tween&)> update_;
    std::function<void()> complete_;
    bool running_ = true;
};

} // namespace ui
