/*
 * Swaps a placeholder for the category's picture by turning a controller of the container, which
 * happens when setCategory reaches setImage.
 */
#include "Components/VLCategoryPlaceholderComponent.h"

#include "ui/Loader.h"

void VLCategoryPlaceholderComponent::onConstruct() {
    VLCategoryComponent::onConstruct();
    const auto& names = params<VLCategoryPlaceholderComponentParams>();
    container_ = findChild<ui::Component>(names.containerName);
    // Assigned after the base has run, so this loader replaces whatever image_ the base found by
    // its own path.
    image_ = VLFairyUtils::findChild<ui::Loader>(container_, names.loaderName);
}

void VLCategoryPlaceholderComponent::setImage() {
    VLCategoryComponent::setImage();
    VLFairyUtils::setControllerIndex(container_, params<VLCategoryPlaceholderComponentParams>().controllerName, 1);
}
