/*
 * Keeps one object's properties in step with the pages of its controllers. The constructor watches
 * every condition and makes one slot per property that some `when` sets. `update` then picks a
 * source for each slot, and `change` moves to its value at once or by a tween. Both ways end in
 * `show`, which records the value that the next tween starts from.
 */
#include "package/WhenBinding.h"

#include "ui/Component.h"
#include "ui/InstantChange.h"

namespace ui {

// `conditions_[i]` belongs to `element_->whens[i]`, so both lists must have the same length and
// order.
WhenBinding::WhenBinding(Object& target, std::shared_ptr<const Element> element, std::vector<Condition> conditions)
    : target_(target), element_(std::move(element)), conditions_(std::move(conditions)) {
    for (const Condition& condition : conditions_)
        watch(condition);
    for (const Element::When& when : element_->whens) {
        for (const Setting& setting : when.settings) {
            const Property* property = setting.property;
            if (std::none_of(slots_.begin(), slots_.end(), [&](const Slot& slot) { return slot.property == property; }))
                slots_.push_back({property, ownValue(*property), ownValue(*property)});
        }
    }
    // This comes last because running tweens hold references into `slots_`, which must not grow
    // any more.
    WhenBinding::update();
}

Value WhenBinding::ownValue(const Property& property) const {
    // These depend on the object's class or its children, so the object is asked.
    if (property.name == "opaque")
        return {{target_.isOpaque() ? 1.0f : 0.0f}};
    if (property.name == "title")
        return {.text = target_.getText()};
    if (property.name == "pages")
        return {.text = presentPages()};
    // What the element does not state falls back to the property's usual text, parsed.
    const Value* given = element_->find(property.name);
    return given ? *given : property.parse(property.usual);
}

std::string WhenBinding::presentPages() const {
    std::string pages;
    for (const Element::When& when : element_->whens) {
        for (const Setting& setting : when.settings) {
            if (setting.property->name != "pages")
                continue;
            for (const PageTest& test : PageTest::parseAll(setting.value.text)) {
                const Controller& controller = *target_.as<Component>()->getController(test.controller);
                pages += test.controller + ":" + controller.getSelectedPage() + " ";
            }
        }
    }
    return pages;
}

// Searches backwards, so a later `when` wins: if the first and the third both hold and set the
// property, the third is chosen. An empty choice means the element's own value.
WhenBinding::Choice WhenBinding::choose(const Property* property) const {
    for (std::size_t index = conditions_.size(); index-- > 0;) {
        const Element::When& when = element_->whens[index];
        for (const Setting& setting : when.settings) {
            if (setting.property == property && conditions_[index].holds())
                return {&when, &setting.value};
        }
    }
    return {};
}

void WhenBinding::update() {
    // Applying a value may run code that lets go of the target, so it is held until the loop ends.
    const engine::RefPtr<Object> alive(&target_);
    for (Slot& slot : slots_) {
        const Choice choice = choose(slot.property);
        const Element::When* former = std::exchange(slot.source, choice.when);
        // Falling back to the own value has no `when` to take the timing from, so that of the
        // `when` just left is used.
        if (choice.when != former)
            change(slot, choice.when ? *choice.value : slot.own, (choice.when ? choice.when : former)->tweening);
    }
}

void WhenBinding::change(Slot& slot, const Value& value, const Element::Tweening& tweening) {
    if (const auto running = std::exchange(slot.tween, nullptr))
        running->kill();
    const float seconds = tweening.delay + tweening.seconds;
    if (seconds <= 0 || !slot.property->blends || !target_.isOnStage() || InstantChange::isActive()) {
        show(slot, value);
        return;
    }
    // `from` is a copy because `show` overwrites `slot.shown` at each step. The references stay
    // valid as long as the binding, which owns the slots and shares the element.
    const auto step = [this, &slot, &value, &tweening, from = slot.shown](Tween& tween) {
        const float elapsed = tween.getValue() - tweening.delay;
        const bool arrived = tween.getValue() >= tweening.delay + tweening.seconds;
        if (arrived || elapsed > 0)
            show(slot, arrived ? value : blend(from, value, applyEase(tweening.ease, elapsed / tweening.seconds)));
    };
    // The tween counts seconds linearly and the easing is applied in `step`. With a delay of 0.5
    // and a length of 1 it runs to 1.5, and at 1.0 the blend is eased from 0.5.
    slot.tween = Tween::to(0, seconds, seconds)->setEase(Ease::Linear)->setTarget(&target_)->onUpdate(step);
}

void WhenBinding::show(Slot& slot, const Value& value) {
    slot.shown = value;
    slot.property->apply(target_, value);
}

} // namespace ui
