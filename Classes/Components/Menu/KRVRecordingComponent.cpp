/*
 * Shows a recording's playback on its row by following a player that somebody else owns.
 * attachPlayer() schedules followPlayer() for each frame, and detachPlayer() undoes this when
 * playback ends, the player is gone or the row leaves the stage.
 */
#include "Components/Menu/KRVRecordingComponent.h"

#include "Audio/VLPlayer.h"
#include "Managers/VLPadsAppManager.h"
#include "Models/VLSoundFile.h"
#include "engine/Scheduler.h"
#include "ui/ProgressBar.h"

KRVRecordingComponent::~KRVRecordingComponent() {
    // The scheduled update uses this object, so it must not outlive it.
    engine::Scheduler::shared()->unscheduleUpdate(&player_);
}

void KRVRecordingComponent::onConstruct() {
    VLSoundFileComponent::onConstruct();
    with("progressBar", progressBar_);
    if (ui::Object* more = findChild("btnMoreList", false)) {
        more->addClickListener([this](ui::EventContext& context) {
            // Keeps the click from also reaching the row around the button.
            context.stopPropagation();
            onShowMoreOptions_.invoke(index_);
        });
    }
}

void KRVRecordingComponent::onEnter() {
    VLSoundFileComponent::onEnter();
    showProgress(0);
}

void KRVRecordingComponent::onExit() {
    VLSoundFileComponent::onExit();
    detachPlayer();
}

void KRVRecordingComponent::showMoreOptions(bool open) {
    setControllerIndex("more", open ? 1 : 0);
}

void KRVRecordingComponent::attachPlayer(std::weak_ptr<VLPlayer> player) {
    // Ends the former update first, as both would use the same key. An expired player thus leaves
    // the row reset.
    detachPlayer();
    if (player.expired())
        return;
    showPlaying(true);
    player_ = std::move(player);
    // The address of player_ is the key, and unscheduling has to pass the same one.
    engine::Scheduler::shared()->scheduleUpdate(&player_, [this](float) { followPlayer(); });
}

void KRVRecordingComponent::detachPlayer() {
    showPlaying(false);
    player_.reset();
    engine::Scheduler::shared()->unscheduleUpdate(&player_);
    showProgress(0);
}

void KRVRecordingComponent::followPlayer() {
    const auto player = player_.lock();
    // A player that is not ready yet is still loading, so the row keeps following it. One that is
    // ready but not playing has stopped or paused.
    if (!player || (!player->isPlaying() && player->isReady()))
        return detachPlayer();
    showProgress(player->getCurrentPositionPercent());
}

void KRVRecordingComponent::showPlaying(bool playing) {
    VLFairyUtils::setControllerIndex(findChild<ui::Component>("thumb", false), "button", playing ? 1 : 0);
}

void KRVRecordingComponent::showProgress(float fraction) {
    // The bar counts in hundredths: a fraction of 0.25 sets it to 25.
    if (progressBar_)
        progressBar_->setValue(fraction * 100);
}

void KRVRecordingComponent::doDeleteFile() {
    VLSoundFileComponent::doDeleteFile();
    // An item of another type, or none, leaves the stored recordings alone.
    if (const auto* recording = dynamic_cast<VLSoundFile*>(getItem()))
        VLPadsAppManager::shared()->getFileManager()->deleteRecording(recording);
}
