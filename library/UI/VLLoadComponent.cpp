/*
 * Covers the running scene with one shared overlay, which show makes on first use and attaches,
 * and which hide detaches but keeps for the next wait.
 */
#include "UI/VLLoadComponent.h"

#include "Scene/VLBaseScene.h"
#include "ui/ProgressBar.h"

namespace {

engine::RefPtr<VLLoadComponent>& sharedOverlay() {
    // Never destroyed: at exit the engine's singletons may already be gone.
    static auto* const overlay = new engine::RefPtr<VLLoadComponent>;
    return *overlay;
}

} // namespace

void VLLoadComponent::show() {
    VLBaseScene* scene = VLBaseScene::running();
    if (!scene || isUp())
        return;
    auto& overlay = sharedOverlay();
    // A failed creation leaves the handle empty, so the next show tries again.
    if (!overlay) {
        overlay = dynamic_cast<VLLoadComponent*>(
            bindItem<VLLoadComponent>("ui://GlobalComponents/componentLoad").instantiate());
    }
    if (overlay)
        scene->showOverlay(overlay);
}

void VLLoadComponent::hide() {
    if (!isUp())
        return;
    sharedOverlay()->hideLoad();
    sharedOverlay()->removeFromParent();
}

bool VLLoadComponent::isUp() {
    // The parent is the only record of being up, which makes a second show or an early hide do
    // nothing.
    return sharedOverlay() && sharedOverlay()->getParent();
}

void VLLoadComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    with("loadBar", loadBar_);
}

void VLLoadComponent::playLoad() {
    setVisible(true);
}

void VLLoadComponent::hideLoad() {
    setVisible(false);
}
