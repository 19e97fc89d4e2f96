#pragma once

#include "Components/VLCategoryComponent.h"
#include "Components/VLKitListComponent.h"

struct VLCategoryKitListComponentParams : VLCategoryComponentParams, VLKitListComponentParams {};

/// A category tile that lists the category's kits.
class VLCategoryKitListComponent : public VLCategoryComponent, public VLKitListComponent {
public:
    void setCategory(VLCategory* category) override;

protected:
    void onConstruct() override;
};
