#pragma once

#include "Fairy/VLCustomComponent.h"

namespace ui {
class Loader;
}
class KRVKitSelectedModalThumbnailComponent;
class VLKit;

struct KRVKitSelectedModalComponentParams : VLFairyComponentParams {
    std::string authorTextPath;
    std::string songNameTextPath;
    /// A loader that shows a `KRVKitSelectedModalThumbnailComponent`.
    std::string thumbnailLoaderPath;
    std::string imageLoaderPath;
    std::string playButtonPath;
    std::string closeButtonPath;
};

/// The card that presents a chosen kit and offers to unlock it. The back key works its close button.
class KRVKitSelectedModalComponent : public VLFairyComponent {
public:
    /// The bindings of the shipped card and of the modal around it, for a scene's custom components.
    static VLCustomComponents getShippedItems();

    void setKit(VLKit* kit);
    void setPlayKitCallback(std::function<void()> callback) { onPlayKit_ = std::move(callback); }
    void setCloseCallback(std::function<void()> callback) { onClose_ = std::move(callback); }
    /// Only runs the close callback: whoever showed the card removes it.
    void close();

protected:
    void onConstruct() override;

private:
    ui::Object* author_ = nullptr;
    ui::Object* songName_ = nullptr;
    KRVKitSelectedModalThumbnailComponent* thumbnail_ = nullptr;
    ui::Loader* image_ = nullptr;
    std::function<void()> onPlayKit_;
    std::function<void()> onClose_;
};
