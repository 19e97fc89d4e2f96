/*
 * Writes the kit's name in capitals and tints the image by the same rule as the kit cards, then
 * holds on to the kit for getKit().
 */
#include "Components/Menu/KRVKitSelectedModalThumbnailComponent.h"

#include "Components/Menu/KRVKitComponent.h"
#include "Misc/VLString.h"
#include "ui/Image.h"

void KRVKitSelectedModalThumbnailComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    const auto& paths = params<KRVKitSelectedModalThumbnailComponentParams>();
    with(paths.titlePath, title_);
    with(paths.imagePath, image_);
}

void KRVKitSelectedModalThumbnailComponent::setKit(VLKit* kit) {
    VLFairyUtils::setText(title_, VLString::uppercased(kit->getName()));
    kit_ = kit;
    // White replaces the former kit's tint when this one has no colour.
    if (image_)
        image_->setColor(KRVKitComponent::colorOf(kit).value_or(engine::Color3{255, 255, 255}));
}
