#pragma once

#include "Components/VLTutorialStepComponent.h"
#include "engine/Ref.h"

#include <vector>

/// Keeps idle step markers, so that a running tutorial seldom builds one.
class VLTutorialStepComponentPool : public engine::Ref {
public:
    /// Takes a marker out of the pool, which grows when it runs low. Null when none can be made.
    engine::RefPtr<VLTutorialStepComponent> getComponent();
    void returnComponent(VLTutorialStepComponent* marker);
    void cleanPool();
    void createComponents(int count);

private:
    std::vector<engine::RefPtr<VLTutorialStepComponent>> idle_;
};
