#pragma once

#include "Fairy/VLFairyComponent.h"

class VLKit;
class VLNotificationComponent;

struct VLNotificationParams : VLFairyComponentParams {
    std::string titleFieldName;
    std::string subtitleFieldName;
    std::string openButtonName;
    std::string closeButtonName;
    std::string secondCloseButtonName;
    std::function<void(VLKit*)> onOpenKit;
    /// Removes the card.
    std::function<void(VLNotificationComponent*)> onClose;
};

/// An in-app notification about a kit.
class VLNotificationComponent : public VLFairyComponent {
public:
    /// Shows the kit's music and author names; `title` and `message` are for subclasses. The kit may be null.
    virtual void setNotificationWithKit(VLKit* kit, const std::string& title, const std::string& message);
    VLKit* getKit() const { return kit_; }
    void close();

protected:
    void onConstruct() override;

private:
    ui::Object* title_ = nullptr;
    ui::Object* subtitle_ = nullptr;
    engine::RefPtr<VLKit> kit_;
};
