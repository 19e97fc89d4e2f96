/*
 * Fills a card's text fields from one kit and sets up the card's press effect.
 */
#include "Components/VLKitComponent.h"

#include "Misc/VLString.h"
#include "Models/VLKit.h"

namespace {

constexpr float PressedScale = 0.97f;

} // namespace

void VLKitComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    const auto& paths = params<VLKitComponentParams>();
    with(paths.kitNamePath, kitName_);
    with(paths.musicNamePath, musicName_);
    with(paths.authorNamePath, authorName_);
    // With the pivot in the middle, the press effect shrinks the card towards its centre and not
    // towards a corner.
    setPivot(0.5f, 0.5f);
    VLFairyUtils::addDownEffect(this, PressedScale);
}

void VLKitComponent::setKit(VLKit* kit) {
    kit_ = kit;
    // Only the kit name is put in capitals, so this field is not set like the other two.
    if (kitName_)
        kitName_->setText(kit ? VLString::uppercased(kit->getName()) : "");
    VLFairyUtils::setText(musicName_, kit ? kit->getMusicName() : "");
    VLFairyUtils::setText(authorName_, kit ? kit->getAuthorName() : "");
}
