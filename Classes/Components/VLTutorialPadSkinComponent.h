#pragma once

#include "Components/VLPadSkinComponent.h"
#include "Components/VLTutorialStepComponent.h"

#include <vector>

/// The skin of tutorial mode: carries the markers of the steps that are coming due on its pad.
class VLTutorialPadSkinComponent : public VLPadSkinComponent {
public:
    using Markers = std::vector<engine::RefPtr<VLTutorialStepComponent>>;
    using VLPadSkinComponent::VLPadSkinComponent;

    void addStepComponent(VLTutorialStepComponent* marker, VLTutorialStep* step);
    void addStepComponent(VLTutorialStepComponent* marker, VLPad::Color color);
    void removeStepComponent(VLTutorialStepComponent* marker);
    void removeAllStepComponents();

    /// The oldest marker, or null.
    VLTutorialStepComponent* getFirstStepComponent() const;
    const Markers& getAllStepsComponent() const { return markers_; }

protected:
    void onConstruct() override;

private:
    ui::Component* markerContainer_ = nullptr;
    Markers markers_;
};
