/*
 * Leads a touch from a cell's listeners through the gates of `padPressed` and the choke in
 * `handleGroup` to the instrument. `groups_` remembers the last cell pressed in a pad's group,
 * which decides what the next press there silences. A kit's pads reach the cells by grid index,
 * once the instrument has been set up.
 */
#include "Controllers/VLPadsController.h"

#include "Application/VLEvents.h"
#include "Managers/TutorialRecorderManager.h"
#include "Managers/VLPadsAppManager.h"

#include <algorithm>

VLPadsController::VLPadsController(VLPadCells pads) : pads_(std::move(pads)) {}

VLPadsController* VLPadsController::create(VLPadCells pads) {
    return engine::create<VLPadsController>(std::move(pads));
}

bool VLPadsController::init() {
    for (VLPadComponent* cell : pads_) {
        // Disabled input is checked in the listeners and not in `padPressed`, so that
        // `pressAndRelease` still works then.
        cell->addEventListener(getEventTypeForTouchBegin(), lifetime_.guard([this, cell](ui::EventContext&) {
            if (inputEnabled_)
                padPressed(cell);
        }));
        cell->addEventListener(getEventTypeForTouchEnd(), lifetime_.guard([this, cell](ui::EventContext&) {
            if (inputEnabled_)
                padReleased(cell);
        }));
    }
    tokens_.listen<velmolib::Event::ApplicationWillTerminate>([this] { instrument_.reset(); });
    return true;
}

void VLPadsController::setKit(VLPadsKit* kit, std::function<void()> done) {
    // Otherwise a loop of the old kit would stay lit, and its cell's first press would only "stop" it.
    stopAll();
    // Until the callback below runs, the cells still hold their old pads while `getPadForIndex`
    // answers from the new kit.
    kit_ = kit;
    instrument_.setup(kit, [this, done = std::move(done)] {
        updatePads();
        if (done)
            done();
    });
}

VLPad* VLPadsController::getPadForIndex(int index) const {
    return kit_ && kit_->pads.contains(index) ? kit_->pads.at(index).get() : nullptr;
}

void VLPadsController::updatePads() {
    int index = 0;
    for (VLPadComponent* cell : pads_)
        cell->setPad(getPadForIndex(index++));
}

void VLPadsController::padPressed(VLPadComponent* cell) {
    VLPad* pad = cell->getPad();
    if (!cell->isEnabled() || !pad || (filter_ && !filter_(cell, indexOf(cell))))
        return;

    VLPadsAppManager::shared()->getTutorialRecorder()->padPressed(pad);
    // This comes before `handleGroup`, so that for a loop being ended `stopLoopAnimation` has the
    // last word.
    cell->pressed();
    if (handleGroup(pad, cell))
        play(cell);
}

// A pad that is neither hold nor loop is not silenced by its release, and a loop that is not held
// stays lit until `stop`.
void VLPadsController::padReleased(VLPadComponent* cell) {
    if (cell->getIsHold())
        stop(cell);
    if (!cell->getIsLoop())
        cell->released();
}

void VLPadsController::pressAndRelease(VLPadComponent* cell) {
    padPressed(cell);
    padReleased(cell);
}

bool VLPadsController::handleGroup(VLPad* pad, VLPadComponent* cell) {
    // With A and B in one group, B's press stops A and plays B. Pressing a looping B again stops
    // it, empties the group and returns false, so a third press starts it anew.
    if (VLPadComponent* previous = std::exchange(groups_[pad->group], cell)) {
        stop(previous);
        if (previous == cell && cell->getIsLoop()) {
            groups_.erase(pad->group);
            return false;
        }
    }
    return true;
}

void VLPadsController::play(VLPadComponent* cell) {
    if (const VLPad* pad = cell->getPad())
        instrument_.play(pad->getNote());
}

void VLPadsController::stop(VLPadComponent* cell) {
    if (const VLPad* pad = cell->getPad())
        instrument_.stop(pad->getNote());
    if (cell->getIsLoop())
        cell->stopLoopAnimation();
}

void VLPadsController::stopAll() {
    for (VLPadComponent* cell : pads_)
        stop(cell);
    groups_.clear();
}

void VLPadsController::stopAllAnimations() {
    for (VLPadComponent* cell : pads_)
        cell->stopAnimations();
}

int VLPadsController::indexOf(const VLPadComponent* cell) const {
    // Gives the number of cells when `cell` is not among them.
    return static_cast<int>(std::find(pads_.begin(), pads_.end(), cell) - pads_.begin());
}
