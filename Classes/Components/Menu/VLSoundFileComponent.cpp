/*
 * Adds a date, a duration, sharing and deletion to a sound row. Deletion runs in steps: deleteFile
 * opens an alert, its second button calls confirmDeletion, and that removes the file through
 * doDeleteFile and tells the owner. While the alert is open, confirmationOpen_ is true and the
 * alert is registered as a back action; hiding it undoes both.
 */
#include "Components/Menu/VLSoundFileComponent.h"

#include "Analytics/VLAnalyticsEvent.h"
#include "Components/SharedActions.h"
#include "Misc/VLDebug.h"
#include "Misc/VLFile.h"
#include "Misc/VLLocalization.h"
#include "Models/VLSoundFile.h"
#include "UI/VLAlertComponent.h"

using Params = VLSoundFileComponentParams;

// Both are defined here because the header only declares VLAlertComponent, and releasing alert_
// needs its full type.
VLSoundFileComponent::VLSoundFileComponent() = default;
VLSoundFileComponent::~VLSoundFileComponent() = default;

void VLSoundFileComponent::onConstruct() {
    VLDeviceSoundComponent::onConstruct();
    with(params<Params>().dateFieldName, dateField_);
    with(params<Params>().durationFieldName, durationField_);
    bindClick("moreButtons.btnShare", [this] { share(); });
    bindClick("moreButtons.btnTrash", [this] { deleteFile(); });
}

void VLSoundFileComponent::setItem(VLDeviceSound* sound) {
    VLDeviceSoundComponent::setItem(sound);
    const auto* recording = dynamic_cast<VLSoundFile*>(sound);
    VLFairyUtils::setText(dateField_, recording ? recording->getDate() : "");
    VLFairyUtils::setText(durationField_, recording ? recording->getDuration() : "");
}

void VLSoundFileComponent::share() {
    if (!getItem())
        return;
    // The callback takes a copy of onShared and not the row, since it may run after the row has
    // gone.
    pads::SharedActions::shareRecording(getItem()->getFilePath(), [onShared = params<Params>().onShared] {
        VLAnalyticsEvent("rec_audio_shared").send();
        if (onShared)
            onShared();
    });
}

void VLSoundFileComponent::deleteFile() {
    // A second tap while the alert is open must not open another one.
    if (!getItem() || confirmationOpen_)
        return;
    VLAlertTwoButtonParams alert;
    alert.title = VLLocalization::get("app.options.kit.delete");
    alert.description = VLLocalization::get("app.screen.record_sound.alert.delete");
    alert.buttonOneText = VLLocalization::get("app.screen.choose_skins.footer_cancel");
    alert.buttonOneStyle = VLAlertParams::Secondary;
    alert.buttonTwoText = alert.title;
    alert.buttonTwoStyle = VLAlertParams::Danger;
    // The recording is held from the moment of asking, so the answer applies to it even if the row
    // shows another by then.
    alert.buttonTwoAction =
        lifetime_.guard([this, sound = engine::RefPtr(getItem())](ui::EventContext&) { confirmDeletion(sound); });
    // Once the row has gone, this returns false without touching alert_, which went with it.
    alert.onBackPressed = [this, alive = lifetime_.watch()] {
        const bool answers = !alive.expired();
        if (answers)
            alert_->hide();
        return answers;
    };
    // The flag must fall first, because clearSensitiveBackActions does nothing while it is set.
    alert.onHide = lifetime_.guard([this](VLAlertComponent*) {
        confirmationOpen_ = false;
        clearSensitiveBackActions();
    });

    alert_ = VLAlertComponent::create(alert);
    // Stays false when no alert was created or it did not show, so nothing is registered and the
    // user can ask again.
    confirmationOpen_ = alert_ && alert_->show();
    if (confirmationOpen_)
        registerAlert(true);
}

void VLSoundFileComponent::confirmDeletion(VLDeviceSound* sound) {
    // Keeps the row alive to the end of the method, as onDeleted may make its owner drop it.
    const engine::RefPtr<VLSoundFileComponent> self(this);
    // A list that was still gliding may have given the row another recording since it asked.
    const engine::RefPtr shown(getItem());
    // doDeleteFile works on the current item, so the row takes the confirmed recording for a
    // moment. If A was confirmed and the row now shows B, it is set to A, A's file is removed, and
    // B is put back.
    setItem(sound);
    doDeleteFile();
    setItem(shown);

    VLAnalyticsEvent("rec_audio_removed").send();
    if (const auto onDeleted = params<Params>().onDeleted)
        onDeleted();
}

void VLSoundFileComponent::doDeleteFile() {
    if (getItem())
        VLFile::remove(getItem()->getFilePath());
}

void VLSoundFileComponent::clearSensitiveBackActions() {
    // Has no effect before the first alert exists.
    if (!confirmationOpen_ && alert_)
        registerAlert(false);
}

void VLSoundFileComponent::registerAlert(bool listed) {
    if (const auto registerBackAction = params<Params>().registerBackAction)
        registerBackAction(alert_, listed);
}
