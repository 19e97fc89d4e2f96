#pragma once

#include "Fairy/VLFairyComponent.h"

class VLLOModalComponent;

struct VLLOModalComponentParams : VLFairyComponentParams {
    /// The loader that shows the content.
    std::string loaderName;
    /// The modal's transition that `show` plays.
    std::string transitionName;
    /// The content's controller that goes to page 1 when the transition ends.
    std::string controllerName;
    /// Children of the content.
    std::string actionButtonName;
    std::string closeButtonName;
    std::function<void()> action;
    /// Gets true from the close button and false after the action. It removes the modal.
    std::function<void(VLLOModalComponent*, bool)> onClose;
};

/// The modal that announces a live-ops season.
class VLLOModalComponent : public VLFairyComponent {
public:
    void show();
    void close(bool retry);

protected:
    void onConstruct() override;

private:
    engine::RefPtr<ui::Component> content_;
};
