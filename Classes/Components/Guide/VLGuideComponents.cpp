/*
 * Lays out what a guide's steps show: a message box with an arrow towards its target, a hand that
 * moves to an object, and a component that hands its clicks to a handler. Both `config` methods
 * read a step's fields at once, but the hand also keeps the step for callbacks that run later.
 */
#include "Components/Guide/VLGuideComponents.h"

#include "Components/Guide/VLGuideStep.h"
#include "Fairy/VLSafeArea.h"
#include "Misc/VLCocosThread.h"
#include "ui/Tween.h"

#include <algorithm>

namespace {

/// How near the arrow comes to a side of its box.
constexpr float ArrowMargin = 22;

/// Unlike `std::clamp` it takes bounds that cross, and then gives the lower.
float within(float value, float least, float most) {
    // For a box wider than the safe area, `within(50, 10, -20)` gives 10, so its left edge stays
    // in view.
    return std::max(least, std::min(most, value));
}

} // namespace

void VLGuideMessageComponent::config(const VLGuideMessageStep& step) {
    setChildText("n121", step.message);
    ui::Object* arrow = findChild("n120");
    arrow->setVisible(step.target);
    if (!step.target)
        return VLFairyUtils::center(this);

    const engine::Rect safe(VLSafeArea::left(), VLSafeArea::top(), VLSafeArea::width(), VLSafeArea::height());
    const engine::Rect target(step.target->localToGlobal(), step.target->getSize());
    // The top is one arrow's height below the target, unless the safe area ends too soon: with its
    // bottom at 600 and a box 150 high, the top stops at 450.
    setPosition(within(target.x, safe.minX(), safe.maxX() - getWidth()),
                within(target.maxY() + arrow->getHeight(), safe.minY(), safe.maxY() - getHeight()));
    // Relative to the box, so the box must be placed first. A target centred at 200, an arrow 40
    // wide and a box at 100 give 200 - 20 - 100 = 80.
    arrow->setX(within(target.center().x - arrow->getWidth() / 2 - getX(), ArrowMargin,
                       getWidth() - ArrowMargin - arrow->getWidth()));
}

void VLGuideAnimationComponent::config(const VLGuideAnimationStep& step) {
    if (step.startPosition != engine::Vec2())
        setPosition(step.startPosition);
    // Holds a reference, so the step lives as long as the tween or the delayed call that may still
    // run it.
    const auto act = lifetime_.guard([step = engine::RefPtr<const VLGuideStep>(&step)] { step->show(); });
    if (step.handTarget) {
        // Otherwise a tween left from an earlier step would go on moving the hand against the new
        // one.
        ui::Tween::killAll(this);
        ui::Tween::to(getPosition(),
                      engine::Rect(step.handTarget->localToGlobal(), step.handTarget->getSize()).center(),
                      step.duration)
            ->setEase(ui::Ease::Linear)
            ->setTarget(this)
            ->onUpdate([this](ui::Tween& tween) { setPosition(tween.getPoint()); })
            ->onComplete(act);
    }
    // Independent of the tween: a step with a hand target and a delay runs its callback on both
    // occasions.
    if (step.invokesAfterDelay && step.callback)
        VLCocosThread::invoke("VLGuideAnimationComponent", step.delay, act);
}

void VLGuideTutorialComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    // The handler is looked up at each click, so it may be set or replaced after construction.
    addClickListener([this](auto&) {
        if (const auto handler = getContinueHandler())
            handler();
    });
}
