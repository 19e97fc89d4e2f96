#pragma once

#include "Fairy/VLFairyComponent.h"

namespace ui {
class List;
}
class VLDeviceSound;
class VLDeviceSoundComponent;
class VLStreamedPlayer;

struct VLDeviceSoundListComponentParams : VLFairyComponentParams {
    std::string listName;
    std::function<void(VLDeviceSound*)> onItemClick;
    std::function<void()> onPlayStarted;
};

/// A list of `VLDeviceSoundComponent` rows, of which one plays at a time.
class VLDeviceSoundListComponent : public VLFairyComponent {
public:
    using Sounds = std::vector<engine::RefPtr<VLDeviceSound>>;

    /// Stops the playing row. Selects page 1 of the controller "empty" for no sounds, and page 0 otherwise.
    void setItems(const Sounds& sounds);
    const Sounds& getItems() const { return sounds_; }
    void updateList();

    void setItemClickListener(std::function<void(VLDeviceSound*)> callback) { onItemClick_ = std::move(callback); }
    /// Names where the sounds come from, for the list's owner.
    void setAudioSource(const std::string& source) { audioSource_ = source; }
    const std::string& getAudioSource() const { return audioSource_; }

    void playItem(int index);
    void stopPlayer();

protected:
    /// Throws when the list is missing.
    void onConstruct() override;
    void onEnter() override;
    void onExit() override;
    /// Runs after each row is filled.
    virtual void onRenderItem(int /*index*/, VLDeviceSoundComponent* /*row*/) {}

private:
    static constexpr int NoRow = -1;

    void renderListItem(int index, ui::Object* object);
    VLDeviceSound* soundAt(int index) const;
    void choose(int index);
    void showProgress(float fraction);

    ui::List* list_ = nullptr;
    Sounds sounds_;
    int playingIndex_ = NoRow;
    std::shared_ptr<VLStreamedPlayer> player_;
    std::string audioSource_;
    std::function<void(VLDeviceSound*)> onItemClick_;
};
