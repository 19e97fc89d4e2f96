#pragma once

#include "Misc/VLEvent.h"
#include "Models/VLPage.h"
#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace ui {
class Component;
class Object;
class Slider;
} // namespace ui

class KRVKitLesson;
class KRVPadsScene;
class VLComponentPool;
class VLLessonInteractiveRuntime;
class VLLessonListenRuntime;
class VLLessonPadSkinComponent;
class VLLessonPlan;
class VLLessonRuntime;
class VLLessonSession;
class VLPadComponent;
struct VLLessonStep;

/// A showtime lesson runs in mode play.
enum class VLLessonMode { Listen, Play };

/// School mode on the play screen: opens a lesson, runs it in a mode, and works the lesson's header. The scene owns it.
/// A listener of any of its events may open, stop or close the lesson. Engine thread only.
class VLLessonController {
public:
    using RuntimeCallback = std::function<void(VLLessonRuntime*)>;

    /// How far a marker keeps from an instant that it must not share with another, in seconds.
    static constexpr float MarkerLead = 0.05f;

    /// Throws when the scene's view lacks one of the lesson's widgets.
    explicit VLLessonController(KRVPadsScene* scene);
    VLLessonController(const VLLessonController&) = delete;
    VLLessonController& operator=(const VLLessonController&) = delete;
    ~VLLessonController();

    // Opening. The lessons' kit must be the one on the pads.

    /// False, after stopping the running lesson and telling the user, when the lesson cannot run.
    bool openLesson(std::shared_ptr<KRVKitLesson> kitLessons, unsigned index);
    bool openLessonAtIndex(unsigned index);
    void setKitLessons(std::shared_ptr<KRVKitLesson> kitLessons) { kitLessons_ = std::move(kitLessons); }
    void setCurrentLessonIndex(unsigned index);
    unsigned getCurrentLessonIndex() const { return currentLessonIndex_; }

    // Running. Without an open lesson nothing starts.

    /// `onRuntime` gets the mode's runtime just before that restarts.
    void start(VLLessonMode mode, const RuntimeCallback& onRuntime = {});
    /// Changes the mode of a lesson that runs. A blocked mode does nothing.
    void startMode(VLLessonMode mode, const RuntimeCallback& onRuntime = {});
    /// Gives the pads back to free play and deletes the runtimes.
    void stop();
    /// Opens the lesson again and starts it in mode listen.
    void resetLesson();
    void closeSchoolMode();

    bool isRunning() const { return running_; }
    VLLessonMode getMode() const { return mode_; }
    bool isPaused() const { return paused_; }
    void setPaused(bool paused);
    /// A finished run is idle: nothing moves until the next `start`.
    bool isIdle() const { return idle_; }
    void setIdle(bool idle) { idle_ = idle; }
    /// The clock that ends the mode, in seconds; negative during the count-in. In mode play of a normal lesson it is
    /// the runtime's, which stands still while a step waits for its press.
    float getMusicTime() const { return musicTime_; }
    static int getNumCountdownBeats();
    float getStartTimeInSeconds() const;

    void blockMode(VLLessonMode mode) { blockedModes_.insert(mode); }
    void unblockMode(VLLessonMode mode) { blockedModes_.erase(mode); }
    /// Runs in place of the runtime's restart when a mode starts. It may restore the default from inside.
    void overrideStartModeHandler(std::function<void(VLLessonMode)> handler) {
        startModeOverride_ = std::move(handler);
    }
    void restoreStartModeHandler() { startModeOverride_ = nullptr; }
    void setSchoolModeClosedHandler(std::function<void(KRVPadsScene*)> handler) { closedHandler_ = std::move(handler); }

    VLEvent<>& getOnLessonOpened() { return onLessonOpened_; }
    /// Also fired just before another lesson opens.
    VLEvent<>& getOnLessonClosed() { return onLessonClosed_; }
    /// Fired before the new mode starts.
    VLEvent<VLLessonMode>& getOnModeChanged() { return onModeChanged_; }
    VLEvent<VLLessonMode>& getOnModeLabelPressed() { return onModeLabelPressed_; }
    VLEvent<VLLessonMode, VLLessonRuntime*>& getOnModeCompleted() { return onModeCompleted_; }
    VLEvent<bool>& getOnPausedChanged() { return onPausedChanged_; }

    // The open lesson. The plan and the session are null before the first; a runtime also when the lesson has no such
    // mode or was stopped.

    const std::shared_ptr<VLLessonPlan>& getPlan() const { return plan_; }
    const std::shared_ptr<VLLessonSession>& getSession() const { return session_; }
    VLLessonRuntime* getCurrentRuntime() const { return currentRuntime().get(); }
    /// Throws `std::runtime_error` when the current runtime is no `Runtime`.
    template <typename Runtime>
    Runtime* getCurrentRuntime() const {
        auto* runtime = dynamic_cast<Runtime*>(getCurrentRuntime());
        if (!runtime)
            throwWrongRuntime();
        return runtime;
    }
    VLLessonInteractiveRuntime* getPlayRuntime() const { return playRuntime_.get(); }

    // The pads.

