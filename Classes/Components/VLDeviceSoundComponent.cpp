/*
 * Shows a sound's name beside a play button, but plays nothing itself: a tap hands the sound to
 * the callback that the owning list sets. The owner also decides which state the button shows,
 * through setPlayingAnimation. The play button is required, so later methods use it unchecked.
 */
#include "Components/VLDeviceSoundComponent.h"

#include "Models/VLDeviceSound.h"
#include "ui/Controller.h"

namespace {

constexpr float PressedScale = 0.97f;

} // namespace

void VLDeviceSoundComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    const auto& names = params<VLDeviceSoundComponentParams>();
    with(names.nameFieldName, nameField_);
    playButton_ = findChild<ui::Component>(names.playButtonName);
    playButton_->setPivot(0.5f, 0.5f);
    VLFairyUtils::addDownEffect(playButton_, PressedScale);
    VLFairyUtils::addDownEffect(this, PressedScale);

    playButton_->addClickListener([this](ui::EventContext& context) {
        // Keeps a tap on the button from also counting as a click on the row around it.
        context.stopPropagation();
        // A copy, because playing draws the row again, which gives it a new callback.
        if (const auto playItem = onPlayItem_)
            playItem(sound_);
    });
}

void VLDeviceSoundComponent::setItem(VLDeviceSound* sound) {
    sound_ = sound;
    // A null sound empties the name, so a row can be cleared.
    VLFairyUtils::setText(nameField_, sound ? sound->getName() : "");
}

void VLDeviceSoundComponent::setPlayingAnimation(bool playing) {
    const auto& names = params<VLDeviceSoundComponentParams>();
    // Goes through the virtual getter, so a subclass can supply another controller; with none, the
    // state is simply not shown.
    if (ui::Controller* controller = getPlayingController())
        controller->setSelectedPage(playing ? names.playingPageName : names.idlePageName);
}

ui::Controller* VLDeviceSoundComponent::getPlayingController() {
    return playButton_->getController(params<VLDeviceSoundComponentParams>().playingControllerName);
}
