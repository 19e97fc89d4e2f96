#pragma once

#include "Components/VLKitComponent.h"
#include "engine/Color.h"

#include <optional>

namespace ui {
class Image;
}

struct KRVKitComponentParams : VLKitComponentParams {
    std::string backgroundImagePath;
    /// Both are run by `KRVSmallKitComponent`, after the change.
    std::function<void()> onFavoriteChanged;
    std::function<void()> onDeleted;
};

/// A kit card in the kit's own colour.
class KRVKitComponent : public VLKitComponent {
public:
    /// None for a kit that is neither the catalogue's nor the user's.
    static std::optional<engine::Color3> colorOf(const VLKit* kit);

    void setKit(VLKit* kit) override;

protected:
    void onConstruct() override;

private:
    ui::Image* background_ = nullptr;
};
