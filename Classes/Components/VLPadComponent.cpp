/*
 * Joins a pad to the skin that draws it. Presses, releases and stops are passed on to the skin,
 * and a change of pad or skin leads through `updateColor` to `setEnabled`, which colours the skin.
 * The skin is fitted again when it is replaced and when the cell changes size.
 */
#include "Components/VLPadComponent.h"

#include "Fairy/VLFairyUtils.h"

void VLPadComponent::pressed() {
    if (skin_)
        skin_->animatePressed();
}

void VLPadComponent::released() {
    if (skin_)
        skin_->animateReleased();
}

void VLPadComponent::stopLoopAnimation() {
    if (skin_)
        skin_->turnOffLoopAnimation();
}

void VLPadComponent::stopAnimations() {
    if (skin_)
        skin_->turnOffAnimations();
}

void VLPadComponent::setPad(VLPad* pad) {
    pad_ = pad;
    updateColor();
}

void VLPadComponent::updateColor() {
    setEnabled(pad_ != nullptr);
}

void VLPadComponent::setEnabled(bool enabled) {
    if (skin_)
        skin_->setupColor(enabled && pad_ ? pad_->getColor() : VLPad::Color::None);
    enabled_ = enabled;
}

bool VLPadComponent::getIsLoop() const {
    return pad_ && pad_->getBehaviour() == VLPad::Behaviour::Loop;
}

bool VLPadComponent::getIsHold() const {
    return pad_ && pad_->getBehaviour() == VLPad::Behaviour::Hold;
}

void VLPadComponent::setSkin(VLPadSkinComponent* skin) {
    // Holding the old skin in `previous` keeps it alive through its removal, so passing the
    // current skin again is fine: it is taken out and put back.
    const auto previous = std::exchange(skin_, skin);
    if (previous)
        removeChild(previous);
    if (skin_)
        addChildAt(skin_, 0);
    adjustSkinSize();
    updateColor();
}

void VLPadComponent::adjustSkinSize() {
    // A cell that is not laid out yet would shrink the skin to nothing, from which no scale brings it back.
    if (!skin_ || getWidth() <= 0 || getHeight() <= 0)
        return;

    // Width alone picks the branch. A 100 by 100 skin in a 120 by 110 cell is scaled by 1.2 and
    // 1.1, while in an 80 by 80 cell it is resized to 80 by 80 at scale 1.
    if (getWidth() > skin_->getWidth()) {
        skin_->setScale(getWidth() / skin_->getWidth(), getHeight() / skin_->getHeight());
    } else {
        skin_->setScale(1, 1);
        skin_->setSize(getSize());
    }
    VLFairyUtils::center(skin_);
}

void VLPadComponent::onSizeChanged() {
    ui::Component::onSizeChanged();
    // Also gives a skin its first fit if it was set before the cell had a size.
    adjustSkinSize();
}
