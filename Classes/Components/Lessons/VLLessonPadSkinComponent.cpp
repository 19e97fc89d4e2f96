/*
 * Drives the lesson visuals of a pad: the progress ring, which belongs to the pad, and the skin's
 * own controllers and error animation. setup() has to run first, since showError() and setMode()
 * use what it looks up without checking.
 */
#include "Components/Lessons/VLLessonPadSkinComponent.h"

#include "Components/Lessons/VLLessonStepComponent.h"
#include "Components/VLPadComponent.h"
#include "Fairy/VLFairyUtils.h"
#include "ui/Controller.h"
#include "ui/Transition.h"

namespace {

constexpr int UnusedColorPage = 5;

} // namespace

VLLessonPadSkinComponent* VLLessonPadSkinComponent::create() {
    return engine::create<VLLessonPadSkinComponent>();
}

void VLLessonPadSkinComponent::setup(VLPadComponent* pad) {
    // Looked up until found and then kept by later calls. A pad without a ring is allowed:
    // setProgress() and clear() then do nothing.
    if (!stepComponent_)
        stepComponent_ = VLFairyUtils::findChild<VLLessonStepComponent>(pad, "lessonCircle", false);
    wrongPad_ = getController("wrongPad");
    importance_ = getController("importance");
    wrongAnimation_ = getTransition("animWrong");
}

void VLLessonPadSkinComponent::setProgress(float progress) {
    if (stepComponent_)
        stepComponent_->setProgress(progress);
}

void VLLessonPadSkinComponent::showError() {
    wrongPad_->setSelectedIndex(1);
    // The error page stays up for the length of the animation, and its end returns the pad to page
    // 0.
    wrongAnimation_->play([this] { wrongPad_->setSelectedIndex(0); });
}

void VLLessonPadSkinComponent::showMiss() {
    // Empties the ring first, so no progress remains under the miss animation.
    clear();
    trySetTransition("animMiss", true);
}

void VLLessonPadSkinComponent::setMode(VLLessonSkinMode mode) {
    // The enum's numeric values are the controller's page indices, so the two must keep the same
    // order.
    importance_->setSelectedIndex(static_cast<int>(mode));
}

void VLLessonPadSkinComponent::setUnused() {
    getColorsController()->setSelectedIndex(UnusedColorPage);
}

void VLLessonPadSkinComponent::clear() {
    if (!stepComponent_)
        return;
    // A stopped transition jumps to its last pose, so the ring is emptied afterwards.
    stepComponent_->clear();
    stepComponent_->dismiss();
    for (const char* name : {"icnCircleWhite", "icnCircleWhiteFx", "n11"}) {
        // Returns each shape to full size for the next use; names absent from the ring are
        // skipped.
        if (ui::Object* shape = stepComponent_->findDescendant(name))
            shape->setScale(1, 1);
    }
}
