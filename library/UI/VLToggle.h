#pragma once

#include "Fairy/VLFairyComponent.h"

struct VLToggleParams : VLFairyComponentParams {
    bool initialState = false;
    /// Its page 0 shows off and its page 1 on.
    std::string controllerName;
};

/// A switch that every click flips.
class VLToggle : public VLFairyComponent {
public:
    bool isOn() const { return on_; }

protected:
    void onConstruct() override;

private:
    void setOn(bool on);

    bool on_ = false;
};
