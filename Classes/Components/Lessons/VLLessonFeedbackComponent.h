#pragma once

#include "Fairy/VLFairyComponent.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLSafeScheduler.h"

#include <memory>

namespace ui {
class ProgressBar;
}

class KRVKit;
class KRVKitLesson;
class VLKit;
class VLKitLessonListComponent;
class VLLessonController;
class VLMemoryPlayer;
class VLPadsKit;
class VLPadsScene;
class VLPopUpComponent;

/// The result of a run: a bar that fills to a sound, stars, a few words, and the ways on. It is set up once, and its
/// buttons take it off the screen. A handler may let go of the panel.
class VLLessonFeedbackComponent : public VLFairyComponent {
public:
    using Handler = std::function<void(VLLessonFeedbackComponent*)>;
    using KitHandler = std::function<void(VLLessonFeedbackComponent*, VLPadsKit*)>;

    struct SetupParams {
        VLPadsScene* scene = nullptr;
        std::shared_ptr<KRVKitLesson> kitLesson;
        unsigned lessonIndex = 0;
        /// Of this run, 0 to 1.
        float precision = 0;
        /// Including this run.
        float best = 0;
        float previousBest = 0;
        /// Shows the failure page whatever the scores.
        bool forcedFailure = false;
        Handler nextHandler;
        KitHandler nextKitHandler;
        Handler retryHandler;
        Handler quitHandler;
        VLLessonController* lessonController = nullptr;
    };

    /// Shows the result and starts its animation.
    void setup(const SetupParams& params);
    void setSafeAreaSize(engine::Size size, engine::Vec2 position);

    const SetupParams& getShowingParam() const { return showing_; }
    /// Takes the result and the handlers without showing anything yet.
    void setShowingParam(const SetupParams& params) { showing_ = params; }
    bool isLastLesson() const;
    /// False once the user has gone on to the songs to learn next.
    bool isOnFirstPage() const;
    /// Whether this very run passed.
    bool wasApproved() const;

    const Handler& getNextHandler() const { return showing_.nextHandler; }
    void setNextHandler(Handler handler) { showing_.nextHandler = std::move(handler); }
    const KitHandler& getNextKitHandler() const { return showing_.nextKitHandler; }
    void setNextKitHandler(KitHandler handler) { showing_.nextKitHandler = std::move(handler); }
    const Handler& getRetryHandler() const { return showing_.retryHandler; }
    void setRetryHandler(Handler handler) { showing_.retryHandler = std::move(handler); }
    const Handler& getQuitHandler() const { return showing_.quitHandler; }
    void setQuitHandler(Handler handler) { showing_.quitHandler = std::move(handler); }

    /// The localized words for a result.
    std::string showPopUpMessageFor(const KRVKitLesson& kitLesson, unsigned lessonIndex, float precision,
                                    float previousBest);
    /// Shows `message` at the main button, or at the retry button after a failure, after `delay` seconds; both
    /// buttons answer taps again 1.5 s after that.
    void showPopUpMessage(const std::string& message, float delay);

protected:
    void onConstruct() override;
    void onExit() override;

private:
    void showTitles();
    void showBest();
    void showVerdict();
    void recommendKits();
    void loadFillSound(const std::string& message);
    void reveal(const std::string& message);
    void showPercent(float precision);
    void setButtonsTouchable(bool touchable);

    void leaveBy(Handler handler);
    void onMainButton();
    void finishClass();
    void preview(KRVKit* kit);
    void onKitChosen(VLKit* kit);
    void onNextKitSelected();
    void showNextKitModal();
    void openKit(VLPadsKit* kit);

    SetupParams showing_;
    ui::Object* mainButton_ = nullptr;
    ui::Object* retryButton_ = nullptr;
    ui::ProgressBar* progress_ = nullptr;
    ui::Object* percent_ = nullptr;
    VLKitLessonListComponent* recommended_ = nullptr;
    VLPopUpComponent* popUp_ = nullptr;
    engine::RefPtr<KRVKit> nextKit_;
    std::shared_ptr<VLMemoryPlayer> fillSound_;
    bool previewing_ = false;
    VLSafeScheduler scheduler_;
    VLEventTokens tokens_;
};
