#pragma once

#include "package/Element.h"
#include "package/PageBinding.h"
#include "ui/Tween.h"

namespace ui {

/// Gives an object the values of those of its element's `when`s that hold, and the element's own otherwise.
class WhenBinding : public PageBinding {
public:
    /// `conditions` are those of the element's `when`s, in order. Applies the present pages at once.
    WhenBinding(Object& target, std::shared_ptr<const Element> element, std::vector<Condition> conditions);

    void update() override;

private:
    struct Choice {
        const Element::When* when = nullptr;
        const Value* value = nullptr;
    };

    /// One property that some `when` sets.
    struct Slot {
        const Property* property;
        Value own;
        Value shown;
        const Element::When* source = nullptr;
        engine::RefPtr<Tween> tween = nullptr;
    };

    Value ownValue(const Property& property) const;
    /// The pages of those of the target's controllers that some `when` switches.
    std::string presentPages() const;
    Choice choose(const Property* property) const;
    void change(Slot& slot, const Value& value, const Element::Tweening& tweening);
    void show(Slot& slot, const Value& value);

    Object& target_;
    std::shared_ptr<const Element> element_;
    std::vector<Condition> conditions_;
    std::vector<Slot> slots_;
};

} // namespace ui
