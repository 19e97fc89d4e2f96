/*
 * Swaps the text of a child between its idle wording and a running time. `idleText_` doubles as
 * the state: it holds a value exactly while a recording is shown, so repeating `showRecording`
 * with the same argument changes nothing and cannot save the time as the idle text.
 */
#include "Components/VLRecordButtonComponent.h"

#include "Fairy/VLFairyUtils.h"
#include "Misc/VLDateTimeFormatter.h"

VLRecordButtonComponent::VLRecordButtonComponent(std::string timeTextName) : timeTextName_(std::move(timeTextName)) {}

void VLRecordButtonComponent::onConstruct() {
    ui::Button::onConstruct();
    timeText_ = VLFairyUtils::findChild(this, timeTextName_);
}

void VLRecordButtonComponent::showRecording(bool recording) {
    if (recording && !idleText_) {
        idleText_ = timeText_->getText();
        updateTimeTrack(0);
    } else if (!recording && idleText_) {
        timeText_->setText(*idleText_);
        idleText_.reset();
    }
}

void VLRecordButtonComponent::updateTimeTrack(float seconds) {
    if (timeText_->isVisible())
        timeText_->setText(VLDateTimeFormatter::fromMillis(seconds));
}
