/*
 * Handles the pads for a lesson: dresses them in the lesson skin, enables those the lesson uses,
 * passes presses to the current runtime and gives the pads back to free play. ensureLessonSkinSet
 * and releasePads are opposites, as are addPadListeners and removePadListeners, with
 * padListenersAdded_ recording whether the listeners are on. The bulk changes of look skip cells
 * that wear another skin, so they can also run before or after a lesson.
 */
#include "Components/Lessons/VLLessonPadSkinComponent.h"
#include "Components/Lessons/VLLessonStepComponent.h"
#include "Controllers/Lessons/VLLessonController.h"
#include "Controllers/Lessons/VLLessonRuntime.h"
#include "Controllers/VLPadsController.h"
#include "Controllers/VLSkinController.h"
#include "Models/PadGrid.h"
#include "Scenes/KRV/KRVPadsScene.h"

#include <algorithm>

namespace {

using SkinMode = VLLessonPadSkinComponent::VLLessonSkinMode;

// Marks the lesson's listeners, so that removing them leaves others of the same event type in
// place.
constexpr int PressListenerTag = 0x1e55;

/// Null when the cell wears another skin.
VLLessonPadSkinComponent* lessonSkinOf(const VLPadComponent* cell) {
    return dynamic_cast<VLLessonPadSkinComponent*>(cell->getSkin());
}

/// `modeOf` takes a pad's index.
template <typename ModeOf>
void setSkinModes(const KRVPadsScene& scene, ModeOf modeOf) {
    for (int index = 0; index < pads::PadCount; ++index) {
        if (auto* skin = lessonSkinOf(scene.getPad(index)))
            skin->setMode(modeOf(index));
    }
}

} // namespace

VLPadComponent* VLLessonController::getPadOf(const VLLessonStep& step) const {
    return scene_->getPad(step.getPadIndex());
}

VLLessonPadSkinComponent* VLLessonController::getSkinOf(const VLLessonStep& step) const {
    return lessonSkinOf(getPadOf(step));
}

void VLLessonController::ensureLessonSkinSet() {
    // A single cell without the lesson skin is enough to set the skin again.
    if (!std::all_of(scene_->getPads().begin(), scene_->getPads().end(), lessonSkinOf)) {
        // The lesson's own choice does not wait for the lesson.
        VLSkinController* skins = scene_->getSkinController();
        // startMode takes the hold again once the skins are in place.
        skins->setPadsHeld(false);
        skins->setSkinName("padClasses");
    }

    const std::set<int> used = plan_->getLesson().getPadsInUse();
    for (int index = 0; index < pads::PadCount; ++index) {
        VLPadComponent* cell = scene_->getPad(index);
        cell->setEnabled(used.contains(index));
        VLFairyUtils::setControllerIndex(cell, "schoolMode", used.contains(index) ? 1 : 0);
        // Relies on every cell wearing the lesson skin by now. A cell without a ring or a pad
        // keeps its colour.
        if (auto* ring = lessonSkinOf(cell)->getStepComponent(); ring && cell->getPad())
            ring->setColor(cell->getPad()->getColor());
    }
}

void VLLessonController::releasePads() {
    for (const auto& cell : scene_->getPads()) {
        cell->setEnabled(true);
        VLFairyUtils::setControllerIndex(cell, "schoolMode", 0);
    }
    normalizeAll();
    removePadListeners();
    // Listening switches input off, so free play needs it switched on again here.
    scene_->getPadsController()->setInputEnabled(true);
}

void VLLessonController::addPadListeners() {
    // The flag keeps a second start of Play from adding each listener twice, which would count one
    // press as two.
    if (std::exchange(padListenersAdded_, true))
        return;
    for (const int index : plan_->getLesson().getPadsInUse()) {
        VLPadComponent* cell = scene_->getPad(index);
        cell->addEventListener(
            scene_->getPadsController()->getEventTypeForTouchBegin(), [this, cell](auto&) { padPressed(cell); },
            PressListenerTag);
    }
}

void VLLessonController::removePadListeners() {
    if (!std::exchange(padListenersAdded_, false))
        return;
    // Goes through all cells rather than the pads in use, so it doesn't depend on which lesson the
    // plan now holds.
    for (const auto& cell : scene_->getPads())
        cell->removeEventListener(scene_->getPadsController()->getEventTypeForTouchBegin(), PressListenerTag);
}

void VLLessonController::padPressed(VLPadComponent* cell) {
    const VLPadCells& cells = scene_->getPads();
    // While an ad is on its way over a finished run, the pads can still be reached.
    if (const auto runtime = currentRuntime(); runtime && !idle_)
        runtime->padPressed(cell, static_cast<int>(std::find(cells.begin(), cells.end(), cell) - cells.begin()));
}

void VLLessonController::normalizeAll() {
    setSkinModes(*scene_, [](int) { return SkinMode::Normal; });
}

void VLLessonController::highlightAll() {
    setSkinModes(*scene_, [](int) { return SkinMode::Highlighted; });
}

void VLLessonController::darkenAll() {
    setSkinModes(*scene_, [](int) { return SkinMode::Darkened; });
}

void VLLessonController::highlightPads(const std::set<int>& padIndices) {
    setSkinModes(*scene_,
                 [&](int index) { return padIndices.contains(index) ? SkinMode::Highlighted : SkinMode::Darkened; });
}

void VLLessonController::clear() {
    scene_->getPadsController()->stopAll();
    for (const auto& cell : scene_->getPads()) {
        if (auto* skin = lessonSkinOf(cell))
            skin->clear();
    }
}

void VLLessonController::turnToPage(VLPage page) const {
    // An invalid page, or a scene that set no handler, leaves the grid where it is.
    if (page != VLPage::Invalid && pageHandler)
        pageHandler(page);
}

// The ball is placed by its corner on a pad's corner, so it is centred only while it has the size that pads are drawn
// at.
void VLLessonController::fitBallToPads() {
    const VLPadComponent* cell = scene_->getPad(0);
    // The distance between two global corners includes the scale of all parents: a cell 120 wide
    // shown at 0.8 gives 96. Pad 0 stands for the rest.
    const engine::Vec2 extent = cell->localToGlobal({cell->getWidth(), cell->getHeight()}) - cell->localToGlobal();
    for (ui::Component* component : {beatBall_, beatBallShadow_})
        component->setSize(std::round(extent.x), std::round(extent.y));
}
