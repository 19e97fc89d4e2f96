/*
 * Runs a modal whose buttons live in content shown by a loader. `show` plays the entry transition
 * and then switches the content's controller, and both buttons end in `close`, which leaves the
 * removal to the `onClose` callback.
 */
#include "Components/VLLOModalComponent.h"

#include "ui/Transition.h"

void VLLOModalComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    const auto& names = params<VLLOModalComponentParams>();
    content_ = VLFairyUtils::getLoaderContent(this, names.loaderName);

    VLFairyUtils::findChild(content_, names.actionButtonName)
        ->addClickListener([this, action = names.action](ui::EventContext&) {
            // The action may drop the last other reference to the modal, and `close` still needs
            // it afterwards.
            const engine::RefPtr<VLLOModalComponent> self(this);
            if (action)
                action();
            close(false);
        });
    VLFairyUtils::findChild(content_, names.closeButtonName)->addClickListener([this](ui::EventContext&) {
        close(true);
    });
}

void VLLOModalComponent::show() {
    const auto& names = params<VLLOModalComponentParams>();
    const auto arrived = [this, controller = names.controllerName] {
        VLFairyUtils::setControllerIndex(content_, controller, 1);
    };
    // Without the transition the content goes to page 1 at once.
    if (ui::Transition* transition = getTransition(names.transitionName))
        transition->play(arrived);
    else
        arrived();
}

void VLLOModalComponent::close(bool retry) {
    // Calls a copy, because removing the modal may destroy the params that hold the callback.
    if (const auto onClose = params<VLLOModalComponentParams>().onClose)
        onClose(this, retry);
}
