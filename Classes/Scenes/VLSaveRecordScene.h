#pragma once

#include "Misc/VLLifetime.h"
#include "Scenes/VLPadsBaseScene.h"

namespace ui {
class Button;
class TextInput;
} // namespace ui
class VLMemoryPlayer;
class VLRangeSelectionComponent;
class VLWaveform;
class VLWaveformRange;
class VLWaveformView;

struct VLSaveRecordSceneParams : VLBaseSceneParams {
    std::string backButtonName;
    std::string playButtonName;
    std::string saveAndShareButtonName;
    std::string saveButtonName;
    std::string cancelButtonName;
};

/// Crops, names and saves the take that was just recorded, or one that an earlier run left unsaved. A strategy decides
/// what follows a save.
class VLSaveRecordScene : public VLPadsBaseScene {
public:
    using Done = std::function<void(bool)>;

    VLSaveRecordScene();
    ~VLSaveRecordScene() override;

    bool initWithParams(std::unique_ptr<VLBaseSceneParams> params) override;
    void onEnter() override;
    VLCustomComponents getCustomComponents() override;

    void playAudio();
    void stopAudio();
    /// Autoreleased; null until the take has loaded.
    VLWaveformRange* getSelectedRange() const;
    std::string getOutputFilePath() const;

    /// `done` gets false when nothing was saved; the user has then been told why, or has declined.
    void save(const Done& done);
    void checkNameInput(const Done& done);
    /// Writes the selected range, and checks that the file holds it. On failure the take, and any older recording of
    /// that name, stay as they were; once saved, the take's temporary file is removed.
    bool saveFile();
    void share();
    /// Leaves the scene. The take goes with it, as the player chose, unless a save of it failed here.
    void quitScene();
    /// The back key leaves as the cancel button does.
    void closeScene() override;

    void askSaveTutorial(const Done& done) { done(false); }
    /// Uploads the selected kit's tutorial, and tells the user how that went.
    void uploadTutorial(const Done& done);

protected:
    std::vector<std::string> getIdsToAddDownEffect() override;

private:
    const VLSaveRecordSceneParams& saveParams() const { return *getParams<VLSaveRecordSceneParams>(); }
    void linkComponents();
    void linkSaveButton(const std::string& name, bool share);
    void setDefaultFileName();
    void setupTempSound();
    void setupWaveForm();
    void onPlayPosition(float position);
    void releasePlayButton();
    void confirmOverwrite(const Done& done);

    ui::Button* playButton_ = nullptr;
    ui::TextInput* nameInput_ = nullptr;
    VLWaveformView* waveformView_ = nullptr;
    VLRangeSelectionComponent* rangeSelection_ = nullptr;
    std::shared_ptr<VLMemoryPlayer> player_;
    engine::RefPtr<VLWaveform> waveform_;
    bool shareRequested_ = false;
    bool isLoadingSound_ = false;
    /// A save failed, and the player was told that the take is kept.
    bool takeKept_ = false;
    VLLifetime lifetime_;
};