    void padPressed(VLPadComponent* cell);
    /// The cell, and its skin, that a press of the open lesson falls on.
    VLPadComponent* getPadOf(const VLLessonStep& step) const;
    VLLessonPadSkinComponent* getSkinOf(const VLLessonStep& step) const;
    /// Dresses the pads for the open lesson, and disables those that it does not use.
    void ensureLessonSkinSet();
    void normalizeAll();
    void highlightAll();
    void darkenAll();
    /// Brings the pads at these indices forward and dims the rest.
    void highlightPads(const std::set<int>& padIndices);
    /// Silences the pads and takes their rings away.
    void clear();
    void turnToPage(VLPage page) const;

    /// Turns the pad grid to a page. Set by the scene.
    std::function<void(VLPage)> pageHandler;

    // The rest of the screen.

    KRVPadsScene* getPadsScene() const { return scene_; }
    ui::Component* getView() const;
    ui::Component* getBeatBall() const { return beatBall_; }
    ui::Component* getBeatBallShadow() const { return beatBallShadow_; }
    /// The image that fades the ball in and out; its shadow stays as it is.
    ui::Object* getBallImage() const;
    ui::Component* getCountdownIndicator() const { return countdownIndicator_; }
    ui::Component* getOverlay() const { return overlay_; }
    VLComponentPool* getImpactPool() const { return impactPool_; }
    /// A new, autoreleased item of the package "ScreenPads" that lets every touch through.
    static ui::Component* createDecoration(const std::string& item);

    /// Shows or hides the ball and its shadow.
    void setIndicatorActive(bool active);
    /// Whether the pads stand back, to be watched rather than played.
    void setScaling(bool scaling);
    void setScalingImmediately(bool scaling);
    static void setColorActive(ui::Component* component, bool active);
    /// The page that the header names.
    void selectPage(VLPage page);
    /// Announces a side (0 for A, 1 for B) with the text of a localization key.
    void showSideIndicator(int side, const std::string& key);

    /// The key of the result panel's last message, which the next result avoids.
    std::string lastTransitionMessage;

private:
    [[noreturn]] static void throwWrongRuntime();

    std::shared_ptr<VLLessonRuntime> currentRuntime() const;
    void initializePlan();
    void update(float frameTime);
    void setRunning(bool running);
    void dispose();
    const std::string& getKitName() const;

    void addPadListeners();
    void removePadListeners();
    void releasePads();
    void fitBallToPads();

    void linkHeader();
    void onListenPressed();
    void onPlayPressed();
    void onLeavePressed(void (VLLessonController::*leave)(), const char* action);
    /// Stops the lesson and closes it, so that nothing that watches it stays on the screen; the pads stay.
    void endLesson();
    bool canScrub() const;
    void onScrub(bool scrubbing);
    void onSliderMoved();
    void announceSide();
    void showMode(VLLessonMode mode);
    void showPage();
    void showProgress(float runtimeProgress);

    KRVPadsScene* scene_;
    std::shared_ptr<KRVKitLesson> kitLessons_;
    unsigned currentLessonIndex_ = 0;
    std::shared_ptr<VLLessonPlan> plan_;
    std::shared_ptr<VLLessonSession> session_;
    // Shared, so that a runtime outlives a call during which its lesson is closed.
    std::shared_ptr<VLLessonListenRuntime> listenRuntime_;
    std::shared_ptr<VLLessonInteractiveRuntime> playRuntime_;
    std::shared_ptr<VLLessonInteractiveRuntime> showtimeRuntime_;

    VLLessonMode mode_ = VLLessonMode::Listen;
    float musicTime_ = 0;
    bool running_ = false;
    bool paused_ = false;
    bool idle_ = false;
    bool padListenersAdded_ = false;
    std::set<VLLessonMode> blockedModes_;
    VLPage lastSidePage_;
    std::function<void(VLLessonMode)> startModeOverride_;
    std::function<void(KRVPadsScene*)> closedHandler_;

    VLEvent<> onLessonOpened_;
    VLEvent<> onLessonClosed_;
    VLEvent<VLLessonMode> onModeChanged_;
    VLEvent<VLLessonMode> onModeLabelPressed_;
    VLEvent<VLLessonMode, VLLessonRuntime*> onModeCompleted_;
    VLEvent<bool> onPausedChanged_;

    engine::RefPtr<VLComponentPool> impactPool_;
    // Children of the scene's view.
    ui::Component* beatBall_ = nullptr;
    ui::Component* beatBallShadow_ = nullptr;
    ui::Component* countdownIndicator_ = nullptr;
    ui::Component* overlay_ = nullptr;
    ui::Component* header_ = nullptr;
    ui::Component* listenLabel_ = nullptr;
    ui::Component* playLabel_ = nullptr;
    ui::Component* listenIndicator_ = nullptr;
    ui::Component* playIndicator_ = nullptr;
    ui::Component* completeIndicator_ = nullptr;
    ui::Component* pageButton_ = nullptr;
    ui::Component* sideIndicator_ = nullptr;
    ui::Slider* slider_ = nullptr;
    ui::Object* title_ = nullptr;
};
