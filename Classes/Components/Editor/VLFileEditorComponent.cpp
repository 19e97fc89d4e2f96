/*
 * Cuts pads out of one sound. The selection handles report a start and an end position, a colour
 * click turns these into a sub-region of the waveform, and the pad of the selected cell gets that
 * range. setPlayer builds the waveform that drawing, cutting and playing depend on, and
 * setSelectedPad sets the cell that later colour and trash clicks work on. The play button follows
 * the player: showPlayingState reads its state, and the stop callback clears the button.
 */
#include "Components/Editor/VLFileEditorComponent.h"

#include "Audio/VLMemoryPlayer.h"
#include "Audio/VLWaveform.h"
#include "Components/Editor/EditorCommon.h"
#include "Components/Editor/VLKitEditorPadComponent.h"
#include "Misc/VLLocalization.h"
#include "UI/VLAlertComponent.h"
#include "UI/VLRangeSelectionComponent.h"
#include "UI/VLWaveformView.h"
#include "ui/Button.h"
#include "ui/List.h"

namespace {

// Null for no cell, for an empty cell and for a pad that has no range yet.
VLWaveformRange* rangeOf(const VLKitEditorPadComponent* cell) {
    return cell && cell->getPad() ? cell->getPad()->getRange() : nullptr;
}

} // namespace

VLFileEditorComponent::VLFileEditorComponent() = default;

VLFileEditorComponent::~VLFileEditorComponent() = default;

void VLFileEditorComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    waveformView_ = findChild<VLWaveformView>("n18");
    waveformView_->setSeekerVisible(false);
    playButton_ = &dynamic_cast<ui::Button&>(*VLFairyUtils::getLoaderContent(this, "n33"));
    VLFairyUtils::addDownEffect(playButton_, editor::PressedScale);
    loopButton_ = findChild<ui::Button>("n22");
    trashButton_ = findChild("n38");

    editor::onColorChosen(findChild<ui::List>("n36"), editor::PadColors,
                          [this](VLPad::Color color) { chooseColor(color); });
    playButton_->addClickListener([this](auto&) { togglePlayback(); });
    loopButton_->addClickListener([this](auto&) { setLooping(loopButton_->isSelected()); });
    trashButton_->addClickListener([this](auto&) { unregisterEdition(); });
    linkRangeSelection();
}

void VLFileEditorComponent::linkRangeSelection() {
    rangeSelection_ = findChild<VLRangeSelectionComponent>("n18.selectionTool");
    rangeSelection_->setChangeSelectionCallback([this](auto selection) {
        selectionStart_ = selection.start;
        selectionEnd_ = selection.end;
    });
    rangeSelection_->steer(waveform_);
}

void VLFileEditorComponent::setPlayer(std::shared_ptr<VLMemoryPlayer> player) {
    // Drops the old player's stop callback, which would otherwise release the play button and hide
    // the seeker while the new sound plays.
    lifetime_.cancelAll();
    player_ = std::move(player);
    loopButton_->setSelected(false);
    waveformView_->setSeekerVisible(false);

    waveform_ = engine::makeRef<VLWaveform>(*waveformView_->getArea());
    if (waveform_->setupPlayerToRender(player_)) {
        player_->setStopTrackCallback(lifetime_.guard([this](bool) {
            waveformView_->setSeekerVisible(false);
            playButton_->setSelected(false);
        }));
        waveform_->updateDraw();
        waveform_->followPlayback([this](float position) { waveformView_->setPosition(position); });
    } else {
        // Both go together, so that a waveform implies a player. chooseColor, updateSelectedPad
        // and playRange use player_ after a check of the waveform alone.
        waveform_.reset();
        player_.reset();
    }
    rangeSelection_->resetSize();
    showPlayingState();
}

VLWaveformRange* VLFileEditorComponent::getSelectedRange() const {
    return waveform_ ? waveform_->getRangeFromPosition(selectionStart_, selectionEnd_) : nullptr;
}

void VLFileEditorComponent::updateWaveform() {
    if (waveform_)
        waveform_->draw();
}

// Cutting

void VLFileEditorComponent::setSelectedPad(VLKitEditorPadComponent* cell) {
    // The cell must not be null. A previous cell that has a pad stays selected and loses just the
    // cropping mark; choosing the same cell again clears its marks here and sets them again at the
    // end.
    if (VLKitEditorPadComponent* previous = std::exchange(selectedCell_, cell)) {
        if (!previous->getPad())
            previous->setSelected(false);
        previous->setMulticropping(false);
    }

    if (!cell->getPad()) {
        hideTrash();
    } else if (VLWaveformRange* range = rangeOf(cell)) {
        // The pad may have been cut before setPlayer made this waveform, which then does not know
        // the range. Adding the range object itself keeps the pad and the waveform on the same
        // one.
        if (waveform_ && !waveform_->containsRange(range))
            waveform_->addSubRegion(range);
        showTrash();
    } else {
        // A pad without a range takes the current selection and keeps its colour.
        registerEdition(cell->getPad()->getColor());
    }
    // Does nothing for an empty cell, so the handles stay where the user left them.
    playRange(cell);
    cell->setMulticropping(true);
    cell->setSelected(true);
}

