/*
 * Lists sounds and plays at most one of them, streamed from its file. player_ and playingIndex_
 * change together: playItem sets both, stopPlayer resets both, and each then redraws the rows so
 * that their buttons match. Choosing a row, replacing the sounds, and entering or leaving the
 * scene all stop the player first. Progress goes from the player through showProgress to the
 * playing row.
 */
#include "Components/VLDeviceSoundListComponent.h"

#include "Audio/VLStreamedPlayer.h"
#include "Components/VLDeviceSoundComponent.h"
#include "Misc/VLDebug.h"
#include "Models/VLDeviceSound.h"
#include "ui/List.h"

void VLDeviceSoundListComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    const auto& own = params<VLDeviceSoundListComponentParams>();
    onItemClick_ = own.onItemClick;
    list_ = findChild<ui::List>(own.listName);
    list_->setVirtual();
    list_->setItemRenderer([this](int index, ui::Object* row) { renderListItem(index, row); });
    list_->addEventListener(ui::UIEvent::ItemClick,
                            [this](ui::EventContext& context) { choose(list_->getItemIndex(context.getItem())); });
}

void VLDeviceSoundListComponent::onEnter() {
    VLFairyComponent::onEnter();
    stopPlayer();
}

void VLDeviceSoundListComponent::onExit() {
    stopPlayer();
    VLFairyComponent::onExit();
}

void VLDeviceSoundListComponent::setItems(const Sounds& sounds) {
    // Must come before the sounds are replaced, since playingIndex_ refers to the old ones.
    stopPlayer();
    sounds_ = sounds;
    updateList();
    setControllerIndex("empty", sounds_.empty() ? 1 : 0);
}

void VLDeviceSoundListComponent::updateList() {
    // Also called when the number is unchanged, to have the rows drawn again with the current
    // playing state.
    list_->setItemCount(static_cast<int>(sounds_.size()));
}

VLDeviceSound* VLDeviceSoundListComponent::soundAt(int index) const {
    // Gives null for an index outside the list, -1 included, which the callers check for.
    return index >= 0 && index < static_cast<int>(sounds_.size()) ? sounds_[index].get() : nullptr;
}

void VLDeviceSoundListComponent::renderListItem(int index, ui::Object* object) {
    auto* row = object->as<VLDeviceSoundComponent>();
    if (!row || !soundAt(index))
        return;
    row->setItem(soundAt(index));
    row->setPlayingAnimation(index == playingIndex_);
    // The test runs at the tap and not at the drawing, so the same button starts its row or stops
    // it, depending on what plays by then.
    row->setPlayItemCallback(
        [this, index](VLDeviceSound*) { index == playingIndex_ ? stopPlayer() : playItem(index); });
    onRenderItem(index, row);
}

void VLDeviceSoundListComponent::choose(int index) {
    VLDebug::verb(VL_TAG, "Begin - Item clicked");
    stopPlayer();
    // The reference keeps the sound alive even if the click handler gives the list other sounds;
    // the handler is copied because it may be replaced meanwhile too.
    const engine::RefPtr<VLDeviceSound> sound = soundAt(index);
    if (const auto onClick = onItemClick_; onClick && sound)
        onClick(sound);
    VLDebug::verb(VL_TAG, "End - Item clicked");
}

void VLDeviceSoundListComponent::playItem(int index) {
    VL_TRACE();
    // Runs before the index is checked, so a bad index still ends the current playback.
    stopPlayer();
    const VLDeviceSound* sound = soundAt(index);
    if (!sound)
        return;
    VLDebug::verb(VL_TAG, "Play: " + sound->getFilePath());

    // Set before updateList, which draws the row as playing only when its index matches.
    playingIndex_ = index;
    player_ = VLStreamedPlayer::createShared(sound->getFilePath());
    player_->setTimeTrackPercentCallback([this](float fraction) { showProgress(fraction); });
    player_->play();
    updateList();
    if (const auto onPlayStarted = params<VLDeviceSoundListComponentParams>().onPlayStarted)
        onPlayStarted();
}

void VLDeviceSoundListComponent::showProgress(float fraction) {
    // A file that cannot be read never gets past its end, so it is told by not playing.
    if (fraction > 1 || !player_->isPlaying())
        return stopPlayer();
    // The playing row may have no component at the moment, and then the progress is dropped while
    // the sound goes on.
    const auto* row = dynamic_cast<VLDeviceSoundComponent*>(list_->getRow(playingIndex_));
    if (row && row->getTimeTrackerPercentCallback())
        row->getTimeTrackerPercentCallback()(fraction);
}

void VLDeviceSoundListComponent::stopPlayer() {
    // Moving the player into a local first leaves player_ null, so a nested call does nothing. The
    // local also keeps the player alive until the end of this block, which matters when
    // showProgress stops it from within its own callback.
    if (const auto player = std::exchange(player_, nullptr)) {
        player->stop();
        playingIndex_ = NoRow;
        updateList();
    }
}
