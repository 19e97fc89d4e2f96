#include "Audio/VLAudioManager.h"

VLAudioManager* VLAudioManager::shared() {
    static auto* const manager = new VLAudioManager;
    return manager;
}

void VLAudioManager::initialize() {
    updateSilentPlaying();
}

void VLAudioManager::setPlaySoundWhenSilenced(bool play) {
    if (play == playSoundWhenSilenced_)
        return;
    playSoundWhenSilenced_ = play;
    updateSilentPlaying();
}

void VLAudioManager::updateSilentPlaying() {
    // This platform has no silent switch that an app could override.
}
