#pragma once

#include "Fairy/VLFairyComponent.h"

struct KRVSignatureButtonParams : VLFairyComponentParams {
    std::string controllerName;
};

/// A button whose look its owner picks through one controller.
class KRVSignatureButton : public VLFairyComponent {
public:
    /// Null when the params name none.
    ui::Controller* getLookController() const { return controller_; }

protected:
    void onConstruct() override {
        VLFairyComponent::onConstruct();
        controller_ = getController(params<KRVSignatureButtonParams>().controllerName);
    }

private:
    ui::Controller* controller_ = nullptr;
};
