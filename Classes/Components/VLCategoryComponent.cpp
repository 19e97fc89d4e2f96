/*
 * Shows a category as a picture and a name. setCategory stores the category and then calls the
 * virtual setImage, which reads it back, so a subclass can change how the picture appears. The
 * picture is optional, and without it the tile gets no press effect either.
 */
#include "Components/VLCategoryComponent.h"

#include "Models/VLCategory.h"
#include "ui/Loader.h"

namespace {

constexpr float PressedScale = 0.95f;

bool showsBackground(VLCategory::Type type) {
    return type == VLCategory::Type::Kit || type == VLCategory::Type::Category || type == VLCategory::Type::Url;
}

} // namespace

void VLCategoryComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    const auto& names = params<VLCategoryComponentParams>();
    if (with(names.imagePath, image_)) {
        // With the pivot in the middle, a pressed tile shrinks evenly: at 0.95, one 200 wide
        // becomes 190, losing 5 on each side.
        setPivot(0.5f, 0.5f);
        VLFairyUtils::addDownEffect(this, PressedScale);
    }
    with(names.nameFieldName, nameField_);
}

void VLCategoryComponent::setCategory(VLCategory* category) {
    // Must come before setImage, which takes no argument and reads this member.
    category_ = category;
    setImage();
    VLFairyUtils::setText(nameField_, category->getName());
}

void VLCategoryComponent::setImage() {
    if (image_)
        image_->setUrl(showsBackground(category_->getType()) ? category_->getURLBackground()
                                                             : category_->getURLThumb());
}
