/*
 * Gives skins their default behaviour: a plain skin component for the UI item, and no extra work
 * after a change.
 */
#include "Models/VLPadSkin.h"

#include "Components/VLPadSkinComponent.h"
#include "Fairy/VLCustomComponent.h"

VLPadSkin::VLPadSkin(std::string name, std::string url) : name_(std::move(name)), fairyUrl_(std::move(url)) {}

void VLPadSkin::registerExtension() {
    bindItem<VLPadSkinComponent>(fairyUrl_).install();
}

void VLPadSkin::onSkinChanged(unsigned, VLPadSkinComponent*) {}
