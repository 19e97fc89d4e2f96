#pragma once

#include "Components/Menu/VLSoundFileComponent.h"
#include "Misc/VLEvent.h"

#include <memory>

namespace ui {
class ProgressBar;
}
class VLPlayer;

/// The row of one saved recording, with a bar that follows the player of its preview.
class KRVRecordingComponent : public VLSoundFileComponent {
public:
    ~KRVRecordingComponent() override;

    unsigned getRecordingIndex() const { return index_; }
    void setRecordingIndex(unsigned index) { index_ = index; }

    /// Invoked with the recording index.
    VLEvent<unsigned>& getOnShowMoreOptions() { return onShowMoreOptions_; }
    void showMoreOptions(bool open);

    /// Shows the row as playing until the player ends or dies, or the row leaves the stage.
    void attachPlayer(std::weak_ptr<VLPlayer> player);
    void detachPlayer();

    /// Removes the recording's description along with its sound.
    void doDeleteFile() override;

protected:
    void onConstruct() override;
    void onEnter() override;
    void onExit() override;

private:
    void followPlayer();
    void showPlaying(bool playing);
    void showProgress(float fraction);

    ui::ProgressBar* progressBar_ = nullptr;
    std::weak_ptr<VLPlayer> player_;
    unsigned index_ = 0;
    VLEvent<unsigned> onShowMoreOptions_;
};
