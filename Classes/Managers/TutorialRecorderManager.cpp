/*
 * Records each accepted pad hit or page switch in two forms at once: groups of values played close
 * together, and single steps with a time and colour. A recording runs from start to finish, and
 * saveFile then turns both forms into one tutorial for the kit held since start. The entry methods
 * all end in recordIndex, where two timers decide the grouping and the step times.
 */
#include "Managers/TutorialRecorderManager.h"

#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLJson.h"
#include "Models/KitTutorial.h"
#include "Models/KitTutorialParser.h"

namespace pads {

void TutorialRecorderManager::start() {
    groups_.clear();
    steps_.clear();
    hitTimer_.restart();
    startTimer_.restart();
    recording_ = true;
    // Held from here on, so saveFile writes to this kit even if another is selected meanwhile.
    kit_ = VLPadsAppManager::shared()->getSelectedKit();
}

void TutorialRecorderManager::finish() {
    recording_ = false;
    hitTimer_.finish();
    startTimer_.finish();
}

void TutorialRecorderManager::padPressed(const VLPad* pad) {
    recordIndex(pad->getNote(), false);
}

void TutorialRecorderManager::pagePressed(VLPage page) {
    recordIndex(page, true);
}

void TutorialRecorderManager::recordIndex(int value, bool isPage) {
    const bool isFirst = groups_.empty();
    if (!recording_ || (isFirst && isPage))
        return;

    const KitTutorialParser* parser = VLPadsAppManager::shared()->getTutorialParser();
    // The first hit opens the first group with its page and adds a page step, both ahead of the
    // pad itself. One hit thus yields a group of two values and two steps at time 0.0, and
    // restarts the clock for later steps.
    if (isFirst) {
        groups_.push_back({parser->getSequencePage(value)});
        addStep(parser->getTimedPage(value), VLPad::Color::None, 0.0);
        startTimer_.restart();
    } else if (hitTimer_.getElapsedTime() >= KitTutorial::GroupWindow) {
        groups_.emplace_back();
    }
    groups_.back().push_back(parser->getSequenceValue(value, isPage));
    addStep(parser->getTimedValue(value, isPage), isPage ? VLPad::Color::None : colorAt(value),
            isFirst ? 0.0 : startTimer_.getElapsedTime());
    // Restarted by every entry, so the window runs from the previous entry, not from the group's
    // start. A run of quick hits can make a group that lasts longer than the window.
    hitTimer_.restart();
}

bool TutorialRecorderManager::saveFile() {
    if (!kit_)
        return false;

    KitTutorial tutorial;
    tutorial.timedTutorial = steps_;
    for (const auto& group : groups_)
        tutorial.sequenceTutorial.emplace_back(engine::makeRef<VLSequencedTutorialStep>())->values = group;

    const auto* app = VLPadsAppManager::shared();
    auto document = VLJson::document();
    app->getTutorialParser()->toJson(tutorial, document);
    if (!VLJson::save(document, app->getPathResolver()->getTutorialPath(kit_)))
        return false;
    // Reached only after a successful write, so a failed save leaves the kit unchanged.
    kit_->setTutorialUpdateTime(1);
    return true;
}

void TutorialRecorderManager::addStep(int padIndex, VLPad::Color color, double time) {
    const auto& step = steps_.emplace_back(engine::makeRef<VLTutorialStep>());
    step->setPadIndex(padIndex);
    step->setColor(color);
    step->setTime(time);
}

VLPad::Color TutorialRecorderManager::colorAt(int gridIndex) const {
    // The lookup is guarded because at() throws for an index without a pad, and the kit may be
    // null.
    return kit_ && kit_->pads.contains(gridIndex) ? kit_->pads.at(gridIndex)->getColor() : VLPad::Color::None;
}

} // namespace pads
