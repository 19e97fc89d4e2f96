#pragma once

#include "Components/VLPadSkinComponent.h"

class VLLessonStepComponent;

/// The pad skin that lessons need: it works its pad's timing ring, flashes errors, and brings the pad forward or
/// dims it.
class VLLessonPadSkinComponent : public VLPadSkinComponent {
public:
    enum class VLLessonSkinMode { Normal, Highlighted, Darkened };

    static VLLessonPadSkinComponent* create();

    /// Binds the skin to the cell that holds it. Comes before everything else.
    void setup(VLPadComponent* pad);

    /// The cell's ring; null when it has none.
    VLLessonStepComponent* getStepComponent() const { return stepComponent_; }
    void setProgress(float progress);

    /// The pad was pressed at the wrong moment.
    void showError();
    /// The pad was not pressed in time.
    void showMiss();
    void setMode(VLLessonSkinMode mode);
    void setUnused();
    /// Takes everything that a lesson has put on the pad away.
    void clear();

private:
    /// A child of the cell that holds this skin.
    VLLessonStepComponent* stepComponent_ = nullptr;
    ui::Controller* wrongPad_ = nullptr;
    ui::Controller* importance_ = nullptr;
    ui::Transition* wrongAnimation_ = nullptr;
};
