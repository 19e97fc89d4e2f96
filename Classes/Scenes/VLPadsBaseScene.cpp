#include "Scenes/VLPadsBaseScene.h"

#include <algorithm>

namespace {

constexpr float DownScale = 0.95f;

void addDownEffect(ui::Object* object) {
    object->setPivot(0.5f, 0.5f);
    object->addEventListener(ui::UIEvent::RollOver,
                             [object](ui::EventContext&) { object->setScale(DownScale, DownScale); });
    object->addEventListener(ui::UIEvent::RollOut, [object](ui::EventContext&) { object->setScale(1, 1); });
}

} // namespace

bool VLPadsBaseScene::initWithParams(std::unique_ptr<VLBaseSceneParams> params) {
    if (!VLBaseScene::initWithParams(std::move(params)))
        return false;
    for (const auto& path : getIdsToAddDownEffect()) {
        if (auto* child = getChild(path, false))
            addDownEffect(child);
    }
    return true;
}

void VLPadsBaseScene::addComponentToBackActionStack(VLFairyComponent* component) {
    if (std::find(backComponents_.begin(), backComponents_.end(), component) == backComponents_.end())
        backComponents_.emplace_back(component);
}

void VLPadsBaseScene::removeComponentFromBackActionStack(VLFairyComponent* component) {
    std::erase(backComponents_, component);
}

void VLPadsBaseScene::onBackPressed() {
    if (backComponents_.empty())
        return VLBaseScene::onBackPressed();

    const auto top = std::move(backComponents_.back());
    backComponents_.pop_back();
    top->onBackPressed();
}

bool VLPadsBaseScene::requiresBanner() {
    VLFairyUtils::setControllerIndex(getView(), "showAds", 1);
    return true;
}
