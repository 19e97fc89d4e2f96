/*
 * Keeps a pad's step markers in two places that must agree: as children of the "TutorialUp"
 * container and, oldest first, in `markers_`. The container is found in `onConstruct`, so no
 * marker can be added earlier.
 */
#include "Components/VLTutorialPadSkinComponent.h"

#include "Fairy/VLFairyUtils.h"

void VLTutorialPadSkinComponent::onConstruct() {
    VLPadSkinComponent::onConstruct();
    markerContainer_ = VLFairyUtils::findChild<ui::Component>(this, "TutorialUp");
}

void VLTutorialPadSkinComponent::addStepComponent(VLTutorialStepComponent* marker, VLTutorialStep* step) {
    addStepComponent(marker, step->getColor());
    // Must follow the colour overload, whose `setStepColor` clears the marker's step.
    marker->setStep(step);
}

void VLTutorialPadSkinComponent::addStepComponent(VLTutorialStepComponent* marker, VLPad::Color color) {
    marker->setStepColor(color);
    marker->setSize(markerContainer_->getSize());
    markers_.emplace_back(marker);
    markerContainer_->addChild(marker);
}

void VLTutorialPadSkinComponent::removeStepComponent(VLTutorialStepComponent* marker) {
    // Detached while `markers_` still holds a reference, so the pointer is valid for both calls.
    markerContainer_->removeChild(marker);
    std::erase(markers_, marker);
}

void VLTutorialPadSkinComponent::removeAllStepComponents() {
    while (auto* marker = getFirstStepComponent())
        removeStepComponent(marker);
}

VLTutorialStepComponent* VLTutorialPadSkinComponent::getFirstStepComponent() const {
    return markers_.empty() ? nullptr : markers_.front().get();
}
