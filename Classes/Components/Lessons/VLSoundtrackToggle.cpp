/*
 * Works out a kit's status from the one player each time it is asked, and stores none itself.
 * toggle() and stop() change the player and then run onChange_, after which the owner can ask
 * statusOf() again.
 */
#include "Components/Lessons/VLSoundtrackToggle.h"

#include "Audio/VLStreamedPlayer.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Managers/KRV/KRVPathResolver.h"
#include "Models/KRVKit.h"

using Status = VLPreviewKitLessonComponent::Status;

namespace {

std::string soundtrackPath(const KRVKit* kit) {
    return KRVPadsAppManager::shared()->getPathResolver()->getSoundtrackPath(kit);
}

} // namespace

Status VLSoundtrackToggle::statusOf(const KRVKit* kit) const {
    if (!kit || kit->getSoundtrackUrl().empty())
        return Status::Idle;
    // Playback is recognised by the local path, a download by its URL.
    if (player_.isPlayingFrom(soundtrackPath(kit)))
        return Status::Playing;
    return player_.isDownloadingFrom(kit->getSoundtrackUrl()) ? Status::Downloading : Status::Idle;
}

void VLSoundtrackToggle::toggle(const KRVKit* kit, std::function<void(VLStreamedPlayer&)> onStarted) {
    if (kit->getSoundtrackUrl().empty())
        return;
    if (statusOf(kit) == Status::Playing)
        return stop();
    player_.play(kit->getSoundtrackUrl(), soundtrackPath(kit), [this, onStarted = std::move(onStarted)](bool playing) {
        if (const auto player = player_.getPlayer(); playing && player) {
            // The player keeps this callback, which uses this object, so it is tied to lifetime_.
            player->setStopTrackCallback(lifetime_.guard([this](bool) { onChange_(); }));
            if (onStarted)
                onStarted(*player);
        }
        onChange_();
    });
    // Reports the request itself; the callback above reports its outcome.
    onChange_();
}

void VLSoundtrackToggle::stop() {
    player_.stop();
    onChange_();
}
