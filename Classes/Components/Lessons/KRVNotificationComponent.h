#pragma once

#include "Components/VLNotificationComponent.h"

class VLKitComponent;

struct KRVNotificationParams : VLNotificationParams {
    /// A component with the child "loader".
    std::string coverName;
    std::string notificationTextName;
    std::string kitCardName;
};

/// Korvo's notification about a kit: a picture, a text and the kit's card.
class KRVNotificationComponent : public VLNotificationComponent {
public:
    void setNotificationWithKit(VLKit* kit, const std::string& coverUrl, const std::string& text) override;

protected:
    void onConstruct() override;

private:
    ui::Component* cover_ = nullptr;
    ui::Object* text_ = nullptr;
    VLKitComponent* kitCard_ = nullptr;
};
