#pragma once

#include "Fairy/VLFairyComponent.h"

namespace ui {
class Loader;
}
class VLCategory;

struct VLCategoryComponentParams : virtual VLFairyComponentParams {
    std::string imagePath;
    std::string nameFieldName;
};

/// A tile that shows one category.
class VLCategoryComponent : public virtual VLFairyComponent {
public:
    /// `category` must not be null.
    virtual void setCategory(VLCategory* category);
    VLCategory* getCategory() const { return category_; }

protected:
    void onConstruct() override;
    /// Shows the category's background or its thumbnail, as its type asks.
    virtual void setImage();

    ui::Loader* image_ = nullptr;

private:
    ui::Object* nameField_ = nullptr;
    engine::RefPtr<VLCategory> category_;
};
