/*
 * Puts the words beside the pads and the hints in the bubble while the user plays. createPopUps()
 * builds the bubble and the pool of words and has to come first, since the other methods use both
 * without a null check. showPopUpForStep() picks the way by timing: far too early goes to the
 * bubble, early and late go to pooled words. popUpTransition_ is set while words show and turns
 * further ones away until returnOwedPopUps() clears it.
 */
#include "Components/KRVFairyUtils.h"
#include "Components/VLPadComponent.h"
#include "Controllers/Lessons/VLLessonController.h"
#include "Controllers/Lessons/VLLessonInteractiveRuntime.h"
#include "Fairy/VLComponentPool.h"
#include "Fairy/VLTransform.h"
#include "Misc/VLCollections.h"
#include "Misc/VLLocalization.h"
#include "Models/PadGrid.h"
#include "UI/VLPopUpComponent.h"
#include "ui/Transition.h"

#include <limits>

namespace {

constexpr int ReservedPopUps = 6;
constexpr float PopUpHeight = 132;
// By the rule of sanitizePopUp(), "Too Early!" stays on one line: its space follows three
// characters, not more than nine.
constexpr std::size_t PopUpLineLength = 9;

/// By `VLLessonPopUpSide`. The words lean towards the middle of the grid.
constexpr struct {
    const char* transition;
    // In widths of the pad, positive to the right: words for a left pad 200 wide move 100 to the
    // right.
    float shiftInPads;
} Sides[] = {{"animLeft", 0.5f}, {"animCenter", 0}, {"animRight", -0.5f}};

} // namespace

// One key is drawn at random for a press, so neither list may be empty.
const std::vector<std::string> VLLessonInteractiveRuntime::kTooEarlyKeys = {
    "app.general.too_fast", "app.general.dont_rush", "app.general.too_soon", "app.general.hold_on"};
const std::vector<std::string> VLLessonInteractiveRuntime::kTooLateKeys = {
    "app.general.too_slow", "app.general.hurry_up", "app.general.faster"};

void VLLessonInteractiveRuntime::createPopUps() {
    // The bubble lies over pads that may be due at any moment.
    popUp_ = KRVFairyUtils::createPopUp();
    popUp_->setForceOpaqueness(false);
    popUp_->setOpaque(false);
    popUp_->setHeight(PopUpHeight);

    const auto createWords = [view = controller_.getView()] {
        ui::Component* words = VLLessonController::createDecoration("touchFeedback");
        words->setSortingOrder(std::numeric_limits<int>::max());
        view->addChild(words);
        return words;
    };
    touchFeedbackPool_ = engine::makeRef<VLComponentPool>(createWords, true);
    touchFeedbackPool_->reserve(ReservedPopUps);
}

void VLLessonInteractiveRuntime::disposePopUps() {
    popUp_->stopTracking();
    popUp_->removeFromParent();
    // The transition's callback holds a bare `this`, so it is stopped here, and words still in use
    // go back before the pool is cleared.
    returnOwedPopUps();
    touchFeedbackPool_->clear();
}

void VLLessonInteractiveRuntime::showHint(int step, const std::string& text) {
    popUp_->setText(text);
    popUp_->highlightHorizontallyCentered(getPadOf(step));
}

void VLLessonInteractiveRuntime::showPopUpForStep(int step, VLLessonTiming timing) {
    if (timing == VLLessonTiming::WayTooEarly) {
        showHint(step, VLLocalization::get("app.general_tap_just_when_circle_complete", "Way to early!"));
        return;
    }
    const bool early = timing == VLLessonTiming::Early;
    const std::string& key = VLCollections::select_random(early ? kTooEarlyKeys : kTooLateKeys);
    // A press that is refused only because another step comes first is on time, and gets no word.
    if (timing != VLLessonTiming::OnTime)
        showPopUp(getPadOf(step), getPadSide(plan_->getStep(step).getPadIndex()),
                  VLLocalization::get(key, early ? "Too Early!" : "Too Late!"), timing);
}

void VLLessonInteractiveRuntime::showPopUp(VLPadComponent* cell, VLLessonPopUpSide side, const std::string& text,
                                           VLLessonTiming timing) {
    // Words that come while others show are dropped, not queued.
    if (popUpTransition_ || !showPopUpPredicate_())
        return;
    const auto& [transition, shiftInPads] = Sides[static_cast<int>(side)];
    ui::Component* words = touchFeedbackPool_->get();
    VLFairyUtils::findChild(words, "n0")->setText(sanitizePopUp(text, PopUpLineLength));
    VLFairyUtils::setControllerIndex(words, "timing", timing == VLLessonTiming::Early ? 0 : 1);
    words->setSize(cell->getWidth(), PopUpHeight);
    words->setPosition(VLTransform::getPositionRelativeTo(cell, controller_.getView()) +
                       engine::Vec2{shiftInPads * cell->getWidth(), 0});

    popUpTransition_ = words->getTransition(transition);
    popUpTransition_->play([this] { returnOwedPopUps(); });
}

void VLLessonInteractiveRuntime::returnOwedPopUps() {
    // The pointer is cleared before the stop, so if stopping runs the callback, the nested call
    // finds null and does not stop again.
    if (ui::Transition* transition = std::exchange(popUpTransition_, nullptr))
        transition->stop();
    // Walks a copy of the list, because returning a component changes which ones are in use.
    for (const auto& words : VLComponentPool::Components(touchFeedbackPool_->getComponentsInUse()))
        touchFeedbackPool_->returnComponent(words);
}

VLLessonPopUpSide VLLessonInteractiveRuntime::getPadSide(int padIndex) {
    // Relies on the enum's order matching the columns: with three columns, pad 5 leaves 2, which
    // is Right.
    return static_cast<VLLessonPopUpSide>(padIndex % pads::Columns);
}

std::string VLLessonInteractiveRuntime::sanitizePopUp(const std::string& text, std::size_t maxLine) {
    return VLPopUpComponent::sanitizeMaxLettersPerLine(text, maxLine, false);
}
