#pragma once

#include "Components/Lessons/VLPreviewKitLessonComponent.h"
#include "Controllers/VLUrlPlayer.h"
#include "Misc/VLLifetime.h"

/// The soundtrack previews of one list of kits: at most one plays.
class VLSoundtrackToggle {
public:
    /// `onChange` runs whenever a kit's status may have changed.
    explicit VLSoundtrackToggle(std::function<void()> onChange) : onChange_(std::move(onChange)) {}

    VLPreviewKitLessonComponent::Status statusOf(const KRVKit* kit) const;
    /// Stops the kit's soundtrack when it is playing, and else starts it. Does nothing for a kit that has none.
    void toggle(const KRVKit* kit, std::function<void(VLStreamedPlayer&)> onStarted = {});
    void stop();

private:
    std::function<void()> onChange_;
    VLUrlPlayer player_;
    VLLifetime lifetime_;
};
