#pragma once

#include "Components/VLCategoryComponent.h"

struct VLCategoryPlaceholderComponentParams : VLCategoryComponentParams {
    std::string containerName;
    /// A child of the container.
    std::string loaderName;
    /// The container's controller that leaves its placeholder page for page 1 once the image is set.
    std::string controllerName;
};

/// A category tile that shows a placeholder until it has a category.
class VLCategoryPlaceholderComponent : public VLCategoryComponent {
protected:
    void onConstruct() override;
    void setImage() override;

private:
    ui::Component* container_ = nullptr;
};
