#pragma once

#include "Fairy/VLFairyComponent.h"
#include "Models/VLKit.h"

namespace ui {
class Image;
}

struct KRVKitSelectedModalThumbnailComponentParams : VLFairyComponentParams {
    std::string titlePath;
    std::string imagePath;
};

/// Stands in for a cover: the kit's name on the kit's colour.
class KRVKitSelectedModalThumbnailComponent : public VLFairyComponent {
public:
    void setKit(VLKit* kit);
    VLKit* getKit() const { return kit_; }

protected:
    void onConstruct() override;

private:
    ui::Object* title_ = nullptr;
    ui::Image* image_ = nullptr;
    engine::RefPtr<VLKit> kit_;
};
