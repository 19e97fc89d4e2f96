#pragma once

#include "Components/VLPadComponent.h"
#include "Components/VLTutorialStepComponentPool.h"
#include "Fairy/VLCustomComponent.h"
#include "Misc/VLLifetime.h"
#include "Models/VLPage.h"
#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class VLPadsKit;
class VLPadsScene;
class VLTutorialPadSkinComponent;

namespace pads {
struct KitTutorial;
}
namespace ui {
class Slider;
}

/// Replays a kit's tutorial on the pad grid: as markers that tell the player when to hit each pad, or by
/// playing the pads itself (auto play). Engine thread only.
class VLTutorialController : public engine::Ref {
public:
    /// `scene` owns the controller.
    static VLTutorialController* create(VLPadsScene* scene);
    ~VLTutorialController() override;
    virtual bool init(VLPadsScene* scene);

    /// Turns the grid to a page.
    std::function<void(VLPage)> pageHandler;

    virtual const VLPadCells& getPads() const { return pads_; }
    virtual void setPads(VLPadCells pads) { pads_ = std::move(pads); }
    /// Either may be null.
    void setControls(ui::Slider* slider, ui::Button* playButton);
    ui::Button* getPlayButton() const { return playButton_; }
    virtual VLCustomComponents getCustomComponents();

    /// Reads the kit's tutorial and rewinds. False, with nothing changed, when it has fewer than two steps.
    bool setup(VLPadsKit* kit);
    /// Does nothing when the tutorial cannot be set up.
    virtual void enterTutorialMode(VLPadsKit* kit);
    virtual void exitTutorialMode();
    bool isTutorialOn() const { return tutorialOn_; }
    bool isTutorialRunning() const { return running_; }
    void setTutorialMode(int mode) { tutorialMode_ = mode; }
    virtual bool isTimedTutorial() const;

    virtual void update(float dt);
    virtual void playOrPause();
    virtual void play();
    virtual void pause();
    virtual void stop();
    /// Seeks to a fraction of the tutorial, with the markers then in flight frozen.
    virtual void setProgress(float fraction);
    /// The tutorial's clock, in seconds.
    float getElapsed() const { return elapsed_; }
    virtual float getCurrentSpeed() const { return currentSpeed_; }
    virtual void setCurrentSpeed(float speed) { currentSpeed_ = speed; }

    virtual void onSliderTouchBegin();
    virtual void onSliderMoved();
    virtual void onSliderTouchEnd();

    /// Plays the tutorial that was set up on the pads, until it ends or the tutorial's clock is started.
    void autoPlay();
    void stopAutoPlay();
    bool isAutoPlaying() const { return autoPlaying_; }
    virtual void updateForAutoPlay(float dt);

    virtual void addPadsListener();
    virtual void removePadsListener();
    /// A hit takes the oldest marker off its pad.
    virtual void padPressed(VLPadComponent* cell);

    void playStepsIfNeeded();
    void playStep(VLTutorialStep* step);
    virtual void resumeStepComponents();
    virtual void removeAllStepComponents();
    virtual void setStepProgress(VLTutorialStep* step, float progress);
    virtual int getStepPadPosition(const VLTutorialStep* step) const { return step->getPadIndex(); }

private:
    struct PageChange {
        VLPage page;
        float time;
    };

    size_t stepCount() const;
    void rewind();
    void seekTo(float seconds);
    void advanceClock(float dt);
    /// Moves past the next step when it is due, and returns it.
    VLTutorialStep* takeDueStep();
    void turnTo(VLPage page) const;
    void showHeader(const std::string& page, int menuButtonVersion);
    void autoPlayStep(VLTutorialStep* step);
    void planPageChange(const VLTutorialStep* step);

    VLPadComponent* cellOf(const VLTutorialStep* step) const;
    VLTutorialStepComponent* addMarker(VLTutorialStep* step);
    void dropMarker(VLTutorialPadSkinComponent* skin, VLTutorialStepComponent* marker);
    void recycleMarker(VLTutorialPadSkinComponent* skin, VLTutorialStepComponent* marker);
    /// False when the cell has no marker.
    bool takeFirstMarker(const VLPadComponent* cell);

    VLPadsScene* scene_ = nullptr;
    VLPadCells pads_;
    ui::Slider* slider_ = nullptr;
    ui::Button* playButton_ = nullptr;
    engine::RefPtr<VLTutorialStepComponentPool> pool_;

    std::shared_ptr<pads::KitTutorial> tutorial_;
    std::string kitName_;
    std::optional<PageChange> pageChange_;
    size_t currentStep_ = 0;
    float elapsed_ = 0.0f;
    float totalDuration_ = 0.0f;
    float currentSpeed_ = 1.0f;
    int tutorialMode_ = 0;
    bool tutorialOn_ = false;
    bool running_ = false;
    bool wasRunning_ = false;
    bool autoPlaying_ = false;
    VLLifetime lifetime_;
};
