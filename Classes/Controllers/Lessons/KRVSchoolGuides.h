#pragma once

#include "Controllers/Lessons/VLLessonController.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLLifetime.h"

class VLGuide;
class VLPhase;
class VLPopUpComponent;

/// The numbers are those of the user-data keys that remember a guide as seen.
enum class KRLessonGuide { None = -1, Beat, Timed, ListenHint, Double };

/// Introduces school mode on the play screen, and explains each kind of lesson the first time one opens. At most one
/// guide runs at a time. The scene owns it. Engine thread only.
class KRVSchoolGuides {
public:
    /// `popUp` is the scene's hint bubble.
    KRVSchoolGuides(KRVPadsScene& scene, VLLessonController& lessons, VLPopUpComponent& popUp);
    ~KRVSchoolGuides();

    /// Offers the first lesson. Declining leads to the suggestion.
    void introduceSchoolMode();
    /// When one is due, points at the Learn button until the next click.
    void checkIfShouldSuggestSchoolMode();
    /// True while a guide starts the lesson's modes itself.
    bool isGuideActive() const { return guideActive_; }

private:
    /// A picture of the hands and its text, for a phone or for a tablet.
    struct HandsModal {
        const char* textKey;
        int celularIndex;
    };

    static bool canShowGuide(KRLessonGuide guide);
    static void markGuideAsCompleted(KRLessonGuide guide);

    void checkLessonGuides();
    void showLessonBeatGuide();
    void showLessonTimedGuide();
    void showLessonDoubleGuide();
    void showLessonListenHintGuide();

    void setupGuideState(ui::Component* host = nullptr);
    void deallocateAllGuides();
    void setupGuideCompletionCallbacks();
    void holdForListenLabel();

    VLPhase& addWaitForPlay(const std::string& name);
    VLPhase& addHandsModal(const std::string& name, HandsModal phone, HandsModal tablet);
    VLPhase& addFirstStepHint(const std::string& name, const char* textKey);
    VLPhase& addLabelHint(const std::string& name, const char* labelPath, const char* textKey);
    static void setupSchoolModeModal(VLPhase& phase, const char* textKey, const char* buttonKey, int celularIndex);
    void advanceWhenLessonCompleted(VLPhase& phase, VLLessonMode mode);
    void restartOnRetry(VLPhase& firstPhase, VLPhase& lastPhase);

    void showHint(ui::Object* target, const char* textKey);
    void highlightFirstStepInCurrentLesson(const char* textKey);

    KRVPadsScene& scene_;
    VLLessonController& lessons_;
    VLPopUpComponent& popUp_;
    std::unique_ptr<VLGuide> guide_;
    bool guideActive_ = false;
    bool listenLabelPressed_ = false;
    /// Guards what the running guide leaves with the result panel.
    VLLifetime guideLifetime_;
    VLEventTokens tokens_;
};
