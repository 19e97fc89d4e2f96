#pragma once

#include "Components/Menu/KRVRecordingComponent.h"
#include "Controllers/VLAudioPreviewer.h"
#include "Misc/VLEventBus.h"
#include "Scenes/VLPadsBaseScene.h"
#include "UI/VLListHelper.h"

#include <optional>

/// Lists the saved recordings, to be played, shared and deleted. Its header is of the class that the play screen has
/// bound.
class KRVRecordingListScene : public VLPadsBaseScene {
public:
    /// Autoreleased.
    static KRVRecordingListScene* create();
    /// Pushes a new scene over the running one, unless that is being left already.
    static void open();

    bool initWithParams(std::unique_ptr<VLBaseSceneParams> params) override;

    /// Reads the recordings folder again. Ends the preview and closes the options, since the rows may have moved.
    void reloadRecordings();

    std::string getPackagePath() const override { return "fairy/krv/"; }
    std::string getPackageName() const override { return "MenuNew"; }
    std::string getViewName() const override { return "pageRecording"; }
    VLCustomComponents getCustomComponents() override;

    void onEnter() override;

private:
    void linkList();
    void showState(KRVRecordingComponent* row) const;
    void togglePreview(unsigned index, const VLDeviceSound* recording);
    void toggleOptions(unsigned index);
    /// Says so when a recording does not play.
    void onPlayStatusChanged(VLPreviewStatus status);

    std::vector<engine::RefPtr<VLDeviceSound>> recordings_;
    /// By index, as the recordings.
    std::vector<bool> playable_;
    /// The rows follow its player themselves; the scene hears only of failures.
    VLAudioPreviewer<unsigned> previewer_{[this](unsigned, VLPreviewStatus status) { onPlayStatusChanged(status); }};
    VLListHelper<KRVRecordingComponent> list_;
    /// Kept by index, because rows are reused as the list scrolls.
    std::optional<unsigned> openOptions_;
    VLEventTokens tokens_;
    VLLifetime lifetime_;
};
