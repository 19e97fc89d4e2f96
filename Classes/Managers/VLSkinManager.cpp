/*
 * Keeps the skin list, tracks the selected skin and builds skin components for pad cells. Both
 * init and addSkin call a skin's registerExtension before that skin can become the selected one.
 * The stored choice is read from the user data here but not written.
 */
#include "Managers/VLSkinManager.h"

#include "Components/VLPadComponent.h"
#include "Misc/VLUserData.h"
#include "ui/Package.h"

bool VLSkinManager::init(VLSkinManagerParams params) {
    params_ = std::move(params);
    for (VLPadSkin* skin : params_.skins)
        skin->registerExtension();

    selectedSkin_ = getSkin(VLUserData::shared()->getString(SelectedSkinKey, params_.defaultSkinName));
    // The stored skin may not be in the list yet; the default then stands in until addSkin brings
    // it. If the default is absent too, the selection is null.
    if (!selectedSkin_)
        selectedSkin_ = getSkin(params_.defaultSkinName);
    return true;
}

void VLSkinManager::addSkin(VLPadSkin* skin) {
    if (getSkin(skin->getName()))
        return;
    skin->registerExtension();
    params_.skins.emplace_back(skin);
    if (VLUserData::shared()->getString(SelectedSkinKey, "") == skin->getName())
        selectedSkin_ = skin;
}

VLPadSkin* VLSkinManager::getSkin(const std::string& name) const {
    for (VLPadSkin* skin : params_.skins) {
        if (skin->getName() == name)
            return skin;
    }
    return nullptr;
}

void VLSkinManager::setSelectedSkin(VLPadSkin* skin) {
    skin->setIsSelected(true);
    selectedSkin_ = skin;
}

void VLSkinManager::replacePadSkins(const std::vector<engine::RefPtr<VLPadComponent>>& pads, VLPadSkin* skin) {
    if (!skin->getPackageName().empty())
        ui::Package::add(skin->getPackagePath());

    for (unsigned index = 0; index < pads.size(); ++index) {
        ui::Object* object = ui::Package::createObject(skin->getPackageName(), skin->getName());
        if (auto* component = dynamic_cast<VLPadSkinComponent*>(object)) {
            // The cell gets the component before onSkinChanged runs, because a skin may look up
            // the pad from it there, as KRVLessonSkin does.
            pads[index]->setSkin(component);
            skin->onSkinChanged(index, component);
        }
    }
}

ui::Object* VLSkinManager::createTutorialPoolPad() {
    return ui::Package::createObject("ScreenPads", "padTutorialUp");
}
