/*
 * Joins a category tile with a kit list, so that setting the category also fills the list from the
 * database.
 */
#include "Components/VLCategoryKitListComponent.h"

#include "Managers/VLAppManager.h"
#include "Managers/VLDBManager.h"
#include "Models/VLCategory.h"

void VLCategoryKitListComponent::onConstruct() {
    VLCategoryComponent::onConstruct();
    // Called in place of VLKitListComponent::onConstruct, which this method overrides as well.
    linkComponents();
}

void VLCategoryKitListComponent::setCategory(VLCategory* category) {
    VLCategoryComponent::setCategory(category);
    if (auto* own = getParams<Params>())
        own->categoryName = category->getName();
    setTitle(category->getName());
    setItems(VLAppManager::shared()->getDatabase()->getKits(category));
}
