/*
 * Creates the pop-up from its package item and hides it once it has joined the parent, if any.
 */
#include "Components/KRVFairyUtils.h"

#include "Fairy/VLFairyUtils.h"
#include "UI/VLPopUpComponent.h"

VLPopUpComponent* KRVFairyUtils::createPopUp(ui::Component* parent) {
    auto* popUp = VLFairyUtils::create<VLPopUpComponent>("ScreenPads", "componentBoxInfo");
    if (parent)
        parent->addChild(popUp);
    popUp->hideImmediately();
    return popUp;
}
