/*
 * Puts a text badge on a pad skin; setBadge writes to the text that onConstruct finds, so it must
 * not run before construction.
 */
#include "Components/VLBadgePadSkinComponent.h"

#include "ui/Text.h"

#include <stdexcept>

VLBadgePadSkinComponent* VLBadgePadSkinComponent::create() {
    return engine::create<VLBadgePadSkinComponent>();
}

void VLBadgePadSkinComponent::onConstruct() {
    VLPadSkinComponent::onConstruct();
    // The cast gives null for a missing child and for one that is not a text, so both end in the
    // exception.
    badgeTitle_ = dynamic_cast<ui::Text*>(getChild("title"));
    if (!badgeTitle_)
        throw std::runtime_error("Badge title wasn't found, do you have a text called 'title'?");
}

void VLBadgePadSkinComponent::setBadge(const std::string& text) {
    badge_ = text;
    badgeTitle_->setText(text);
}