void VLFileEditorComponent::chooseColor(VLPad::Color color) {
    const VLWaveformRange* range = getSelectedRange();
    if (!range || !selectedCell_)
        return;
    // A range of exactly the maximum passes: with 60, a cut of 60 seconds is made and one of 60.5
    // is refused.
    if (player_->getRangeDuration(range) > maximumDuration_) {
        return VLAlertComponent::showMessage(VLLocalization::get("app.screen.trim_sound.invalid_duration"),
                                             VLLocalization::get("app.screen.trim_sound.max_duration"));
    }
    registerEdition(color);
    playRange(selectedCell_);
}

void VLFileEditorComponent::registerEdition(VLPad::Color color) {
    if (!waveform_ || !selectedCell_)
        return;
    // Must come before the new range is set, because the old one is found through the pad. Left in
    // place, it would stay on the waveform as a region without a pad.
    removeSelectedRange();
    updateSelectedPad(waveform_->addSubRegion(selectionStart_, selectionEnd_, VLPad::getColor4F(color)), color);
    showTrash();
    updateWaveform();
    if (onFileChanged_)
        onFileChanged_();
}

void VLFileEditorComponent::updateSelectedPad(VLWaveformRange* range, VLPad::Color color) {
    VLKitEditorPad* pad = selectedCell_->getPad();
    // File, note and volume are set just once, for a new pad. Cutting an existing pad again
    // changes its range, colour, group and behaviour, and leaves its volume and pitch alone.
    if (!pad) {
        pad = createPad_();
        pad->setFilePath(editingFilePath_);
        pad->setNote(selectedCell_->getNumber());
        pad->volume = player_->getVolume();
        selectedCell_->setPad(pad);
    }
    pad->setBehaviour(editor::behaviourOf(color));
    // The colour's value is the group, so pads of one colour start in the same group.
    pad->group = static_cast<int>(color);
    pad->setColor(color);
    selectedCell_->updateColor();
    pad->setRange(range);
}

void VLFileEditorComponent::unregisterEdition() {
    if (!selectedCell_)
        return;
    // Needs the pad to find the range, so it runs before the cell is emptied. The cell stays
    // selected, and the next colour click makes a new pad in it.
    removeSelectedRange();
    selectedCell_->setPad(nullptr);
    hideTrash();
    if (onFileChanged_)
        onFileChanged_();
}

void VLFileEditorComponent::removeSelectedRange() {
    if (VLWaveformRange* range = rangeOf(selectedCell_); range && waveform_)
        waveform_->removeSubRegion(range);
}

// Playing

void VLFileEditorComponent::playRange(VLKitEditorPadComponent* cell) {
    // A cell without a range does not fall back to the selection.
    VLWaveformRange* range = cell ? rangeOf(cell) : getSelectedRange();
    if (!range || !waveform_)
        return;
    waveformView_->setSeekerVisible(true);
    player_->playRange(range);
    if (cell) {
        waveform_->fit(range, true);
        // Scrolls when the range is partly out of view. With a window of 1000 to 5000 and a range
        // of 4000 to 6000, the end lies outside, so drawing restarts at 4000.
        if (range->getStartInSamples() < waveform_->getCurrentWindow() ||
            range->getEndInSamples() > waveform_->getCurrentWindowEnd())
            waveform_->updateDraw(range->getStartInSamples());
        fixRangeToolPosition(*range);
    }
    showPlayingState();
}

void VLFileEditorComponent::fixRangeToolPosition(const VLWaveformRange& range) {
    rangeSelection_->setRangePosition(waveform_->getPositionFromSample(range.getStartInSamples()),
                                      waveform_->getPositionFromSample(range.getEndInSamples()));
}

void VLFileEditorComponent::togglePlayback() {
    if (player_ && player_->isPlaying())
        player_->stop();
    else
        playRange(nullptr);
    // Repeated here because playRange may return early, and the click must not leave the button
    // pressed when nothing plays.
    showPlayingState();
}

void VLFileEditorComponent::setLooping(bool looping) {
    loopButton_->setSelected(looping);
    // Without a player just the button changes, and setPlayer releases it again.
    if (player_)
        player_->setLooping(looping);
}

void VLFileEditorComponent::showPlayingState() {
    playButton_->setSelected(player_ && player_->isPlaying());
}
