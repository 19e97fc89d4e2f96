#pragma once

#include "Models/VLPad.h"
#include "ui/Component.h"

namespace ui {
class Image;
}

/// The ring on a pad that fills towards the moment when the pad is to be pressed.
class VLLessonStepComponent : public ui::Component {
public:
    /// 0 shows nothing and 1 a full ring.
    void setProgress(float progress);
    void setColor(VLPad::Color color);

    /// Shows that the moment is near; `done` runs when it has come.
    void playTappable(std::function<void()> done = nullptr);
    /// The burst of a pressed step.
    void playEnd();
    /// Takes the ring away.
    void dismiss();

    /// Hides the lights inside and around the ring.
    void hide();
    /// Stops all the ring's transitions.
    void clear();

    /// The transition that a timeline poses while the ring fills.
    ui::Transition* getLessonAnimation() const { return lessonAnimation_; }
    ui::Image* getFillImage() const { return fill_; }

protected:
    void onConstruct() override;

private:
    ui::Transition* lessonAnimation_ = nullptr;
    ui::Controller* colors_ = nullptr;
    ui::Image* fill_ = nullptr;
    std::vector<ui::Object*> lights_;
};
