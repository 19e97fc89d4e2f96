/*
 * Shows the categories as rows whose layout depends on the category's type. updateCategories
 * stores the categories and sets the row count, and the list then calls back by index for the
 * item's URL and for filling the row. Both callbacks look the index up in categories_, so the
 * count and that vector must agree.
 */
#include "Components/Menu/VLMenuCategoriesComponent.h"

#include "Application/Velmolib.h"
#include "Components/VLCategoryComponent.h"
#include "ui/List.h"
#include "ui/Screen.h"

namespace {

/// Of the screen's width.
constexpr float TabletBannerHeight = 0.3f;

} // namespace

void VLMenuCategoriesComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    list_ = findChild<ui::List>(params<VLMenuCategoriesComponentParams>().listName);
    list_->setVirtual();
    list_->setItemProvider([this](int index) { return itemUrlFor(categories_.at(index)->getType()); });
    list_->setItemRenderer([this](int index, ui::Object* row) { renderRow(categories_.at(index), row); });
}

void VLMenuCategoriesComponent::updateCategories(const VLCategoryList& categories) {
    // Stored before the count is set: the callbacks read this member, and at() throws for an index
    // it does not hold.
    categories_ = categories;
    list_->setItemCount(static_cast<int>(categories_.size()));
}

std::string VLMenuCategoriesComponent::itemUrlFor(VLCategory::Type type) const {
    const auto& own = params<VLMenuCategoriesComponentParams>();
    switch (type) {
    case VLCategory::Type::Layout100: return own.layout100ItemUrl;
    case VLCategory::Type::Layout3: return own.layout3ItemUrl;
    case VLCategory::Type::Default: return own.defaultItemUrl;
    case VLCategory::Type::Layout4: return own.layout4ItemUrl;
    case VLCategory::Type::Layout2: return own.layout2ItemUrl;
    default: return {};
    }
}

void VLMenuCategoriesComponent::renderRow(VLCategory* category, ui::Object* row) {
    // Only this type on a tablet gets its height from the screen: a width of 1000 gives 0.3 * 1000
    // = 300.
    if (category->getType() == VLCategory::Type::Layout100 && Velmolib::shared()->isTabletResolution())
        row->setHeight(TabletBannerHeight * ui::Screen::getSize().width);
    if (auto* tile = row->as<VLCategoryComponent>())
        tile->setCategory(category);
}
