/*
 * Turns what happens in the running app into the steps of a test. A touch is recorded in two
 * halves: its begin names the touched object and parks a TouchInfo in touches_ under the touch id,
 * and its end takes that entry out, tells a tap from a move and appends the step. A scene change
 * appends a step that waits for the scene. Going to the background stores the collected test
 * unless saved_ is already set.
 */
#include "TestMode/VLTestManager.h"

#include "Application/VLEvents.h"
#include "Fairy/VLFairyUtils.h"
#include "Misc/VLDebug.h"
#include "Scene/VLBaseSceneEvents.h"
#include "TestMode/VLTest.h"
#include "TestMode/VLTestLabAPI.h"
#include "TestMode/VLTestPath.h"
#include "engine/EventDispatcher.h"
#include "ui/List.h"

#include <cmath>

namespace velmolib {
namespace {

/// In frame pixels: a touch that ends no further from its begin is a tap.
constexpr float TapSlop = 1;

engine::Vec2 toFramePixels(engine::Vec2 position) {
    const engine::Vec2 factor = VLFairyUtils::getScreenFactor();
    return {position.x * factor.x, position.y * factor.y};
}

void logTouch(const TouchInfo& touch, const char* phase, engine::Vec2 at) {
    if (touch.list_touch)
        VLDebug::log(TestLogTag, "List Item Component Clicked Path: " + touch.list_item_component_path);
    VLDebug::log(TestLogTag, "Component Clicked Path: " + touch.component_path + phase + std::to_string(at.x) +
                                 " Y: " + std::to_string(at.y));
}

} // namespace

void VLTestManager::setupRecording() {
    // The list's begin event has to arrive before the scene's, because recordTouchBegin takes
    // pendingList_ and leaves it null for the next touch.
    engine::EventDispatcher::shared()->addCustomListener(ui::ListTouchBeginEvent::Name, [this](void* data) {
        const auto& touch = *static_cast<ui::ListTouchBeginEvent*>(data);
        pendingList_ = touch.list;
        pendingItemIndex_ = touch.itemIndex;
    });
    tokens_.listen<VLBaseSceneButtonClickTestEvent>([this](const VLBaseSceneButtonClickTestEvent& event) {
        if (event.eventType == static_cast<int>(ui::UIEvent::TouchBegin))
            recordTouchBegin(event);
        else
            recordTouchEnd(event);
    });
    tokens_.listen<VLBaseSceneChangeSceneEvent>(
        [this](const VLBaseSceneChangeSceneEvent& event) { recordSceneChange(event.sceneName); });
    tokens_.listen<VLEvents::ApplicationDidEnterBackground>([this] {
        if (!saved_)
            save();
    });
    startUpdates();
}

// The object is named now: by the end of a drag its row may show another item.
void VLTestManager::recordTouchBegin(const VLBaseSceneButtonClickTestEvent& event) {
    // A list in a dialog reports its touches too, but they never reach the view.
    const engine::RefPtr<ui::List> list = std::exchange(pendingList_, nullptr);
    // Climbs from the target to the object that the list owns directly, which is the row. From a
    // target outside the list the climb runs off the top and leaves row null, so the touch is
    // recorded as one without a list.
    const ui::Object* row = list ? event.target : nullptr;
    while (row && row->getOwner() != list.get())
        row = row->getOwner();

    TouchInfo touch;
    // For a list touch this path ends at the list; the item index and the path within the row say
    // the rest.
    touch.component_path = VLFairyUtils::getFullPath(row ? list.get() : event.target);
    if (touch.component_path.empty())
        touch.component_path = VLTestPath::View;
    if (row) {
        touch.list_touch = true;
        touch.list_item_index = pendingItemIndex_;
        touch.list_item_component_path = VLTestPath::between(row, event.target);
    }
    // The count restarts at a begin, not at an end, so the time a finger stays down goes into the
    // next touch's wait.
    touch.time = std::exchange(sinceLastStep_, 0);
    const engine::Vec2 at = toFramePixels(event.position);
    // Until the end arrives the deltas hold the begin position, which recordTouchEnd subtracts.
    touch.deltaX = at.x;
    touch.deltaY = at.y;
    logTouch(touch, " BEGIN - X: ", at);
    touches_[event.context->getTouchId()] = std::move(touch);
}

void VLTestManager::recordTouchEnd(const VLBaseSceneButtonClickTestEvent& event) {
    // Taking the entry out frees the id for a later touch. An end without a recorded begin is
    // dropped.
    const auto entry = touches_.extract(event.context->getTouchId());
    if (!entry)
        return;
    TouchInfo& touch = entry.mapped();
    const engine::Vec2 at = toFramePixels(event.position);
    logTouch(touch, " END   - X: ", at);
    touch.deltaX = at.x - touch.deltaX;
    touch.deltaY = at.y - touch.deltaY;
    // The axes are tested separately: from (100, 100) to (101, 101) is still a tap, to (100, 130)
    // it is a move by (0, 30).
    const bool moved = std::abs(touch.deltaX) > TapSlop || std::abs(touch.deltaY) > TapSlop;
    touch.type = moved ? VLTestEventType::TOUCH_MOVE : VLTestEventType::TOUCH;
    createTestEvent(touch);
}

void VLTestManager::recordSceneChange(const std::string& sceneName) {
    VLDebug::log(TestLogTag, "Change to Scene: " + sceneName);
    TouchInfo wait;
    wait.type = VLTestEventType::WAIT_TAG;
    wait.tag = sceneName;
    createTestEvent(wait);
    // Time spent before the change must not count towards the next touch.
    sinceLastStep_ = 0;
}

void VLTestManager::createTestEvent(const TouchInfo& touch) {
    test_->addEvent(std::make_unique<VLTestEvent>(touch));
}

void VLTestManager::save() {
    auto document = VLJson::document();
    test_->toJson(document);
    VLTestLabAPI().saveAppTest(document, projectName_, scenario_, [this](bool) {
        VLDebug::log(TestLogTag, "Test Saved");
        saved_ = true;
    });
}

} // namespace velmolib
