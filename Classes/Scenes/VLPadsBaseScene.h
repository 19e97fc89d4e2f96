#pragma once

#include "Fairy/VLFairyComponent.h"
#include "Scene/VLBaseScene.h"
#include "engine/Ref.h"

#include <memory>
#include <string>
#include <vector>

/// The base of the scenes with the pad look. Adds a stack of open components that the back key closes
/// first, and a press-down effect on named objects.
class VLPadsBaseScene : public VLBaseScene {
public:
    bool initWithParams(std::unique_ptr<VLBaseSceneParams> params) override;

    /// A component is listed once, and retained while it is.
    void addComponentToBackActionStack(VLFairyComponent* component);
    void removeComponentFromBackActionStack(VLFairyComponent* component);

    /// Takes the last listed component off the stack and hands it the back press.
    void onBackPressed() override;
    bool requiresBanner() override;

protected:
    /// Paths of the view's children that shrink a little under a finger.
    virtual std::vector<std::string> getIdsToAddDownEffect() { return {}; }

private:
    std::vector<engine::RefPtr<VLFairyComponent>> backComponents_;
};
