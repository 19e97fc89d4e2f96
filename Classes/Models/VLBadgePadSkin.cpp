/*
 * Binds the skin's UI item to the badge component class, then asks the badge function for a text
 * each time a component is put on a pad.
 */
#include "Models/VLBadgePadSkin.h"

#include "Components/VLBadgePadSkinComponent.h"
#include "Fairy/VLCustomComponent.h"

VLBadgePadSkin::VLBadgePadSkin(std::string name, std::string url, BadgeFunction badge)
    : VLPadSkin(std::move(name), std::move(url)), badge_(std::move(badge)) {}

void VLBadgePadSkin::registerExtension() {
    bindItem<VLBadgePadSkinComponent>(getFairyUrl()).install();
}

void VLBadgePadSkin::onSkinChanged(unsigned padIndex, VLPadSkinComponent* component) {
    // A component of another class gets no badge, and the function is not called.
    if (auto* badgeSkin = dynamic_cast<VLBadgePadSkinComponent*>(component))
        badgeSkin->setBadge(badge_(padIndex, badgeSkin));
}
