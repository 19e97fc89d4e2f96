/*
 * Runs tweens from a global list that holds each one from `to` until `kill`, so callers need not
 * keep them. The scheduler calls `step`, which advances the time, computes the value and runs the
 * callbacks. A finished tween goes through `kill` as well, so it leaves the list and the scheduler
 * in one place.
 */
#include "ui/Tween.h"

#include "engine/Scheduler.h"
#include "ui/Object.h"

namespace ui {
namespace {

// Never destroyed, since objects may still die while the process exits.
std::vector<engine::RefPtr<Tween>>& runningTweens() {
    static auto& tweens = *new std::vector<engine::RefPtr<Tween>>;
    return tweens;
}

} // namespace

Tween::Tween(engine::Vec2 from, engine::Vec2 to, float seconds)
    : from_(from), to_(to), value_(from), duration_(seconds) {}

Tween::~Tween() = default;

Tween* Tween::to(float from, float to, float seconds) {
    return Tween::to({from, 0}, {to, 0}, seconds);
}

Tween* Tween::to(engine::Vec2 from, engine::Vec2 to, float seconds) {
    // The list's reference keeps the raw pointer valid, in the scheduler's callback too, until
    // `kill` removes both.
    Tween* tween = runningTweens().emplace_back(engine::makeRef<Tween>(from, to, seconds));
    engine::Scheduler::shared()->scheduleUpdate(tween, [tween](float elapsed) { tween->step(elapsed); });
    return tween;
}

void Tween::killAll(const Object* target) {
    // Collected first, because `kill` erases from the list. A null target matches the tweens that
    // were given none.
    std::vector<engine::RefPtr<Tween>> doomed;
    std::copy_if(runningTweens().begin(), runningTweens().end(), std::back_inserter(doomed),
                 [target](const auto& tween) { return tween->target_ == target; });
    for (const auto& tween : doomed)
        tween->kill();
}

Tween* Tween::setEase(Ease ease) {
    ease_ = ease;
    return this;
}

Tween* Tween::setRepeat(int repeats) {
    repeats_ = repeats;
    return this;
}

Tween* Tween::setTarget(Object* target) {
    target_ = target;
    return this;
}

Tween* Tween::onUpdate(std::function<void(Tween&)> callback) {
    update_ = std::move(callback);
    return this;
}

Tween* Tween::onComplete(std::function<void()> callback) {
    complete_ = std::move(callback);
    return this;
}

void Tween::kill() {
    if (!std::exchange(running_, false))
        return;
    // The list may hold the last reference, so without this the tween could be destroyed by the
    // erase below.
    const engine::RefPtr<Tween> alive(this);
    engine::Scheduler::shared()->unscheduleUpdate(this);
    std::erase(runningTweens(), alive);
    update_ = nullptr;
    complete_ = nullptr;
}

void Tween::step(float seconds) {
    const engine::RefPtr<Tween> alive(this);
    // Keeps the target alive through both callbacks, even if one of them releases it.
    const engine::RefPtr<Object> target(target_);
    elapsed_ += seconds;
    // Carries the surplus into the next run: duration 1, elapsed 1.25 and one repeat left give
    // 0.25 and none left. A count of -1 is never lowered. Zero duration skips the loop and counts
    // as finished below, so it is never a divisor.
    for (; duration_ > 0 && elapsed_ >= duration_ && repeats_ != 0; elapsed_ -= duration_)
        repeats_ -= repeats_ > 0 ? 1 : 0;

    const bool finished = elapsed_ >= duration_;
    value_ = finished ? to_ : from_ + (to_ - from_) * applyEase(ease_, elapsed_ / duration_);
    // Called through a copy, because a callback that kills the tween clears `update_` while it is
    // still running.
    if (const auto update = update_)
        update(*this);
    // A callback that killed the tween in its last step also prevents the completion.
    if (!finished || !running_)
        return;
    // Copied because `kill` clears it. The tween has left the list by the time this runs.
    const auto complete = complete_;
    kill();
    if (complete)
        complete();
}

} // namespace ui
