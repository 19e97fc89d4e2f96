/*
 * Runs `onInput` on a click, then detaches the overlay.
 */
#include "Components/VLWaitInputComponent.h"

void VLWaitInputComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    addClickListener([this](ui::EventContext&) {
        // The callback or the removal may drop the last other reference, so this one lasts until
        // the handler ends.
        const engine::RefPtr<VLWaitInputComponent> keepAlive(this);
        if (onInput)
            onInput();
        removeFromParent();
    });
}
