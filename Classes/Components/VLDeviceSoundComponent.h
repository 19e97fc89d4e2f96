#pragma once

#include "Fairy/VLFairyComponent.h"

class VLDeviceSound;

struct VLDeviceSoundComponentParams : VLFairyComponentParams {
    std::string nameFieldName;
    std::string playButtonName;
    /// A controller of the play button, and two of its pages.
    std::string playingControllerName;
    std::string playingPageName;
    std::string idlePageName;
};

/// A row that shows one sound file and has a play button.
class VLDeviceSoundComponent : public VLFairyComponent {
public:
    virtual void setItem(VLDeviceSound* sound);
    VLDeviceSound* getItem() const { return sound_; }

    void setPlayingAnimation(bool playing);
    /// Null when the play button has no such controller.
    virtual ui::Controller* getPlayingController();

    void setPlayItemCallback(std::function<void(VLDeviceSound*)> callback) { onPlayItem_ = std::move(callback); }
    /// Gets the playing position as a fraction of the sound.
    void setTimeTrackerPercentCallback(std::function<void(float)> callback) { onProgress_ = std::move(callback); }
    const std::function<void(float)>& getTimeTrackerPercentCallback() const { return onProgress_; }

protected:
    /// Throws when the play button is missing.
    void onConstruct() override;
    ui::Component* getPlayButton() const { return playButton_; }

private:
    ui::Object* nameField_ = nullptr;
    ui::Component* playButton_ = nullptr;
    engine::RefPtr<VLDeviceSound> sound_;
    std::function<void(VLDeviceSound*)> onPlayItem_;
    std::function<void(float)> onProgress_;
};
