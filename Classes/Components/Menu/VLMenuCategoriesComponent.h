#pragma once

#include "Fairy/VLFairyComponent.h"
#include "Models/VLCategory.h"

namespace ui {
class List;
}

struct VLMenuCategoriesComponentParams : VLFairyComponentParams {
    std::string listName;
    // The item of a row, by its category's type.
    std::string layout100ItemUrl;
    std::string layout3ItemUrl;
    std::string defaultItemUrl;
    std::string layout4ItemUrl;
    std::string layout2ItemUrl;
};

/// A list with a row for each category, of the item that the category's type asks for.
class VLMenuCategoriesComponent : public VLFairyComponent {
public:
    void updateCategories(const VLCategoryList& categories);

protected:
    /// Throws when the list is missing.
    void onConstruct() override;

private:
    /// Empty for a type that has no item of its own.
    std::string itemUrlFor(VLCategory::Type type) const;
    static void renderRow(VLCategory* category, ui::Object* row);

    ui::List* list_ = nullptr;
    VLCategoryList categories_;
};
