#include "ui/Button.h"

#include "ui/Controller.h"

namespace ui {

void Button::setSelected(bool selected) {
    if (mode_ == Mode::Plain || std::exchange(selected_, selected) == selected)
        return;
    showDown(selected);
    if (!selected || mode_ != Mode::Radio || followsPage_ || !getHolder())
        return;
    const auto& members = getHolder()->getMembers();
    for (const auto& sibling : std::vector<engine::RefPtr<Object>>(members.begin(), members.end())) {
        auto* button = sibling->as<Button>();
        if (button && button != this && button->mode_ == Mode::Radio && !button->followsPage_)
            button->setSelected(false);
    }
}

void Button::handleEvent(EventContext& context) {
    Component::handleEvent(context);
    const UIEvent type = context.getType();
    if (type == UIEvent::RollOver || type == UIEvent::RollOut) {
        fingers_ += type == UIEvent::RollOver ? 1 : -1;
        if (mode_ == Mode::Plain)
            showDown(fingers_ > 0);
    } else if (type == UIEvent::Click && (mode_ == Mode::Toggle || (mode_ == Mode::Radio && !selected_))) {
        setSelected(!selected_);
        dispatchEvent(UIEvent::Changed);
    }
}

void Button::showDown(bool down) {
    if (Controller* controller = getController("button"))
        controller->setSelectedIndex(controller->getPageIndex(down ? "down" : "up"));
}

} // namespace ui
