/*
 * Tints the card's background with the colour that colorOf() finds from the kit's actual type. A
 * null kit fails both casts and has no colour either.
 */
#include "Components/Menu/KRVKitComponent.h"

#include "Models/KRVKit.h"
#include "Models/VLUserKit.h"
#include "ui/Image.h"

std::optional<engine::Color3> KRVKitComponent::colorOf(const VLKit* kit) {
    if (const auto* catalogueKit = dynamic_cast<const KRVKit*>(kit))
        return catalogueKit->getColorBackground();
    if (const auto* userKit = dynamic_cast<const VLUserKit*>(kit))
        return userKit->getColor();
    return std::nullopt;
}

void KRVKitComponent::onConstruct() {
    VLKitComponent::onConstruct();
    with(params<KRVKitComponentParams>().backgroundImagePath, background_);
}

void KRVKitComponent::setKit(VLKit* kit) {
    VLKitComponent::setKit(kit);
    // Without a colour, the background keeps the one it had.
    if (const auto color = colorOf(kit); color && background_)
        background_->setColor(*color);
}
