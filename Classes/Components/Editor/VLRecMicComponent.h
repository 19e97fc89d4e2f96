#pragma once

#include "Fairy/VLFairyComponent.h"
#include "Misc/VLLifetime.h"

namespace ui {
class Button;
class Slider;
} // namespace ui
class VLMemoryPlayer;
class VLMicRecorder;
class VLWaveform;

struct VLRecMicComponentParams : VLFairyComponentParams {
    /// Asked at the start of every take for the file that it replaces.
    std::function<std::string()> recordingPath;
};

/// Records the microphone into a file while drawing it, and then lets the user listen to the take.
class VLRecMicComponent : public VLFairyComponent {
public:
    VLRecMicComponent();
    ~VLRecMicComponent() override;

    /// Ends a recording or a preview, closes the microphone and goes back to the recording page.
    void reset();

protected:
    void onConstruct() override;
    void onExit() override;

private:
    enum Page { RecordingPage = 0, PreviewPage = 1 };

    void recPressed();
    void startMicRec();
    void beginTake();
    void endMicRec();
    void loadAudio();
    void showTake();
    void playTake();
    void dropTake();
    void showPage(Page page);
    void initWaveFormIfNeeded();
    /// Switches on a worker, in the order of the calls. `reset` drops `done`.
    void changeInputAsync(std::function<void()> done, int channels);
    static void showRequestPermissionAlert();

    std::unique_ptr<VLMicRecorder> recorder_;
    std::shared_ptr<VLMemoryPlayer> player_;
    engine::RefPtr<VLWaveform> waveform_;
    ui::Slider* positionSlider_ = nullptr;
    ui::Button* recordButton_ = nullptr;
    ui::Button* previewButton_ = nullptr;
    std::string takePath_;
    bool inputOpen_ = false;
    bool switchingInput_ = false;
    bool loading_ = false;
    VLLifetime lifetime_;
};
